// The message list below the editor's text: the errors, warnings and other messages of the last
// assembly run, each with its kind letter, source line and file, drawn in the colours of its kind;
// and the label table of the last run, for symbol hints and jumps to definitions.
#pragma once

#include <QHash>
#include <QListWidget>
#include <QString>

#include "ResultFile.h"

class TLocalOptions;

class QPoint;
class QWidget;

// The colours of hints over the text and the message list: notes and symbols on green, errors on red.
inline constexpr unsigned kHintGreen = 0xC8FFC8; // RGB(200,255,200)
inline constexpr unsigned kHintRed = 0xFFC8C8;   // RGB(255,200,200)
inline constexpr unsigned kHintStandard = 0;      // the desktop's hint colours
// Shows a hint (CR breaks lines) on the given background for as long as the pointer stays within
// the widget; an empty text hides any hint.
void ShowColouredHint(const QPoint& globalPos, const QString& text, unsigned rgb, QWidget* widget);

// The text an item shows for a result record; messageText is the engine's text for its number.
QString MessageDisplayText(const TResultRecord& record, const QString& messageText);

class TMessageList : public QListWidget {
public:
    static constexpr int kItemHeight = 13;

    explicit TMessageList(const TLocalOptions& settings, QWidget* parent = nullptr);

    // kind: 'E' error, 'W' warning, 'C' anything else; line: 1-based, 0 for none.
    void AddMessage(char kind, int line, const QString& file, const QString& text);
    char Kind(int row) const;
    int Line(int row) const;
    QString File(int row) const;
    // The messages follow the edits of their file: a deleted line (0-based) takes its messages
    // along and moves the later ones up; an inserted line moves the later ones down. The text
    // keeps the line number it was made with.
    void LineDeleted(const QString& file, int line);
    void LineInserted(const QString& file, int line);
    // The kind letter and text of the item at y (in the list's coordinates); empty when none.
    QString HintAt(int y) const;

    const TLocalOptions& Settings() const { return settings_; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    const TLocalOptions& settings_;
};

// The label table of a run (common's .TAB reader), looked up by upper-cased name.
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
