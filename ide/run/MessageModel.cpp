// The message model.
#include "MessageModel.h"

#include <QFile>

#include "ParserResults.h"
#include "QtAnsi.h"
#include "UiText.h"
#include "RunTexts.h"

QString MessageDisplayText(const TResultRecord& record, const QString& numberText)
{
    // ECHO and ERROR texts (kind kText) show the record's own text; every other kind shows the
    // engine's number text with the kind letter and number in brackets, e.g. kind 'E' and number
    // 12 give "(E12)".
    const QString file = QFile::decodeName(QByteArray::fromStdString(record.file));
    const QString line = QString::number(record.line);
    const QString pass = QString::number(record.pass);
    QString text;
    if (record.kind == resultkind::kText)
        text = uiText(runtext::kEchoItem).arg(fromAnsi(record.text), file, line, pass);
    else
        text = uiText(runtext::kMessageItem)
                   .arg(numberText, QString(QChar(record.kind)), QString::number(record.number), file, line, pass);
    // Only a positive macro line adds the macro part; zero leaves the text as it is.
    if (record.macroLine > 0)
        text += uiText(runtext::kMacroLine).arg(record.macroLine);
    return text;
}

void TMessageModel::SetRun(const std::vector<TRunMessage>& messages)
{
    // A full reset makes the views drop all rows at once instead of following each change.
    beginResetModel();
    items_.clear();
    items_.reserve(messages.size());
    // Three passes over the same messages put errors first, then warnings, then all other kinds as
    // 'C', each in the engine's order: E1, W1, C1, E2 becomes E1, E2, W1, C1.
    for (char pass : {'E', 'W', 'C'})
        for (const TRunMessage& m : messages) {
            const TResultRecord& r = m.record;
            const char kind = r.kind == resultkind::kError || r.kind == resultkind::kWarning ? r.kind : 'C';
            if (kind == pass)
                items_.push_back({kind, r.line, QFile::decodeName(QByteArray::fromStdString(r.file)),
                                  MessageDisplayText(r, m.numberText)});
        }
    endResetModel();
}

void TMessageModel::Clear()
{
    beginResetModel();
    items_.clear();
    endResetModel();
}

void TMessageModel::LineDeleted(const QString& file, int line)
{
    for (int row = Count() - 1; row >= 0; --row) {
        TItem& item = items_[static_cast<std::size_t>(row)];
        if (item.file != file || item.line <= line)
            continue;
        if (item.line == line + 1) {
            beginRemoveRows(QModelIndex(), row, row);
            items_.erase(items_.begin() + row);
            endRemoveRows();
        } else {
            --item.line;
            emit dataChanged(index(row), index(row), {LineRole});
        }
    }
}

void TMessageModel::LineInserted(const QString& file, int line)
{
    for (int row = 0; row < Count(); ++row) {
        TItem& item = items_[static_cast<std::size_t>(row)];
        if (item.file == file && item.line > line) {
            ++item.line;
            emit dataChanged(index(row), index(row), {LineRole});
        }
    }
}

// A flat list: only the invisible root has rows.
int TMessageModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TMessageModel::data(const QModelIndex& index, int role) const
{
    // Guards against an index that outlived a reset.
    if (!index.isValid() || index.row() >= Count())
        return {};
    const TItem& item = Item(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // Screen readers get the same text the list shows.
    case Qt::AccessibleTextRole:
        return item.text;
    case KindRole:
        return static_cast<int>(item.kind);
    case LineRole:
        return item.line;
    case FileRole:
        return item.file;
    default:
        return {};
    }
}
