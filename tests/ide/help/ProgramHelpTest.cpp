// The program help: every dialog's help context has a page in both languages, the pages' links
// resolve, the window's buttons and links, and the dialogs' Hilfe button and F1 opening it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <memory>

#include "ContextHelp.h"
#include "EpromEmuConfigDlg.h"
#include "GlobalOptionsUnit.h"
#include "OptionsDialog.h"
#include "PrintCodeDialog.h"
#include "PrintLayout.h"
#include "ProgramHelpForm.h"
#include "ProjektForm.h"
#include "ReplaceDialogForm.h"
#include "SearchDialogForm.h"

namespace {

// Every page check reads the help files under this build directory, so they must be there when the
// tests run; a missing file reads as an empty string and fails the check that reads it.
const QString kProgramDir = QStringLiteral(ORBIL_BIN_DIR);
// The language codes the page checks loop over; helpFolder turns each into a lower-case folder
// name, so "DE" reads help/de.
const char* const kLanguages[] = {"DE", "EN"};

// An empty result stands for "no page": a file that cannot be opened and a file that exists but is
// empty both give an empty string.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The anchor is escaped so that characters such as '.' match only themselves; only double-quoted
// name= or id= attributes count, so an anchor "search" is found in id="search".
bool hasAnchor(const QString& html, const QString& anchor)
{
    const QString quoted = QRegularExpression::escape(anchor);
    return html.contains(QRegularExpression("(name|id)=\"" + quoted + "\""));
}

// Only .html files, sorted by name, so two folders with the same files give equal lists whatever
// order the file system returns them in.
QStringList pages(const QString& folder)
{
    return QDir(folder).entryList({"*.html"}, QDir::Files, QDir::Name);
}

// The dialog's help: its context and, with a provider, its button.
struct TDialogCase {
    const char* name;
    // A factory rather than a dialog, so each case builds its dialog inside the test, after the
    // fixture has installed the help provider.
    std::function<std::unique_ptr<QDialog>()> make;
    // The value DialogHelpContext must report for the dialog; it must also be in
    // helpcontext::kDialogContexts.
    int context;
};

// The settings, metrics and sample sit in statics, so they outlive every dialog built here,
// whatever the dialog keeps of them.
std::unique_ptr<QDialog> printDialog()
{
    static TLocalOptions settings;
    static const TPageMetrics metrics;
    static const TPrintSource sample = [] {
        TPrintSource s;
        s.Lines.assign(250, "        NOP");
        return s;
    }();
    return std::make_unique<TPrintCodeDialog>(settings, metrics, "lp", sample, 250, 0, 0);
}

// The name goes into each failure message, so a failing row can be told apart from the others.
const TDialogCase kDialogs[] = {
    {"print", printDialog, helpcontext::kPrint},
    {"search", [] { return std::make_unique<TSearchDialog>(); }, helpcontext::kSearch},
    {"replace", [] { return std::make_unique<TReplaceDialog>(); }, helpcontext::kReplace},
    {"project", [] { return std::make_unique<TProjektForm>(); }, helpcontext::kProject},
    {"emulator", [] { return std::make_unique<TEpromEmuConfigDlg>(); }, helpcontext::kEpromEmulator},
    {"options", [] { return std::make_unique<TOptionsDialog>(); }, helpcontext::kOptionsEditor},
};

class ProgramHelp : public ::testing::Test {
protected:
    // Each test gets a German help form for the build directory, installed as the provider that
    // dialogs' Hilfe buttons and F1 use.
    void SetUp() override
    {
        help = std::make_unique<TProgramHelpForm>("DE", nullptr, kProgramDir);
        InstallContextHelp(*help);
    }
    // gtest runs TearDown before the fixture's members are destroyed, so the provider is cleared
    // while the form still exists and no later test can reach a destroyed form.
    void TearDown() override { SetContextHelpProvider({}); }
    std::unique_ptr<TProgramHelpForm> help;
};

} // namespace

TEST(ProgramHelpPages, FolderFollowsTheLanguage)
{
    // Case does not matter ("en" gives help/en), an unknown code such as "FR" falls back to
    // help/de, and without a folder argument the application's own directory is used.
    EXPECT_EQ(helpFolder("DE", "/opt/orbil"), "/opt/orbil/help/de");
    EXPECT_EQ(helpFolder("en", "/opt/orbil"), "/opt/orbil/help/en");
    EXPECT_EQ(helpFolder("FR", "/opt/orbil"), "/opt/orbil/help/de");
    EXPECT_EQ(helpFolder("DE"), QDir(QCoreApplication::applicationDirPath()).filePath("help/de"));
}

