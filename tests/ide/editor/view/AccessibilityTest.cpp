// The self-drawn text area as screen readers see it: text, caret and selection from the model, and
// changes through the editable text interface with their undo steps.
#include "EditorFixture.h"

#include <QAccessible>

#include "EditorAccessibility.h"

using EditorAccessibility = EditorFixture;

TEST_F(EditorAccessibility, TextCaretAndSelection)
{
    // The editor's accessibility hooks are installed first, then queried for the paint box that
    // draws the text.
    installEditorAccessibility();
    TEditDataEntry& e = open(" LD A,B\r\n; \xE4nderung\r\n");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->PaintBox1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Quelltext"));
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_NE(text, nullptr);
    // 18 characters: the 7 of " LD A,B", one "\n" for the line break and the 10 of the second
    // line, whose non-ASCII byte counts as one character. The final CRLF adds nothing.
    EXPECT_EQ(text->characterCount(), 18);
    EXPECT_EQ(text->text(0, 18), QString::fromUtf8(" LD A,B\n; änderung"));
    EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(" LD A,B\n; änderung"));

    key(Qt::Key_Down);
    key(Qt::Key_Right);
    EXPECT_EQ(text->cursorPosition(), 9);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    // Two Shift+Right extend one selection from offset 9 to 11.
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(9, 11));

    text->setSelection(0, 1, 3); // "LD"
    EXPECT_TRUE(e.SelectionActive);
    EXPECT_EQ(std::make_pair(e.AnchorLine, e.AnchorCol), std::make_pair(0, 1));
    EXPECT_EQ(caret(), std::make_pair(0, 3));
    text->setCursorPosition(12);
    EXPECT_FALSE(e.SelectionActive);
    EXPECT_EQ(caret(), std::make_pair(1, 4));
    const QRect r = text->characterRect(12);
    // A point inside a character's rectangle maps back to that same offset.
    EXPECT_EQ(text->offsetAtPoint(r.center()), 12);
}

TEST_F(EditorAccessibility, ChangesThroughTheEditableInterfaceCanBeUndone)
{
    installEditorAccessibility();
    TEditDataEntry& e = open(" LD A,B\r\n");
    QAccessibleEditableTextInterface* edit = QAccessible::queryAccessibleInterface(form->PaintBox1)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->insertText(7, QString::fromUtf8(" ; größer\nnext"));
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{" LD A,B ; gr\xF6\xDF" "er", "next"}));
    edit->replaceText(1, 3, "JP");
    EXPECT_EQ(e.Line(0).substr(0, 7), " JP A,B");
    edit->deleteText(0, 1);
    EXPECT_EQ(e.Line(0).substr(0, 6), "JP A,B");
    // Each change made through the interface is an undo step, so undoing returns the tab to its
    // opened text.
    form->Undo();
    form->Undo();
    form->Undo();
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{" LD A,B"}));
}
