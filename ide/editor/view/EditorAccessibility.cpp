// Accessible text of the editor.
#include "EditorAccessibility.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "Ansi.h"
#include "EditDataEntry.h"
#include "EditorPaintBox.h"
#include "QtAnsi.h"

// Each line before the target counts its length plus one for the joining "\n"; col is clamped to
// the line, so virtual blanks map to its end. With lines "ab" and "cde", (1,2) gives 5 and (1,9)
// gives 6.
int textOffset(const TEditDataEntry& entry, int line, int col)
{
    line = std::clamp(line, 0, entry.LineCount() - 1);
    int offset = 0;
    for (int i = 0; i < line; ++i)
        offset += static_cast<int>(entry.Line(i).size()) + 1;
    return offset + std::clamp(col, 0, static_cast<int>(entry.Line(line).size()));
}

int caretOffset(const TEditDataEntry& entry) { return textOffset(entry, entry.CaretLine, entry.CaretCol); }

// Walks down while the offset lies past the current line's end, taking off the length plus one
// each time, and stops at the last line, where col is clamped. With "ab" and "cde", 5 gives (1,2)
// and 2 gives (0,2), just before the "\n".
void positionOfOffset(const TEditDataEntry& entry, int offset, int& line, int& col)
{
    line = 0;
    offset = std::max(offset, 0);
    while (line < entry.LineCount() - 1 && offset > static_cast<int>(entry.Line(line).size())) {
        offset -= static_cast<int>(entry.Line(line).size()) + 1;
        ++line;
    }
    col = std::min(offset, static_cast<int>(entry.Line(line).size()));
}

namespace {

// Windows-1252 bytes of a text given by an assistive tool; characters outside the code page
// become "?", as they would when typed.
std::vector<std::string> ansiLines(const QString& text)
{
    // Starting with one empty line makes a text without "\n" a single line; CR is dropped, so CRLF
    // and LF split alike. Each character is converted on its own.
    std::vector<std::string> lines(1);
    for (QChar c : text) {
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        if (c == '\r')
            continue;
        lines.back() += ansi::fromUtf8(QString(c).toStdString());
    }
    return lines;
}

class TEditorAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TEditorAccessible(TEditorPaintBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Qt asks for the text interfaces through this cast, and both are this object itself.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The value is the whole text; the name and the other texts come from the widget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return allText();
        return QAccessibleWidget::text(t);
    }

