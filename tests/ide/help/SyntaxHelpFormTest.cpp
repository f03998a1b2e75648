// The syntax help window as a user drives it: topics, history, buttons, keys, links, scrolling.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "HelpTexts.h"
#include "QtAnsi.h"
#include "SyntaxHelpForm.h"

namespace {

// Topic order matters for the Voriges and Nächstes tests: CONTENTS, MOV, ADD, QUOTED, mixed, LANG.
// CONTENTS carries the three links that the link tests count and follow.
TStringList sampleTopics()
{
    TStringList list;
    list.add("CONTENTS=\\H\\BInhalt\\b\\h\\\\Befehle: \\AMOV|MOV\\a, \\Aadd|ADD\\a und \\ALANG|Langes\\a.");
    list.add("MOV=\\BMOV\\b \\Sziel, quelle\\\\Siehe \\ACONTENTS|Inhalt\\a.");
    list.add("ADD=\\BADD\\b addiert. \\ACONTENTS|Zur\xFC" "ck zum Inhalt\\a");
    // The whole value is in double quotes; the test of quoted values expects the shown text
    // without them.
    list.add("QUOTED=\"\\BZitat\\b\"");
    // The only topic with a lower-case name: it is shown as MIXED, and because "MIXED" does not
    // equal "mixed" exactly, Nächstes from it falls back to the first topic.
    list.add("mixed=Name in kleinen Buchstaben");
    std::string lang = "LANG=";
    // 200 repetitions make LANG several viewport heights tall, which the scroll test asserts
    // before it pages through it.
    for (int i = 0; i < 200; ++i)
        lang += "Eine Zeile Text, die umbricht und die Seite lang macht.\\\\";
    list.add(lang);
    return list;
}

class SyntaxHelpFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TSyntaxHelpForm>();
        form->SetTopics(sampleTopics());
        // A fixed size keeps wrapping and viewport height the same from run to run, and the scroll
        // expectations are computed from them.
        form->resize(420, 360);
        form->show();
        // The window is exposed and active before any test sends keys or clicks, or those events
        // would not arrive.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QApplication::processEvents();
    }

    // The plain text of the shown topic, exposed as the text area's accessible description; tests
    // compare this text rather than pixels.
    QString shownText() const { return form->PaintBox->accessibleDescription(); }
    QScrollBar* bar() const { return form->ScrollBox->verticalScrollBar(); }

    std::unique_ptr<TSyntaxHelpForm> form;
};

} // namespace

TEST_F(SyntaxHelpFormTest, WindowTextsAndNames)
{
    EXPECT_EQ(form->objectName(), "SyntaxHelpForm");
    EXPECT_EQ(form->windowTitle(), "Syntaxhilfe");
    EXPECT_EQ(form->minimumWidth(), 297);
    EXPECT_EQ(form->ContentsButton->text(), utf8(helptext::kContents));
    EXPECT_EQ(form->BackButton->text(), QString::fromUtf8("&Zurück"));
    EXPECT_EQ(form->PreviousButton->text(), "&Voriges");
    EXPECT_EQ(form->NextButton->text(), QString::fromUtf8("&Nächstes"));
    EXPECT_EQ(form->ContentsButton->toolTip(), "Inhaltsverzeichnis (F1)");
    EXPECT_EQ(form->BackButton->toolTip(), QString::fromUtf8("Zurück zum letzten Thema (Strg+Z)"));
    EXPECT_FALSE(form->BackButton->isEnabled());
    ASSERT_EQ(form->PopupMenu->actions().size(), 1);
    EXPECT_EQ(form->PopupMenu->actions()[0]->text(), "&Immer oben");
    // The list includes the button row's parent widget, which also needs a name.
    for (QWidget* w : {static_cast<QWidget*>(form->ContentsButton), static_cast<QWidget*>(form->BackButton),
                       static_cast<QWidget*>(form->PreviousButton), static_cast<QWidget*>(form->NextButton),
                       static_cast<QWidget*>(form->ScrollBox), static_cast<QWidget*>(form->PaintBox),
                       static_cast<QWidget*>(form->PopupMenu), form->ContentsButton->parentWidget()}) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
}