TEST(ProgramHelpPages, EveryDialogContextHasAnExistingPageInBothLanguages)
{
    // The contents page is checked along with the context of every dialog.
    QList<int> contexts{helpcontext::kContents};
    for (int context : helpcontext::kDialogContexts)
        contexts << context;
    for (const char* language : kLanguages) {
        const QString folder = helpFolder(language, kProgramDir);
        for (int context : contexts) {
            // A page is "file" or "file#anchor"; section('#', 0, 0) takes the file part and
            // section('#', 1) the anchor, so "searching.html#search" gives "searching.html" and
            // "search".
            const QString page = HelpTopicPage(context);
            ASSERT_FALSE(page.isEmpty()) << context;
            const QString html = readAll(QDir(folder).filePath(page.section('#', 0, 0)));
            ASSERT_FALSE(html.isEmpty()) << language << " " << page.toStdString();
            if (page.contains('#')) {
                EXPECT_TRUE(hasAnchor(html, page.section('#', 1))) << language << " " << page.toStdString();
            }
        }
    }
}

TEST(ProgramHelpPages, BothLanguagesHaveTheSamePagesAndEveryInternalLinkResolves)
{
    const QStringList german = pages(helpFolder("DE", kProgramDir));
    // Only the German list is walked below, so this equality is what catches a page that exists in
    // English alone.
    EXPECT_EQ(german, pages(helpFolder("EN", kProgramDir)));
    EXPECT_TRUE(german.contains("keys.html"));
    EXPECT_TRUE(german.contains("index.html"));
    const QRegularExpression href("href=\"([^\"]*)\"");
    for (const char* language : kLanguages) {
        const QDir folder(helpFolder(language, kProgramDir));
        for (const QString& page : german) {
            const QString html = readAll(folder.filePath(page));
            // A page without a closing html tag fails here, before its links are checked.
            ASSERT_TRUE(html.contains("</html>")) << language << " " << page.toStdString();
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString link = it.next().captured(1);
                // Only http and https links are left out; every other link is read as a file in
                // the same language folder.
                if (link.startsWith("http:") || link.startsWith("https:"))
                    continue;
                // A link with an empty file part, such as "#files", points into the page it is on;
                // "options.html#files" is read from options.html.
                const QString file = link.section('#', 0, 0).isEmpty() ? page : link.section('#', 0, 0);
                const QString target = readAll(folder.filePath(file));
                EXPECT_FALSE(target.isEmpty()) << language << " " << page.toStdString() << " -> " << link.toStdString();
                if (link.contains('#')) {
                    EXPECT_TRUE(hasAnchor(target, link.section('#', 1)))
                        << language << " " << page.toStdString() << " -> " << link.toStdString();
                }
            }
        }
    }
}