    // --- text
    QString text(int startOffset, int endOffset) const override { return allText().mid(startOffset, endOffset - startOffset); }
    // Each call rebuilds the whole text from the lines.
    int characterCount() const override { return static_cast<int>(allText().size()); }
    int cursorPosition() const override
    {
        const TEditDataEntry* e = entry();
        return e ? caretOffset(*e) : 0;
    }
    void setCursorPosition(int position) override
    {
        TEditDataEntry* e = entry();
        if (!e)
            return;
        // The selection is cleared first so that the caret moves alone; the offset is then written
        // straight into the caret fields.
        if (e->SelectionActive)
            box()->ClearSelection();
        positionOfOffset(*e, position, e->CaretLine, e->CaretCol);
        box()->ScrollCaretIntoView();
        box()->UpdateCaret();
    }
    int selectionCount() const override
    {
        const TEditDataEntry* e = entry();
        return e && e->SelectionActive ? 1 : 0;
    }
    // The outputs are zeroed first, so no selection reads as an empty range at 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const TEditDataEntry* e = entry();
        if (!e || !e->SelectionActive || selectionIndex != 0)
            return;
        int sl, sc, el, ec;
        e->SelectionBounds(sl, sc, el, ec);
        *startOffset = textOffset(*e, sl, sc);
        *endOffset = textOffset(*e, el, ec);
    }
    // Only one selection exists, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        if (entry() && entry()->SelectionActive)
            box()->ClearSelection();
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        TEditDataEntry* e = entry();
        if (!e)
            return;
        // The start offset becomes the anchor and the end offset the caret, so the caret lands at
        // the end of the range.
        positionOfOffset(*e, startOffset, e->AnchorLine, e->AnchorCol);
        positionOfOffset(*e, endOffset, e->CaretLine, e->CaretCol);
        e->SelectionActive = true;
        box()->ScrollCaretIntoView();
        box()->RepaintAll();
        box()->UpdateCaret();
        box()->DropEmptySelection();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }
    QRect characterRect(int offset) const override
    {
        const TEditDataEntry* e = entry();
        if (!e)
            return QRect();
        int line, col;
        positionOfOffset(*e, offset, line, col);
        const TEditorPaintBox* f = box();
        // The cell position is taken relative to the scrolled view plus the gutter: col 10 with
        // LeftCol 4, CharWidth 8 and gutter 20 gives x 68.
        const QPoint local((col - e->LeftCol) * f->CharWidth() + f->GutterWidth(), (line - e->TopLine) * f->LineHeight());
        return QRect(widget()->mapToGlobal(local), QSize(f->CharWidth(), f->LineHeight()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const TEditDataEntry* e = entry();
        if (!e)
            return -1;
        const QPoint local = widget()->mapFromGlobal(point);
        const TEditorPaintBox* f = box();
        // Sizes of zero are taken as 1 so the division stays defined; a line outside the document
        // gives -1, and a column past the line end is clamped by textOffset.
        const int col = (local.x() - f->GutterWidth()) / std::max(f->CharWidth(), 1) + e->LeftCol;
        const int line = local.y() / std::max(f->LineHeight(), 1) + e->TopLine;
        if (line < 0 || line >= e->LineCount())
            return -1;
        return textOffset(*e, line, col);
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    // There are no attributes, so the result is an empty range at the offset.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // --- editable text
    void deleteText(int startOffset, int endOffset) override
    {
        TEditDataEntry* e = entry();
        // An empty or reversed range is ignored; the deletion uses the default undo kind.
        if (!e || endOffset <= startOffset)
            return;
        int sl, sc, el, ec;
        positionOfOffset(*e, startOffset, sl, sc);
        positionOfOffset(*e, endOffset, el, ec);
        e->DeleteRange(sl, sc, el, ec);
    }
    void insertText(int offset, const QString& text) override
    {
        TEditDataEntry* e = entry();
        if (!e || text.isEmpty())
            return;
        int line, col;
        positionOfOffset(*e, offset, line, col);
        // The text is split at "\n" and converted to the document's code page by ansiLines before
        // insertion.
        e->InsertText(line, col, ansiLines(text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // These are two edits; after the deletion, startOffset is still where the removed text
        // began, so the insertion lands there.
        deleteText(startOffset, endOffset);
        insertText(startOffset, text);
    }

private:
    // The static cast holds because the factory only creates this class for a widget that passed
    // the dynamic_cast to TEditorPaintBox.
    TEditorPaintBox* box() const { return static_cast<TEditorPaintBox*>(widget()); }
    TEditDataEntry* entry() const { return box()->Entry(); }
    QString allText() const
    {
        const TEditDataEntry* e = entry();
        if (!e)
            return QString();
        QString text;
        for (int i = 0; i < e->LineCount(); ++i) {
            if (i)
                text.append('\n');
            text.append(fromAnsi(e->Line(i)));
        }
        return text;
    }
};

QAccessibleInterface* editorFactory(const QString& className, QObject* object)
{
    // Either the class name or the object name may match, but only a real TEditorPaintBox gets an
    // interface; nullptr lets Qt try its other factories.
    if (className == QLatin1String("TEditorPaintBox") || (object && object->objectName() == "PaintBox1"))
        if (auto* box = dynamic_cast<TEditorPaintBox*>(object))
            return new TEditorAccessible(box);
    return nullptr;
}

} // namespace

void installEditorAccessibility()
{
    // The flag keeps each further editor from installing the factory again.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(editorFactory);
        installed = true;
    }
}
