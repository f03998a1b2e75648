// The message list of an assembly run: items from the run's result lines in their order, texts and colours,
// line markers, jumps and their highlight, the messages following edits, and the label table's
// hints and jumps.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "DialogTestSupport.h"
#include "EditorFixture.h"
#include "ParserExports.h"
#include "QtAnsi.h"

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString q(const std::string& text) { return QString::fromStdString(text); }

struct MessageListFixture : EditorFixture {
    // Three files, a.asm and b.asm open; c.asm on disk only.
    MessageListFixture()
    {
        // The main window gives the window its commands; here they are bare actions.
        form->UseCommands(new QAction(form.get()), new QAction(form.get()), new QAction(form.get()),
                          new QAction(form.get()));
        for (const char* name : {"a.asm", "b.asm", "c.asm"})
            writeFile(dir.file(name), "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n");
        form->OpenFile(q(dir.file("a.asm")), true, TCodeEditForm::kActivate);
        form->OpenFile(q(dir.file("b.asm")), true, TCodeEditForm::kActivate);
        show();
        form->resize(500, 400);
        QApplication::processEvents();
    }
    // The messages of result lines "pass kind number line macroline NAME[\ttext]" where NAME is
    // replaced by the file's full path, with the engine's texts.
    std::vector<TRunMessage> result(const std::vector<std::string>& lines)
    {
        std::vector<TRunMessage> messages;
        for (std::string line : lines) {
            const auto at = line.find("NAME:");
            if (at != std::string::npos) {
                const auto end = line.find_first_of(" \t", at);
                const std::string name = line.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
                line.replace(at, 5 + name.size(), dir.file(name));
            }
            TRunMessage& m = messages.emplace_back();
            EXPECT_TRUE(parseResultLine(line, m.record)) << line;
            std::string text;
            PARSER_GETERRORTEXT(text, 1, m.record.number);
            m.numberText = m.record.kind == 'C' ? QString() : fromAnsi(text);
        }
        return messages;
    }
    TMessageList& list() { return *form->ListBox1; }
    TEditDataEntry& entry(const char* name) { return *form->Entry(form->IndexOfFile(q(dir.file(name)))); }
};

using MessageList = MessageListFixture;

} // namespace

TEST_F(MessageList, ErrorsComeFirstThenWarningsThenTheRest)
{
    form->ShowRunMessages(result({
        "2 W 1004 3 0 NAME:a.asm",
        "2 C 0 4 0 NAME:a.asm\tHallo Welt",
        "1 E 19 2 7 NAME:b.asm",
        "2 O 1002 0 0 ?",
        "2 E 113 0 0 NAME:a.BIN\tNo space left on device",
    }));
    ASSERT_EQ(list().count(), 5);
    EXPECT_TRUE(form->MessagesVisible());
    const struct {
        char kind;
        int line;
        std::string file;
        QString text;
    } expected[] = {
        {'E', 2, "b.asm", u("Syntaxfehler (E19) «%1» Zeile 2 (Pass 1) (Macro Zeile 7)").arg(q(dir.file("b.asm")))},
        {'E', 0, "a.BIN", u("Ausgabedatei kann nicht geschrieben werden (E113) «%1» Zeile 0 (Pass 2)").arg(q(dir.file("a.BIN")))},
        {'W', 3, "a.asm",
         u("Die definierte Größe des aktuellen Segments wurde überschritten (W1004) «%1» Zeile 3 (Pass 2)").arg(q(dir.file("a.asm")))},
        {'C', 4, "a.asm", u("Hallo Welt «%1» Zeile 4 (Pass 2)").arg(q(dir.file("a.asm")))},
        {'C', 0, "?", u("Vorgang ohne Fehler beendet (O1002) «?» Zeile 0 (Pass 2)")},
    };
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const auto& e = expected[row];
        EXPECT_EQ(list().Kind(row), e.kind);
        EXPECT_EQ(list().Line(row), e.line);
        EXPECT_EQ(list().File(row), e.file == "?" ? "?" : q(dir.file(e.file)));
        EXPECT_EQ(list().Text(row), e.text);
    }
    // Markers: the error's line in b.asm, the warning's line in a.asm; nothing for the others.
    EXPECT_EQ(entry("b.asm").Document.Marker(1), TLineMarker::Error);
    EXPECT_EQ(entry("a.asm").Document.Marker(2), TLineMarker::Warning);
    EXPECT_EQ(entry("a.asm").Document.Marker(3), TLineMarker::None);
    EXPECT_EQ(form->GutterWidth(), 14); // b.asm is current and has a marker
}

