// The words of the program help: every menu path a page writes (<span class="menu">Menu → Command</span>)
// names a menu of the main window and a command in it, and every command or control name it marks
// (<span class="ui">…</span>) is a text of the tables – both as the windows show them in the page's
// language (German: the tables; English: the compiled translation and the translation source).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <utility>

#include "../translations/TsCatalog.h"
#include "CommandRegistry.h"
#include "MainWindowTexts.h"
#include "ProgramHelpForm.h"
#include "UiText.h"

namespace {

const QString kProgramDir = QStringLiteral(ORBIL_BIN_DIR);
const QString kArrow = QStringLiteral(" → ");

// A caption as running text names it: without its accelerator marks, a trailing "..." or ":" and a
// placeholder with what follows it ("Projektverwaltung: %1" is named "Projektverwaltung").
QString shownName(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] == u'&')
            text += caption[++i];
        else if (caption[i] != u'&')
            text += caption[i];
    }
    const qsizetype placeholder = text.indexOf(QRegularExpression("%[0-9]"));
    if (placeholder >= 0)
        text.truncate(placeholder);
    text = text.simplified();
    if (text.endsWith("..."))
        text.chop(3);
    else if (text.endsWith(u'…'))
        text.chop(1);
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// What the windows show in one language: the menus with their entries, and every text of the tables.
struct TVocabulary {
    QMap<QString, QSet<QString>> menus;
    QSet<QString> names;
};

// Built while the language's translation is installed (none for German).
TVocabulary vocabulary(bool english)
{
    TVocabulary words;
    const std::pair<TMenu, const char*> menus[] = {
        {TMenu::File, mwtext::kMenuFile},         {TMenu::Edit, mwtext::kMenuEdit},
        {TMenu::Find, mwtext::kMenuFind},         {TMenu::Project, mwtext::kMenuProject},
        {TMenu::Assembler, mwtext::kMenuAssembler}, {TMenu::Options, mwtext::kMenuOptions},
        {TMenu::Help, mwtext::kMenuHelp},
    };
    for (const auto& [menu, caption] : menus) {
        QSet<QString>& entries = words.menus[shownName(uiText(caption))];
        for (const TCommandRow& row : TCommandRegistry::Rows())
            if (row.menu == menu)
                entries << shownName(uiText(row.caption));
    }
    // The menus the main window fills itself.
    QSet<QString>& view = words.menus[shownName(uiText(mwtext::kMenuView))];
    view << shownName(uiText(mwtext::kViewEditor)) << shownName(uiText(mwtext::kViewHelp));
    for (const char* toolBar : mwtext::kViewToolBars)
        view << shownName(uiText(toolBar));
    words.menus[shownName(uiText(mwtext::kMenuProject))] << shownName(uiText(mwtext::kProjectFilesMenu));

    for (const TTsMessage& message : readTsFile(QStringLiteral(ORBIL_EN_TS)))
        words.names << shownName(english && message.finished ? message.translation : message.source);
    words.names.remove(QString());
    return words;
}