TEST_F(SyntaxHelpFormTest, HistoryGrowsAndZurueckGoesBack)
{
    // Topic names are matched without regard to case and stored in upper case: "contents" and
    // "Mov" go into the history as CONTENTS and MOV.
    form->ShowTopic("contents");
    EXPECT_FALSE(form->BackButton->isEnabled());
    form->ShowTopic("Mov");
    EXPECT_TRUE(form->BackButton->isEnabled());
    form->ShowTopic("ADD");
    EXPECT_EQ(form->History(), "|CONTENTS|MOV|ADD");
    EXPECT_EQ(form->CurrentTopic(), "ADD");

    // Zurück drops the last entry and shows the one before it; the button stays enabled only while
    // more than one entry is left.
    form->BackClick();
    EXPECT_EQ(form->History(), "|CONTENTS|MOV");
    EXPECT_TRUE(shownText().startsWith("MOV"));
    EXPECT_TRUE(form->BackButton->isEnabled());
    form->BackClick();
    EXPECT_EQ(form->History(), "|CONTENTS");
    EXPECT_TRUE(shownText().startsWith("Inhalt"));
    EXPECT_FALSE(form->BackButton->isEnabled());
}

TEST_F(SyntaxHelpFormTest, UnknownTopicShowsNotFoundAndLeavesHistoryAndZurueck)
{
    form->ShowTopic("CONTENTS");
    // An unknown topic shows the not-found text but adds no history entry, so Zurück keeps its
    // state.
    form->ShowTopic("NIRGENDS");
    EXPECT_EQ(form->History(), "|CONTENTS");
    EXPECT_FALSE(form->BackButton->isEnabled());
    EXPECT_TRUE(shownText().startsWith("Das gesuchte Thema wurde nicht gefunden.\n \nBitte beachten Sie:"));
    form->ShowTopic("MOV");
    form->ShowTopic("NIRGENDS");
    EXPECT_EQ(form->History(), "|CONTENTS|MOV");
    EXPECT_TRUE(form->BackButton->isEnabled());
}

TEST_F(SyntaxHelpFormTest, QuotedValueLosesItsQuotes)
{
    form->ShowTopic("QUOTED");
    EXPECT_EQ(shownText(), "Zitat");
}

TEST_F(SyntaxHelpFormTest, VorigesAndNaechstesWrapAround)
{
    // Nächstes needs a current topic from the history; with an empty history it does nothing.
    form->NextClick();
    EXPECT_TRUE(form->History().isEmpty()) << "nothing without a history entry";
    form->ShowTopic("LANG");
    form->NextClick();
    EXPECT_EQ(form->CurrentTopic(), "CONTENTS") << "after the last the first";
    form->PreviousClick();
    EXPECT_EQ(form->CurrentTopic(), "LANG") << "before the first the last";
    form->PreviousClick();
    EXPECT_EQ(form->CurrentTopic(), "MIXED");
    form->NextClick();
    EXPECT_EQ(form->CurrentTopic(), "CONTENTS") << "a name not in the list exactly gives the first";
    form->NextClick();
    EXPECT_EQ(form->CurrentTopic(), "MOV");
}

TEST_F(SyntaxHelpFormTest, HistoryIsCutAfterItsFirstBar)
{
    // 400 entries of four characters each ("|MOV" or "|ADD") would be 1600 characters; the history
    // stays within 1024 plus one entry, ends with the latest entry, and after the cut no longer
    // begins with a bar.
    for (int i = 0; i < 400; ++i)
        form->ShowTopic(i % 2 ? "MOV" : "ADD");
    EXPECT_LE(form->History().size(), 1024 + 4);
    EXPECT_TRUE(form->History().endsWith("|MOV"));
    EXPECT_FALSE(form->History().startsWith("|"));
}