TEST_F(MessageList, AnErrorAndAWarningOnOneLineShowTheErrorImage)
{
    entry("a.asm").Document.SetModified(true);
    form->ShowRunMessages(result({"2 W 1004 5 0 NAME:a.asm", "2 E 14 5 0 NAME:a.asm", "2 E 14 9 0 NAME:a.asm",
                                 "2 E 14 1 0 NAME:c.asm"}));
    EXPECT_EQ(entry("a.asm").Document.Marker(4), TLineMarker::Error);
    EXPECT_TRUE(entry("a.asm").Document.HasMarkers());
    EXPECT_TRUE(entry("a.asm").Document.Modified()); // markers do not change it
    EXPECT_EQ(list().count(), 4);         // line 9 is beyond the file, c.asm is not open: listed only

    form->ClearMarkers();
    EXPECT_EQ(entry("a.asm").Document.Marker(4), TLineMarker::None);
    EXPECT_FALSE(entry("a.asm").Document.HasMarkers());
    EXPECT_EQ(form->GutterWidth(), 5);
    EXPECT_FALSE(form->ClearMarkers1->isEnabled());
}

TEST_F(MessageList, AMessageWithoutALineJumpsNowhereAndNoMessagesHideTheList)
{
    form->ShowRunMessages(result({"2 O 1002 0 0 ?"}));
    ASSERT_EQ(list().count(), 1);
    EXPECT_TRUE(form->MessagesVisible());
    const int tabs = form->TabCount();
    form->ListBox1DblClick(0); // no file, no line: nothing happens
    EXPECT_EQ(form->TabCount(), tabs);

    form->ShowRunMessages({});
    EXPECT_EQ(list().count(), 0);
    EXPECT_FALSE(form->MessagesVisible());
}

TEST_F(MessageList, NextMessageJumpsInListOrderAndWraps)
{
    form->ShowRunMessages(result({"2 W 1004 3 0 NAME:a.asm", "2 E 19 2 0 NAME:c.asm", "2 E 19 5 0 NAME:b.asm"}));
    form->HideErrors1Click();
    EXPECT_FALSE(form->MessagesVisible());

    form->NextMessage(); // the first: the error in c.asm, which is opened
    EXPECT_TRUE(form->MessagesVisible());
    EXPECT_EQ(form->CurrentFileName(), q(dir.file("c.asm")));
    EXPECT_EQ(form->Current()->CaretLine, 1);
    EXPECT_EQ(form->Current()->CaretCol, 0);
    EXPECT_EQ(form->PaintBox1->HighlightLine, 1);
    EXPECT_TRUE(form->PaintBox1->HighlightIsError);

    form->NextMessage();
    EXPECT_EQ(form->CurrentFileName(), q(dir.file("b.asm")));
    EXPECT_EQ(form->Current()->CaretLine, 4);

    form->NextMessage(); // the warning: highlighted as a warning line
    EXPECT_EQ(form->CurrentFileName(), q(dir.file("a.asm")));
    EXPECT_EQ(form->PaintBox1->HighlightLine, 2);
    EXPECT_FALSE(form->PaintBox1->HighlightIsError);
    // The highlight is drawn in the colours of "Zeile mit Warnung".
    QImage shot = form->PaintBox1->grab().toImage();
    const QColor warningBackground = colorFromSetting(settings.BackgroundColor(13));
    EXPECT_EQ(shot.pixelColor(form->GutterWidth() + 40, 2 * form->LineHeight() + form->LineHeight() / 2).rgb(),
              warningBackground.rgb());
    key(Qt::Key_Down); // any key ends the highlight
    EXPECT_EQ(form->PaintBox1->HighlightLine, -1);

    form->NextMessage(); // after the last: the first again
    EXPECT_EQ(form->CurrentFileName(), q(dir.file("c.asm")));
}

TEST_F(MessageList, MessagesFollowTheLinesOfTheirFile)
{
    form->ShowRunMessages(result({"2 E 19 2 0 NAME:b.asm", "2 E 19 4 0 NAME:b.asm", "2 W 1004 4 0 NAME:a.asm"}));
    form->SelectTab(form->IndexOfFile(q(dir.file("b.asm"))));
    form->DeleteRange(0, 2, 1, 2); // from the end of line 1 to the end of line 2: line 2 goes
    ASSERT_EQ(list().count(), 2);
    EXPECT_EQ(list().Line(0), 3); // line 4 moved up
    EXPECT_EQ(list().Line(1), 4); // a.asm untouched
    EXPECT_TRUE(list().Text(0).contains("Zeile 4")); // the text keeps its number

    form->InsertText(0, 0, {"new", ""}); // one line more above
    EXPECT_EQ(list().Line(0), 4);
    form->ListBox1DblClick(0);
    EXPECT_EQ(form->Current()->CaretLine, 3);
    EXPECT_EQ(form->Current()->Line(3), "l4"); // the line the message was about
    EXPECT_EQ(form->Current()->Document.Marker(3), TLineMarker::Error); // the marker moved with it
}

