// The message box, the question box and the path helpers: sizes, captions, results, focus.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "DialogTestSupport.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "QueryDialogForm.h"

namespace {

// Each MessageHelpers test gets its own TMessageDialogs, built before the test body and destroyed
// after it. The dialogs these tests check are reached through TMessageDialogs::instance() while
// this object exists.
struct TFixture : ::testing::Test {
    TMessageDialogs dialogs;
};

using MessageHelpers = TFixture;

} // namespace

// Runs ShowInfo once for each kind from 0 to 3 and answers each modal dialog from inside its own
// event loop. The kind indexes the four image labels in the same order as the arrays below, so
// kind 2 must show ErrorImg and nothing else.
TEST_F(MessageHelpers, ShowInfoShowsTheIconOfItsKindAndFocusesOk)
{
    // Used only in failure messages, in the same order as the images array.
    const char* icons[] = {"SearchFailImg", "InfoImg", "ErrorImg", "WarningImg"};
    // The accessible name expected for each image label, in the same order. Every label keeps its
    // name whether or not it is visible.
    const char* iconNames[] = {"Suche fehlgeschlagen", "Information", "Fehler", "Warnung"};
    for (int kind = 0; kind < 4; ++kind) {
        // The first lambda opens the dialog and blocks in it. The second receives the shown dialog
        // and closes it here by pressing Space on the focused OK button.
        answerModalDialog([&] { ShowInfo("Suche fehlgeschlagen", "Der Suchtext «x» & mehr", kind); },
                          [&](QWidget* dialog) {
                              EXPECT_EQ(dialog->windowTitle(), "Suche fehlgeschlagen");
                              // The designed size, kept for a short one-line text; the growth test
                              // below checks that long texts enlarge it.
                              EXPECT_EQ(dialog->size(), QSize(273, 127));
                              auto* info = static_cast<TInfoDialog*>(dialog);
                              // The text comes through unchanged, including the ampersand and the
                              // non-ASCII quotation marks.
                              EXPECT_EQ(info->Label1->text(), QString::fromUtf8("Der Suchtext «x» & mehr"));
                              EXPECT_EQ(info->Label1->size(), QSize(209, 73));
                              const QLabel* images[] = {info->SearchFailImg, info->InfoImg, info->ErrorImg,
                                                        info->WarningImg};
                              for (int i = 0; i < 4; ++i) {
                                  // Exactly one image is visible: the one whose index equals kind.
                                  EXPECT_EQ(images[i]->isVisible(), i == kind) << icons[i];
                                  EXPECT_EQ(images[i]->accessibleName(), QString::fromUtf8(iconNames[i]));
                              }
                              // OK holds the focus when the box opens, so the Space key sent to
                              // the focus widget clicks it.
                              EXPECT_EQ(dialog->focusWidget(), info->BitBtn1);
                              EXPECT_EQ(info->BitBtn1->text(), "OK");
                              QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
                          });
        // After the modal call returns, the shared info dialog is hidden again before the next
        // kind is tried.
        EXPECT_FALSE(TMessageDialogs::instance().infoDialog()->isVisible());
    }
}