TEST_F(SyntaxHelpFormTest, LetterKeysWorkAnywhereInTheWindow)
{
    form->ShowTopic("MOV");
    QTest::keyClick(form->PaintBox, Qt::Key_I);
    EXPECT_EQ(form->CurrentTopic(), "CONTENTS");
    QTest::keyClick(form->NextButton, Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(form->CurrentTopic(), "MOV");
    QTest::keyClick(form->ContentsButton, 'v');
    EXPECT_EQ(form->CurrentTopic(), "CONTENTS");
    QTest::keyClick(form->PaintBox, 'z');
    EXPECT_EQ(form->CurrentTopic(), "MOV");
    EXPECT_EQ(form->History(), "|MOV|CONTENTS|MOV");
}

TEST_F(SyntaxHelpFormTest, TabMovesTheLinkFocusAndEnterFollows)
{
    form->ShowTopic("CONTENTS");
    ASSERT_EQ(form->Links().size(), 3u);
    form->PaintBox->setFocus();
    QApplication::processEvents();
    // No link has focus right after the text area gets the focus.
    EXPECT_EQ(form->FocusedLink(), -1);
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    EXPECT_EQ(form->FocusedLink(), 0);
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    EXPECT_EQ(form->FocusedLink(), 2);
    // Tab past the third link leaves the text area for the Inhalt button and clears the link
    // focus; Backtab from the first link goes to the Nächstes button.
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    EXPECT_EQ(form->FocusedLink(), -1);
    EXPECT_TRUE(form->ContentsButton->hasFocus());

    form->PaintBox->setFocus();
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    QTest::keyClick(form->PaintBox, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->FocusedLink(), -1);
    EXPECT_TRUE(form->NextButton->hasFocus());

    form->PaintBox->setFocus();
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    // Enter follows the focused link, here link 1 to ADD, and clears the link focus; on the ADD
    // page, Space follows its one link back to CONTENTS.
    QTest::keyClick(form->PaintBox, Qt::Key_Return);
    EXPECT_EQ(form->CurrentTopic(), "ADD");
    EXPECT_EQ(form->FocusedLink(), -1);
    form->PaintBox->setFocus();
    QTest::keyClick(form->PaintBox, Qt::Key_Tab);
    QTest::keyClick(form->PaintBox, Qt::Key_Space);
    EXPECT_EQ(form->CurrentTopic(), "CONTENTS");
}

TEST_F(SyntaxHelpFormTest, MouseOverALinkFocusesItAndAClickFollows)
{
    form->ShowTopic("CONTENTS");
    ASSERT_EQ(form->Links().size(), 3u);
    const QPoint onLink = form->Links()[1].rect.center();
    // Hovering over the middle of link 1 gives it the focus and the pointing-hand cursor, without
    // any key press.
    QTest::mouseMove(form->PaintBox, onLink);
    EXPECT_EQ(form->FocusedLink(), 1);
    EXPECT_EQ(form->PaintBox->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(form->PaintBox, Qt::LeftButton, Qt::NoModifier, onLink);
    EXPECT_EQ(form->CurrentTopic(), "ADD");
}

TEST_F(SyntaxHelpFormTest, ScrollKeysStayWithinTheRange)
{
    form->ShowTopic("LANG");
    const int page = form->ScrollBox->viewport()->height();
    ASSERT_GT(bar()->maximum(), 3 * page);
    // One Down step scrolls 20 pixels; Up stops at 0 instead of going below it.
    QTest::keyClick(form->PaintBox, Qt::Key_Down);
    EXPECT_EQ(bar()->value(), 20);
    QTest::keyClick(form->PaintBox, Qt::Key_Up);
    QTest::keyClick(form->PaintBox, Qt::Key_Up);
    EXPECT_EQ(bar()->value(), 0);
    // PageDown scrolls by one viewport height, even when the key goes to a button.
    QTest::keyClick(form->NextButton, Qt::Key_PageDown);
    EXPECT_EQ(bar()->value(), page);
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(form->PaintBox, Qt::Key_PageDown);
    EXPECT_EQ(bar()->value(), bar()->maximum());
    // The scroll range ends where the bottom of the text area meets the bottom of the viewport.
    EXPECT_EQ(bar()->maximum(), form->PaintBox->height() - page);
    QTest::keyClick(form->PaintBox, Qt::Key_PageUp);
    EXPECT_EQ(bar()->value(), bar()->maximum() - page);
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(form->PaintBox, Qt::Key_PageUp);
    EXPECT_EQ(bar()->value(), 0);
    // A new topic starts at the top, and a short topic is stretched to the viewport's height.
    form->ShowTopic("ADD");
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(form->PaintBox->height(), page) << "a short topic fills the scroll box";
}

TEST_F(SyntaxHelpFormTest, AltBringsTheMainWindowForward)
{
    int calls = 0;
    form->onBringMainForward = [&] { ++calls; };
    form->ShowTopic("MOV");
    QTest::keyPress(form->PaintBox, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(form->PaintBox, Qt::Key_Alt);
    EXPECT_EQ(calls, 1);
    QTest::keyClick(form->ContentsButton, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(form->CurrentTopic(), "MOV") << "Alt+I is not the button";
    QTest::keyClick(form->PaintBox, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(calls, 2);
}

TEST_F(SyntaxHelpFormTest, StayOnTopToggles)
{
    // The event is sent directly, so the menu opens without a real right click.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), form->PaintBox->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(form->PaintBox, &click);
    EXPECT_TRUE(form->PopupMenu->isVisible()) << "the text area's context menu";
    form->PopupMenu->hide();

    QAction* onTop = form->PopupMenu->actions()[0];
    // Each trigger toggles WindowStaysOnTopHint: the first sets it and the second clears it.
    onTop->trigger();
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    onTop->trigger();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(SyntaxHelpFormTest, AssistiveToolsReadTheShownTopic)
{
    form->ShowTopic("MOV");
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(form->PaintBox);
    ASSERT_NE(acc, nullptr);
    ASSERT_NE(acc->textInterface(), nullptr);
    // The topic's formatting codes are stripped, and its line break reads as "\n".
    const QString expected = "MOV ziel, quelle\nSiehe Inhalt.";
    EXPECT_EQ(acc->textInterface()->text(0, acc->textInterface()->characterCount()), expected);
    EXPECT_EQ(acc->text(QAccessible::Description), expected);
    EXPECT_EQ(acc->text(QAccessible::Name), "Hilfetext");
}

TEST_F(SyntaxHelpFormTest, ColoursApplyToThePage)
{
    form->SetColours(Qt::white, Qt::black, Qt::yellow, 12);
    form->ShowTopic("CONTENTS");
    const QImage shot = form->PaintBox->grab().toImage();
    // The pixel near the bottom-right corner of the page is expected to be black, the second
    // colour given.
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 3, shot.height() - 3)), QColor(Qt::black));
    const QRect link = form->Links()[0].rect;
    int yellow = 0;
    for (int y = link.top(); y <= link.bottom(); ++y)
        for (int x = link.left(); x <= link.right(); ++x) {
            // Link rectangles are in logical pixels, so they are scaled by the device pixel ratio
            // before the image is read.
            const QColor c(shot.pixel(x * shot.devicePixelRatio(), y * shot.devicePixelRatio()));
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 60;
        }
    // More than ten yellowish pixels inside the first link count as the link being drawn in
    // yellow.
    EXPECT_GT(yellow, 10);
}

// Pictures for looking at: --gtest_also_run_disabled_tests writes /tmp/help-*.png.
TEST(SyntaxHelpScreenshots, DISABLED_Write)
{
    TStringList topics, parser;
    // The paths are joined without a separator, so ORBIL_SOURCE_DIR has to end with a slash.
    ASSERT_TRUE(parser.loadFromFile(std::string(ORBIL_SOURCE_DIR) + "data/PARSER.SHP"));
    ASSERT_TRUE(topics.loadFromFile(std::string(ORBIL_SOURCE_DIR) + "data/TGT_Z80.SHP"));
    // The parser topics come first, with the target's topics added after them.
    parser.addAll(topics);
    TSyntaxHelpForm form;
    form.SetTopics(parser);
    // Events are processed both before and after ShowTopic, so the new size and the topic's layout
    // are applied before the grab.
    const auto shot = [&](const char* topic, int width, int height, const char* file) {
        form.resize(width, height);
        form.show();
        QApplication::processEvents();
        form.ShowTopic(topic);
        QApplication::processEvents();
        form.grab().save(file);
    };
    shot("ASM_CONTENTS", 640, 700, "/tmp/help-asm-contents.png");
    shot("ASM_CONTENTS", 300, 700, "/tmp/help-asm-contents-narrow.png");
    shot("LD", 520, 700, "/tmp/help-ld.png");
    shot("LD", 300, 700, "/tmp/help-ld-narrow.png");
    shot("CONTENTS", 520, 700, "/tmp/help-contents.png");
    shot("NIRGENDS", 400, 300, "/tmp/help-notfound.png");

    TStringList mcs48;
    ASSERT_TRUE(mcs48.loadFromFile(std::string(ORBIL_SOURCE_DIR) + "data/TGT_48.SHP"));
    mcs48.add("ZEICHEN=\\YabgdpSW\\y \\6rot \\2gr\xFCn \\8blau\\. \\c fertig \\AMCS48_TYPEN|Typen\\a");
    mcs48.add("EINZUG=\\BLD r,n\\b \\SL\xE4" "dt das Register r mit der Konstanten n; die Flags bleiben, wie sie "
              "waren, und der Text l\xE4uft am Einzug weiter.\\\\\\dZweiter Absatz am Einzug.\\s\\\\Wieder am Rand.");
    // SetTopics replaces the whole topic list with this one.
    form.SetTopics(mcs48);
    shot("EINZUG", 520, 300, "/tmp/help-indent.png");
    shot("EINZUG", 300, 300, "/tmp/help-indent-narrow.png");
    shot("MCS48_TYPEN", 640, 500, "/tmp/help-mcs48-types.png");
    form.ShowTopic("ZEICHEN");
    form.PaintBox->setFocus();
    // One Tab focuses the first link, so the last picture shows the look of a focused link.
    QTest::keyClick(form.PaintBox, Qt::Key_Tab);
    form.grab().save("/tmp/help-focus.png");
}