TEST_F(MessageList, ItemsAreDrawnInTheColoursOfTheirKind)
{
    settings.SetBackgroundColor(15, 0x0000FF); // red (0x00BBGGRR)
    settings.SetBackgroundColor(16, 0x00FFFF); // yellow
    settings.SetBackgroundColor(17, 0x00FF00); // green
    form->ShowRunMessages(result({"2 E 19 2 0 NAME:b.asm", "2 W 1004 4 0 NAME:a.asm", "2 C 0 4 0 NAME:a.asm\tx"}));
    QApplication::processEvents();
    const QImage shot = list().viewport()->grab().toImage();
    const int x = 1; // left of the text
    EXPECT_EQ(shot.pixelColor(x, 6).rgb(), QColor(255, 0, 0).rgb());
    EXPECT_EQ(shot.pixelColor(x, 13 + 6).rgb(), QColor(255, 255, 0).rgb());
    EXPECT_EQ(shot.pixelColor(x, 26 + 6).rgb(), QColor(0, 255, 0).rgb());
    EXPECT_EQ(list().visualRect(list().model()->index(1, 0)).height(), TMessageList::kItemHeight);
    EXPECT_EQ(form->MessageHintAt(0, 14), 'W' + list().Text(1));
}

TEST_F(MessageList, TheLabelTableGivesHintsAndJumps)
{
    writeFile(dir.file("prog.TAB"), "Loop=255:3:0:" + dir.file("b.asm") + "\r\nMINUS=-1:2:4:" + dir.file("c.asm") +
                                         "\r\nODD=x:1:0:" + dir.file("a.asm") + "\r\n");
    EXPECT_FALSE(form->FindSymbol1->isEnabled());
    form->LoadSymbolFile(q(dir.file("prog.TAB")));
    EXPECT_TRUE(form->FindSymbol1->isEnabled());
    TEditDataEntry& e = *form->Current();
    form->InsertText(0, 0, {"  ld loop,minus odd "});
    const int y = form->LineHeight() / 2;
    auto xOf = [&](int col) { return form->GutterWidth() + col * form->CharWidth(); };
    EXPECT_EQ(form->SymbolHintAt(xOf(6), y), u("LOOP: %1 (3)\r255 (dez.) = FF (hex.)").arg(q(dir.file("b.asm"))));
    EXPECT_EQ(form->SymbolHintAt(xOf(11), y),
              u("MINUS: %1 (2)(Macrozeile 4)\r-1 (dez.) = FFFFFFFF (hex.)").arg(q(dir.file("c.asm"))));
    EXPECT_TRUE(form->SymbolHintAt(xOf(16), y).endsWith("x (dez.) = 0 (hex.)"));
    EXPECT_TRUE(form->SymbolHintAt(xOf(3), y).isEmpty()); // "ld" is no label
    EXPECT_TRUE(form->SymbolHintAt(xOf(40), y).isEmpty()); // beyond the line
    EXPECT_TRUE(form->SymbolHintAt(2, y).isEmpty());       // the marker column

    e.CaretLine = 0;
    e.CaretCol = 6;
    form->FindSymbolAtCursor();
    EXPECT_EQ(form->CurrentFileName(), q(dir.file("b.asm")));
    EXPECT_EQ(form->Current()->CaretLine, 2);

    form->LoadSymbolFile(q(dir.file("gone.TAB")));
    EXPECT_TRUE(form->SymbolTable.IsEmpty());
}

TEST_F(MessageList, ExtendedSymbolsAreLookedUpAsTheEngineUpperCasesThem)
{
    // Windows-1252: 0x9A "š" upper-cases to 0x8A "Š"; symbols may hold such bytes with EXTENDEDSYMBOLS.
    writeFile(dir.file("prog.TAB"), "\x8A" "ALT=7:2:0:" + dir.file("a.asm") + "\r\n");
    form->LoadSymbolFile(q(dir.file("prog.TAB")));
    form->InsertText(0, 0, {" ld a,\x9A" "alt "});
    const int y = form->LineHeight() / 2;
    const int x = form->GutterWidth() + 7 * form->CharWidth();
    EXPECT_TRUE(form->SymbolHintAt(x, y).isEmpty()); // without the option "š" ends no symbol
    settings.ParserOptions = "EXTENDEDSYMBOLS=1;";
    EXPECT_EQ(form->SymbolHintAt(x, y), u("ŠALT: %1 (2)\r7 (dez.) = 7 (hex.)").arg(q(dir.file("a.asm"))));
}