// The text of a marked name, its entities resolved.
QString plain(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

// Every word of a page that the windows do not show, one line each; empty when all match.
QStringList wordingProblems(const QString& html, const TVocabulary& words)
{
    QStringList problems;
    const QRegularExpression menuPath("<span class=\"menu\">([^<]*)</span>");
    const QRegularExpression control("<span class=\"ui\">([^<]*)</span>");
    qsizetype marked = 0;
    for (auto it = menuPath.globalMatch(html); it.hasNext(); ++marked) {
        const QString path = plain(it.next().captured(1));
        const QStringList parts = path.split(kArrow);
        if (parts.size() != 2) {
            problems << "not a path Menu → Command: " + path;
            continue;
        }
        const QString menu = shownName(parts[0]);
        if (!words.menus.contains(menu))
            problems << "no menu " + menu + ": " + path;
        else if (!words.menus[menu].contains(shownName(parts[1])))
            problems << "no command " + shownName(parts[1]) + " in the menu " + menu + ": " + path;
    }
    if (marked != html.count("<span class=\"menu\">"))
        problems << "a menu path holds markup";
    marked = 0;
    for (auto it = control.globalMatch(html); it.hasNext(); ++marked) {
        const QString name = shownName(plain(it.next().captured(1)));
        if (!words.names.contains(name))
            problems << "no such text in the windows: " + name;
    }
    if (marked != html.count("<span class=\"ui\">"))
        problems << "a control name holds markup";
    // A menu path written without the mark would escape the check (an arrow key alone is no path).
    QString rest = html;
    rest.remove(menuPath);
    if (rest.contains(kArrow))
        problems << "a menu path is not marked as one";
    return problems;
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The windows' language for the test's lifetime: English installs the compiled translation.
class TWindowLanguage {
public:
    explicit TWindowLanguage(bool english)
    {
        if (english && translator_.load(QStringLiteral(ORBIL_EN_QM)))
            installed_ = QCoreApplication::installTranslator(&translator_);
    }
    ~TWindowLanguage()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
    }
    TWindowLanguage(const TWindowLanguage&) = delete;
    TWindowLanguage& operator=(const TWindowLanguage&) = delete;
    bool Installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace

TEST(ProgramHelpWording, EveryMenuPathAndControlNameOfThePagesIsShownByTheWindows)
{
    for (const bool english : {false, true}) {
        const TWindowLanguage language(english);
        ASSERT_EQ(language.Installed(), english) << ORBIL_EN_QM;
        const TVocabulary words = vocabulary(english);
        const QDir folder(helpFolder(english ? "EN" : "DE", kProgramDir));
        qsizetype paths = 0;
        qsizetype controls = 0;
        for (const QString& page : folder.entryList({"*.html"}, QDir::Files, QDir::Name)) {
            const QString html = readAll(folder.filePath(page));
            ASSERT_FALSE(html.isEmpty()) << page.toStdString();
            paths += html.count("<span class=\"menu\">");
            controls += html.count("<span class=\"ui\">");
            for (const QString& problem : wordingProblems(html, words))
                ADD_FAILURE() << folder.dirName().toStdString() << "/" << page.toStdString() << ": "
                              << problem.toStdString();
        }
        // The pages do name their menus and controls this way (the check is not empty).
        EXPECT_GE(paths, 25) << english;
        EXPECT_GE(controls, 120) << english;
    }
}

TEST(ProgramHelpWording, TheCheckRefusesWordsTheWindowsDoNotShow)
{
    struct TCase {
        bool english;
        const char* html;
        bool fine;
    };
    const TCase cases[] = {
        {true, "<span class=\"menu\">Search → Find</span>", true},
        {true, "<span class=\"menu\">Search → Find...</span>", true},
        {true, "<span class=\"menu\">Options → Assembler Defaults</span>", true},
        {true, "<span class=\"menu\">View → Syntax Help Window</span>", true},
        {true, "<span class=\"menu\">Search → Search</span>", false},           // the German page's word
        {true, "<span class=\"menu\">Edit → Find</span>", false},               // a command of another menu
        {true, "<span class=\"menu\">Find → Replace</span>", false},            // no such menu
        {true, "<span class=\"menu\">Search → Replace → All</span>", false},    // not Menu → Command
        {true, "<b>Search → Find</b>", false},                                  // a path without the mark
        {true, "<span class=\"ui\">Prompt on replace</span>", true},
        {true, "<span class=\"ui\">Project Management</span>", true},           // "Project Management: %1"
        {true, "<span class=\"ui\">Confirm</span>", false},
        {true, "<span class=\"ui\">Bestätigung</span>", false},                 // German in an English page
        {true, "<span class=\"ui\"><i>Bold</i></span>", false},
        {false, "<span class=\"menu\">Datei → Druckereinrichtung</span>", true},
        {false, "<span class=\"menu\">Projekt → Dateien im Projekt</span>", true},
        {false, "<span class=\"menu\">Datei → Printer Setup</span>", false},
        {false, "<span class=\"menu\">Bearbeiten → Speichern</span>", false},
        {false, "<span class=\"ui\">Bestätigung</span> und <span class=\"ui\">Weitere Farben</span>", true},
        {false, "<span class=\"ui\">Bestätigen</span>", false},
    };
    for (const TCase& c : cases) {
        const TWindowLanguage language(c.english);
        ASSERT_EQ(language.Installed(), c.english);
        const QStringList problems = wordingProblems(QString::fromUtf8(c.html), vocabulary(c.english));
        EXPECT_EQ(problems.isEmpty(), c.fine) << c.html << " " << problems.join("; ").toStdString();
    }
}