// AskYesNoCancel returns 6, 7 or 3 for the first, second or third button, and 3 for Escape as
// well. AskYesNo uses the same query dialog with the third button hidden and the other two moved.
// A later three-button question must show that button again at its old place.
TEST_F(MessageHelpers, QuestionsAnswerSixSevenOrThree)
{
    // Each case names the button to click by its object name, and the value AskYesNoCancel must
    // return.
    const struct {
        const char* button;
        int result;
    } yesNoCancel[] = {{"BitBtn1", 6}, {"BitBtn2", 7}, {"BitBtn3", 3}};
    for (const auto& c : yesNoCancel) {
        int result = 0;
        // The UTF-8 escape is split from the following literal because a hex escape would
        // otherwise go on consuming the hex letter "e" that comes after it.
        answerModalDialog([&] { result = AskYesNoCancel("Datei speichern?", "Datei schlie\xC3\x9F" "en"); },
                          [&](QWidget* dialog) {
                              auto* q = static_cast<TQueryDialog*>(dialog);
                              EXPECT_EQ(dialog->size(), QSize(270, 133));
                              EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Datei schließen"));
                              EXPECT_EQ(q->Question->text(), "Datei speichern?");
                              // With three buttons they sit on one row at y 104, at x 8, 96 and
                              // 184, 88 pixels apart.
                              EXPECT_EQ(q->BitBtn1->pos(), QPoint(8, 104));
                              EXPECT_EQ(q->BitBtn2->pos(), QPoint(96, 104));
                              EXPECT_EQ(q->BitBtn3->pos(), QPoint(184, 104));
                              EXPECT_TRUE(q->BitBtn3->isVisible());
                              EXPECT_EQ(dialog->focusWidget(), q->BitBtn3); // Abbrechen has the focus
                              EXPECT_EQ(q->BitBtn1->text(), "&Ja");
                              EXPECT_EQ(q->BitBtn2->text(), "&Nein");
                              EXPECT_EQ(q->BitBtn3->text(), "Abbrechen");
                              // Clicks the button with this case's object name, which ends the
                              // question with that button's value.
                              click(dialog, c.button);
                          });
        EXPECT_EQ(result, c.result) << c.button;
    }
    int escape = 0;
    // Escape on a three-button question answers like Abbrechen, with 3.
    answerModalDialog([&] { escape = AskYesNoCancel("?", "Escape"); },
                      [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(escape, 3);

    int no = 0;
    // The split literal keeps the "f" after the escape, a hex digit, out of it. The two-button
    // question returns 7 for its second button, the same value as in the three-button case.
    answerModalDialog([&] { no = AskYesNo("Neu laden?", "Datei \xC3\xB6" "ffnen"); },
                      [&](QWidget* dialog) {
                          auto* q = static_cast<TQueryDialog*>(dialog);
                          EXPECT_FALSE(q->BitBtn3->isVisible()); // hidden after the three-button question
                          // Without the third button, the remaining two are placed at x 40 and 152
                          // instead of 8 and 96.
                          EXPECT_EQ(q->BitBtn1->pos(), QPoint(40, 104));
                          EXPECT_EQ(q->BitBtn2->pos(), QPoint(152, 104));
                          QTest::keyClick(dialog, Qt::Key_Escape); // no Abbrechen: Escape does not answer
                          EXPECT_TRUE(dialog->isVisible());
                          click(dialog, "BitBtn2");
                      });
    EXPECT_EQ(no, 7);
    // A three-button question asked after a two-button one must restore the hidden button and its
    // position.
    answerModalDialog([] { AskYesNoCancel("?", "again"); },
                      [](QWidget* dialog) {
                          auto* q = static_cast<TQueryDialog*>(dialog);
                          EXPECT_TRUE(q->BitBtn3->isVisible()); // shown again at x 184
                          EXPECT_EQ(q->BitBtn3->pos(), QPoint(184, 104));
                          click(dialog, "BitBtn1");
                      });
}

// ShortenPath keeps the first quarter of the allowed length and fills the rest with "..." and the
// tail, and n below 10 counts as 10. For the 60-character text with n 45: 45/4 = 11 leading
// characters, plus 3 dots, plus 45 − 11 − 3 = 31 trailing ones, 45 in all. For n 5 (so 10): 2 + 3
// + 5.
TEST(ShortenPath, KeepsTheFirstQuarterAndTheEnd)
{
    // The path is shorter than 60 characters, so leftJustified pads it with 'x' to exactly 60.
    const QString sixty = QString("/home/user/projects/firmware/boards/rev3/src/main_loop.asm").leftJustified(60, 'x');
    const struct {
        QString text;
        int n;
        QString expected;
    } cases[] = {
        {"abcdefghijkl", 5, "ab...hijkl"},      // n below 10 counts as 10
        {"abcdefghij", 10, "abcdefghij"},       // exactly n characters: unchanged
        {"short", 45, "short"},
        {sixty, 45, sixty.left(11) + "..." + sixty.right(31)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenPath(c.text, c.n), c.expected) << c.text.toStdString();
        // Every result stays within max(n, 10) characters.
        EXPECT_LE(ShortenPath(c.text, c.n).size(), std::max(c.n, 10));
    }
}

// AddToShellRecent edits recently-used.xbel under XDG_DATA_HOME. It keeps other programs'
// bookmarks, adds one entry for the file, and on a second call raises that entry's count to 2
// instead of adding a duplicate. A list it cannot parse makes it return false and is left byte for
// byte as it was.
TEST(ShellRecent, AddsAndUpdatesTheDesktopsRecentFiles)
{
    // XDG_DATA_HOME points at the temporary folder, so only this test's list is edited; the
    // variable is unset at the end.
    TTempDir dir;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // A minimal, well-formed list holding one bookmark of another program.
    writeFile(dir.file("recently-used.xbel"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\" "
              "xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
              "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<bookmark href=\"file:///other/file.txt\" added=\"2020-01-01T00:00:00Z\"/>\n</xbel>\n");
    // The file to record is created before it is added.
    writeFile(dir.file("src/prog.asm"), " NOP\n");
    ASSERT_TRUE(AddToShellRecent(QString::fromStdString(dir.file("src/prog.asm"))));
    ASSERT_TRUE(AddToShellRecent(QString::fromStdString(dir.file("src/prog.asm"))));
    const std::string xbel = readFile(dir.file("recently-used.xbel"));
    EXPECT_NE(xbel.find("file:///other/file.txt"), std::string::npos); // the others' entries stay
    const std::string href = "href=\"file://" + dir.file("src/prog.asm") + "\"";
    EXPECT_NE(xbel.find(href), std::string::npos) << xbel;
    // find and rfind agree only if the href occurs exactly once.
    EXPECT_EQ(xbel.find(href), xbel.rfind(href)); // one entry, used twice
    // The entry records the application's name, and its use count shows both calls.
    EXPECT_NE(xbel.find("name=\"orbil\""), std::string::npos);
    EXPECT_NE(xbel.find("count=\"2\""), std::string::npos) << xbel;
    // A damaged list is left alone.
    writeFile(dir.file("recently-used.xbel"), "<xbel><bookmark");
    // A truncated list makes the call fail, and the file keeps its exact bytes.
    EXPECT_FALSE(AddToShellRecent(QString::fromStdString(dir.file("src/prog.asm"))));
    EXPECT_EQ(readFile(dir.file("recently-used.xbel")), "<xbel><bookmark");
    ::unsetenv("XDG_DATA_HOME");
}

// The info box widens so that every line of a long text fits the label, makes the label tall
// enough for all its lines, and keeps OK below the label, inside the box and centred. The question
// box likewise widens for a long path and keeps Abbrechen inside its right edge.
TEST_F(MessageHelpers, LongTextsAndCaptionsGrowTheBoxesInsteadOfBeingCut)
{
    const QString path = "/home/user/projects/firmware/controller/sources/drivers/serial_ring_buffer.asm";
    // Seven lines in all: a heading and the path six times.
    const QString text = QString::fromUtf8("Diese Dateien des Projekts gibt es hier nicht:\n") + path + "\n" + path + "\n" +
                         path + "\n" + path + "\n" + path + "\n" + path;
    answerModalDialog([&] { ShowInfo("EPROM-Emulator Konfiguration", text, TInfoDialog::Warning); },
                      [&](QWidget* dialog) {
                          auto* info = static_cast<TInfoDialog*>(dialog);
                          const QFontMetrics metrics(info->Label1->font());
                          EXPECT_GT(dialog->width(), 273);
                          for (const QString& line : text.split('\n'))
                              EXPECT_LE(metrics.horizontalAdvance(line), info->Label1->width());
                          // Seven lines need at least seven line spacings.
                          EXPECT_GE(info->Label1->height(), 7 * metrics.lineSpacing());
                          EXPECT_GT(info->BitBtn1->y(), info->Label1->geometry().bottom());
                          EXPECT_LE(info->BitBtn1->geometry().bottom(), dialog->height());
                          // OK is centred horizontally to within one pixel.
                          EXPECT_NEAR(info->BitBtn1->geometry().center().x(), dialog->width() / 2, 1);
                          info->BitBtn1->click();
                      });
    answerModalDialog([&] { AskYesNoCancel(QString::fromUtf8("Die Datei «") + path + "» wurde verändert.", "Programm beenden"); },
                      [&](QWidget* dialog) {
                          auto* q = static_cast<TQueryDialog*>(dialog);
                          // The question label is at least as wide as the path alone, so the path
                          // is not cut.
                          EXPECT_LE(QFontMetrics(q->Question->font()).horizontalAdvance(path), q->Question->width());
                          EXPECT_GT(q->BitBtn1->y(), q->Question->geometry().bottom());
                          EXPECT_LE(q->BitBtn3->geometry().right(), dialog->width());
                          q->BitBtn3->click();
                      });
    // A short message keeps the designed size.
    answerModalDialog([&] { ShowInfo("Info", "kurz", TInfoDialog::Info); }, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->size(), QSize(273, 127));
        static_cast<TInfoDialog*>(dialog)->BitBtn1->click();
    });
}
