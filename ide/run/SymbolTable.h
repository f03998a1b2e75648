// The label table (.TAB) of the last run, for the hints over symbols and the jumps to definitions.
#pragma once

#include <QHash>
#include <QString>

// Looked up by upper-cased name.
class TSymbolTable {
public:
    struct TEntry {
        QString name, value, line, macroLine, file;
    };
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.isEmpty(); }
    // Replaces the table with the file's lines; an unreadable file leaves it empty.
    void Load(const QString& path);
    const TEntry* Find(const QString& name) const;
    // "NAME: FILE (LINE)(Macrozeile M)" CR "VALUE (dez.) = HEX (hex.)".
    static QString Hint(const TEntry& entry);

private:
    QHash<QString, TEntry> entries_;
};
