// The label table of a run.
#include "SymbolTable.h"

#include <QFile>

#include "LabelTableFile.h"
#include "QtAnsi.h"
#include "UiText.h"
#include "RunTexts.h"

void TSymbolTable::Load(const QString& path)
{
    // Cleared first, so the entries of an earlier run never remain.
    entries_.clear();
    std::vector<TLabelRecord> records;
    readLabelTableFile(QFile::encodeName(path).toStdString(), records);
    for (const TLabelRecord& r : records) {
        // Only the name is upper-cased: the file keeps its letter case (Linux names differ by it).
        TEntry entry{fromAnsi(r.name).toUpper(), QString::fromLatin1(r.valueText), QString::number(r.location.line),
                     QString::number(r.location.macroLine), QFile::decodeName(QByteArray::fromStdString(r.location.file))};
        // Insert replaces an existing key: a name that appears twice (after upper-casing) keeps
        // its last record.
        entries_.insert(entry.name, std::move(entry));
    }
}

const TSymbolTable::TEntry* TSymbolTable::Find(const QString& name) const
{
    // The lookup ignores letter case because Load stored every name upper-cased.
    const auto it = entries_.constFind(name.toUpper());
    return it == entries_.cend() ? nullptr : &it.value();
}

QString TSymbolTable::Hint(const TEntry& entry)
{
    QString hint = uiText(runtext::kSymbolHint).arg(entry.name, entry.file, entry.line);
    // An empty macro line or "0" counts as none and adds nothing.
    if (!entry.macroLine.isEmpty() && entry.macroLine != "0")
        hint += uiText(runtext::kSymbolHintMacroLine).arg(entry.macroLine);
    bool ok = false;
    const int value = entry.value.toInt(&ok);
    // A value that is not a decimal integer shows 0 as hexadecimal; a negative one shows its
    // 32-bit two's complement, e.g. -1 gives FFFFFFFF.
    const quint32 bits = ok ? static_cast<quint32>(value) : 0u;
    return hint + uiText(runtext::kSymbolHintValue).arg(entry.value, QString::number(bits, 16).toUpper());
}