TEST_F(ProgramHelp, WindowFollowsLinksBackForwardAndContents)
{
    EXPECT_EQ(help->windowTitle(), "Orbil-Hilfe");
    EXPECT_EQ(help->Browser->accessibleName(), "Hilfeseite");
    help->ShowContext(helpcontext::kContents);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage().fileName(), "index.html");
    EXPECT_FALSE(help->BackButton->isEnabled());
    EXPECT_TRUE(help->Browser->toPlainText().contains("Erste Schritte"));

    // Emitting the signal stands in for a click on a link without depending on where the text is
    // laid out.
    emit help->Browser->anchorClicked(QUrl("emulator.html"));
    EXPECT_EQ(help->CurrentPage().fileName(), "emulator.html");
    ASSERT_TRUE(help->BackButton->isEnabled());
    QTest::mouseClick(help->BackButton, Qt::LeftButton);
    EXPECT_EQ(help->CurrentPage().fileName(), "index.html");
    ASSERT_TRUE(help->ForwardButton->isEnabled());
    QTest::mouseClick(help->ForwardButton, Qt::LeftButton);
    EXPECT_EQ(help->CurrentPage().fileName(), "emulator.html");
    QTest::mouseClick(help->ContentsButton, Qt::LeftButton);
    EXPECT_EQ(help->CurrentPage().fileName(), "index.html");

    // A link out of the pages goes to the desktop's browser; the window stays where it is.
    QList<QUrl> opened;
    // Replacing openExternal keeps the test from starting a real browser and records each URL it
    // is given instead.
    help->openExternal = [&opened](const QUrl& url) { opened << url; };
    emit help->Browser->anchorClicked(QUrl("https://example.org/orbil"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/orbil")});
    EXPECT_EQ(help->CurrentPage().fileName(), "index.html");

    // Switching the language keeps the page that is shown (index.html) but reads it from the
    // English folder.
    help->SetLanguage("EN");
    EXPECT_EQ(help->CurrentPage().toLocalFile(), QDir(helpFolder("EN", kProgramDir)).filePath("index.html"));
    EXPECT_TRUE(help->Browser->toPlainText().contains("First steps"));
}

TEST_F(ProgramHelp, MissingPageShowsAMessageAndF1OpensOnlyAnExistingPage)
{
    // An empty temporary folder gives a help form that has no pages at all.
    QTemporaryDir empty;
    TProgramHelpForm nowhere("DE", nullptr, empty.path());
    EXPECT_FALSE(nowhere.HasPage(helpcontext::kSearch));
    nowhere.ShowContext(helpcontext::kContents);
    EXPECT_TRUE(nowhere.Browser->toPlainText().contains("wurde nicht gefunden"));

    // Without a page the Hilfe button stays disabled and F1 opens nothing.
    InstallContextHelp(nowhere);
    // Hidden first, so the visibility check after F1 shows whether F1 opened this form.
    nowhere.hide();
    TSearchDialog dialog;
    dialog.show();
    dialog.activateWindow();
    // Key events go to the active window, so F1 is only sent once the dialog has really become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // BitBtn3 is the button the dialog cases use as the search dialog's Hilfe button.
    EXPECT_FALSE(dialog.BitBtn3->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_FALSE(nowhere.isVisible());
    // With one, F1 opens it.
    InstallContextHelp(*help);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage().fileName(), "searching.html");
    EXPECT_EQ(help->CurrentPage().fragment(), "search");
}

TEST_F(ProgramHelp, EveryDialogReportsAContextWithAPageAndItsHelpButtonIsEnabled)
{
    for (const TDialogCase& c : kDialogs) {
        std::unique_ptr<QDialog> dialog = c.make();
        EXPECT_EQ(DialogHelpContext(dialog.get()), c.context) << c.name;
        // Dialogs without a button named HelpButton have their Hilfe button found by the older
        // names: BitBtn3 for the search dialog, BitBtn4 for the others.
        auto* button = dialog->findChild<QPushButton*>("HelpButton");
        if (!button)
            button = dialog->findChild<QPushButton*>(c.context == helpcontext::kSearch ? "BitBtn3" : "BitBtn4");
        // Every context a dialog reports is one of the list the pages are checked against.
        EXPECT_NE(std::find(std::begin(helpcontext::kDialogContexts), std::end(helpcontext::kDialogContexts), c.context),
                  std::end(helpcontext::kDialogContexts)) << c.name;
        ASSERT_NE(button, nullptr) << c.name;
        // The button is checked after show(), in the state the user sees.
        dialog->show();
        EXPECT_TRUE(button->isEnabled()) << c.name;
        EXPECT_EQ(button->accessibleName(), "Hilfe") << c.name;
        dialog->hide();
    }
}

TEST_F(ProgramHelp, OptionsHelpButtonAndF1OpenThePageOfTheShownTab)
{
    // Ordered by tab index: tab 0 expects anchor "editor", tab 1 "files", and so on.
    const char* anchors[] = {"editor", "files", "colours", "syntaxhelp"};
    TOptionsDialog dialog;
    dialog.show();
    for (int page = 0; page < 4; ++page) {
        dialog.Pages->setCurrentIndex(page);
        // The help form is hidden on each round, so seeing it visible proves that this click
        // opened it.
        help->hide();
        ASSERT_TRUE(dialog.HelpButton->isEnabled());
        QTest::mouseClick(dialog.HelpButton, Qt::LeftButton);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->CurrentPage().fileName(), "options.html");
        EXPECT_EQ(help->CurrentPage().fragment(), anchors[page]);
        EXPECT_TRUE(dialog.isVisible()); // Hilfe does not close the dialog
    }
    dialog.Pages->setCurrentIndex(1);
    // The help form is moved to the contents page first, so the page that follows proves that F1
    // navigated.
    help->ShowContext(helpcontext::kContents);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // F1 goes to the tab widget, a child of the dialog, and still opens the anchor of tab 1,
    // "files".
    QTest::keyClick(dialog.Pages, Qt::Key_F1);
    EXPECT_EQ(help->CurrentPage().fileName(), "options.html");
    EXPECT_EQ(help->CurrentPage().fragment(), "files");
}
