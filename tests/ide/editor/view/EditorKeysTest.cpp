// The editor's key table, which the keyboard reference of the program help lists: every key in it
// does something in the text area, pressed as a user presses it.
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>
#include <tuple>

#include "EditorFixture.h"
#include "EditorKeys.h"

using EditorKeys = EditorFixture;

namespace {

// What a key can change: the text, caret, selection, scroll position, input mode, current tab,
// bookmarks, clipboard, and how often completion was asked for.
using TState = std::tuple<std::string, int, int, bool, int, bool, int, std::vector<int>, QString, int>;

} // namespace

TEST_F(EditorKeys, EveryKeyOfTheReferenceTableDoesSomething)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "lab" + std::to_string(i) + ": LD A,10 ; note\r\n";
    int completions = 0;
    const auto state = [&] {
        TEditDataEntry& e = *form->Current();
        std::string lines;
        for (int i = 0; i < e.LineCount(); ++i)
            lines += e.Line(i) + "\n";
        std::vector<int> marks;
        for (int n = 0; n < kBookmarkCount; ++n)
            marks.push_back(e.Document.GetBookmark(n));
        return TState{lines, e.CaretLine, e.CaretCol, e.SelectionActive, e.TopLine, form->OverwriteMode(),
                      form->CurrentIndex(), marks, QApplication::clipboard()->text(), completions};
    };
    int cases = 0;
    for (const TEditorKeyRow& row : kEditorKeys) {
        for (const char* name : row.keys) {
            if (!name)
                continue;
            // Two files; in the second, near the end (scrolled), the caret in the number "10" with
            // one character selected, bookmarks 0 and 9 elsewhere, something on the clipboard.
            form = std::make_unique<TCodeEditForm>(settings, &host);
            form->resize(400, 300);
            open("other\r\n", "other.asm");
            TEditDataEntry& e = open(text, "prog.asm");
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            form->PaintBox1->onCompleteSymbol = [&] { ++completions; };
            // The number converter is the main window's: here the number is always of another kind
            // than the key asks for, so that the key has something to do.
            int numberKind = 0;
            for (int kind = 0; kind < 4; ++kind)
                if (QString::fromLatin1(name) == QString::fromLatin1(edtext::kNumberFormatKeys[kind]))
                    numberKind = (kind + 1) % 4;
            form->numberKind = [numberKind](const QString&) { return numberKind; };
            form->convertNumber = [](const QString& number, int kind) { return number + QString::number(kind); };
            key(Qt::Key_End, Qt::ControlModifier);
            for (int i = 0; i < 10; ++i)
                key(Qt::Key_Up);
            key(Qt::Key_Home);
            for (int i = 0; i < 12; ++i)
                key(Qt::Key_Right);
            key(Qt::Key_Right, Qt::ShiftModifier);
            ASSERT_TRUE(e.SelectionActive);
            ASSERT_GT(e.TopLine, 0);
            e.Document.SetBookmark(0, 3);
            e.Document.SetBookmark(9, 3);
            QApplication::clipboard()->setText("clip");

            const QKeySequence sequence = QKeySequence::fromString(QString::fromLatin1(name), QKeySequence::PortableText);
            ASSERT_EQ(sequence.count(), 1) << name;
            const TState before = state();
            QTest::keyClick(form->PaintBox1, sequence[0].key(), sequence[0].keyboardModifiers());
            QApplication::processEvents();
            EXPECT_TRUE(state() != before) << name;
            ++cases;
        }
    }
    EXPECT_GE(cases, 40);
}
