// The program help window and the table of help contexts.
#include "ProgramHelpForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ContextHelp.h"
#include "HelpTexts.h"
#include "UiText.h"

namespace {

// One row per help context. A page string may end in "#anchor": withoutAnchor strips it for the
// file checks, and ShowPage turns it into the URL fragment. HelpTopicPage takes the first row that
// matches, so a second row for the same context is never reached.
const THelpTopic kTopics[] = {
    {helpcontext::kContents, "index.html"},
    {helpcontext::kPrint, "printing.html"},
    {helpcontext::kSearch, "searching.html#search"},
    {helpcontext::kReplace, "searching.html#replace"},
    {helpcontext::kProject, "projects.html#dialog"},
    {helpcontext::kOptionsFiles, "options.html#files"},
    {helpcontext::kOptionsEditor, "options.html#editor"},
    {helpcontext::kOptionsColours, "options.html#colours"},
    {helpcontext::kOptionsSyntaxHelp, "options.html#syntaxhelp"},
    {helpcontext::kEpromEmulator, "emulator.html"},
};

// Returns everything before the first '#', so "options.html#colours" gives "options.html". A name
// without '#' comes back whole.
QString withoutAnchor(const QString& page) { return page.section('#', 0, 0); }

// Accessible names are the uiText caption with every '&' mnemonic marker removed, so "&Vorwärts"
// becomes "Vorwärts".
QString plain(const char* caption) { return uiText(caption).remove('&'); }

} // namespace

QString helpFolder(const QString& language, const QString& programDir)
{
    // Only "EN", in any case, maps to "en". "de", "FR" or an empty code all give "de".
    const QString code = language.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0 ? "en" : "de";
    // An empty programDir falls back to the running program's folder, so that folder with
    // "help/en" appended becomes the result.
    const QString dir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    return QDir(dir).filePath(QStringLiteral("help/") + code);
}

std::span<const THelpTopic> HelpTopics() { return kTopics; }

QString HelpTopicPage(int context)
{
    // Linear search of the table. An unknown context gives an empty string: ShowContext then shows
    // the contents page, and HasPage answers false.
    const auto* row = std::find_if(std::begin(kTopics), std::end(kTopics),
                                   [context](const THelpTopic& t) { return t.context == context; });
    return row == std::end(kTopics) ? QString() : QString::fromLatin1(row->page);
}

TProgramHelpForm::TProgramHelpForm(const QString& language, QWidget* parent, const QString& programDir)
    : QWidget(parent, Qt::Window), programDir_(programDir)
{
    setObjectName("ProgramHelpForm");
    // This is the default for links that are not local files. Because it is a public member, it
    // can be replaced before any link is clicked.
    openExternal = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    setWindowTitle(uiText(helptext::kProgramCaption));
    setAccessibleName(uiText(helptext::kProgramCaption));
    const auto button = [this](const char* caption, const char* hint, const char* name) {
        auto* b = new QPushButton(uiText(caption), this);
        b->setObjectName(name);
        b->setAccessibleName(plain(caption));
        b->setToolTip(uiText(hint));
        b->setAutoDefault(false);
        return b;
    };
    ContentsButton = button(helptext::kContents, helptext::kProgramContentsHint, "ContentsButton");
    BackButton = button(helptext::kBack, helptext::kProgramBackHint, "BackButton");
    ForwardButton = button(helptext::kForward, helptext::kForwardHint, "ForwardButton");

    Browser = new QTextBrowser(this);
    Browser->setObjectName("Browser");
    Browser->setAccessibleName(uiText(helptext::kHelpPage));
    Browser->setOpenLinks(false); // every link goes through linkClicked
    Browser->setFocusPolicy(Qt::StrongFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser, 1);

    // Escape closes the window; Alt+Left and Alt+Right are the browser's own Back and Forward keys.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(ContentsButton, &QPushButton::clicked, this, [this] { ShowPage(HelpTopicPage(helpcontext::kContents)); });
    // Back and Forward use the browser's own history. Its historyChanged signal keeps their
    // enabled state current through updateButtons.
    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { linkClicked(url); });
    connect(Browser, &QTextBrowser::historyChanged, this, [this] { updateButtons(); });
    // The caption follows the loaded page's title. A missing page is shown with setHtml in open(),
    // which sets the plain caption there itself.
    connect(Browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(uiText(helptext::kProgramCaption) + " - " + Browser->documentTitle()); });
    // On a new form folder_ is still empty, so SetLanguage sets the folder. No page is shown yet,
    // so nothing is loaded and the browser stays empty until ShowPage or ShowContext.
    SetLanguage(language);
    updateButtons();
    resize(640, 560);
}

void TProgramHelpForm::SetLanguage(const QString& language)
{
    const QString folder = helpFolder(language, programDir_);
    // Same folder as before: nothing is reloaded and the browser history is kept.
    if (folder == folder_)
        return;
    // The shown page must be read before folder_ changes.
    const QUrl shown = CurrentPage();
    folder_ = folder;
    Browser->setSearchPaths({folder_});
    if (shown.isValid() && !shown.isEmpty()) {
        // Only the file name and anchor of the shown page carry over. For example,
        // ".../help/de/options.html#colours" becomes ".../help/en/options.html#colours". The
        // history is cleared because its entries point into the old folder.
        QUrl url = QUrl::fromLocalFile(QDir(folder_).filePath(QFileInfo(shown.toLocalFile()).fileName()));
        url.setFragment(shown.fragment());
        Browser->clearHistory();
        open(url);
    }
}

bool TProgramHelpForm::HasPage(int context) const
{
    const QString page = HelpTopicPage(context);
    // Only the file is checked, without its anchor; whether the anchor exists in the page is not
    // verified.
    return !page.isEmpty() && QFileInfo(QDir(folder_).filePath(withoutAnchor(page))).isFile();
}

void TProgramHelpForm::ShowContext(int context)
{
    const QString page = HelpTopicPage(context);
    // An unknown context opens the contents page instead of leaving the window empty.
    ShowPage(page.isEmpty() ? HelpTopicPage(helpcontext::kContents) : page);
}

void TProgramHelpForm::ShowPage(const QString& page)
{
    // "options.html#colours" gives the file URL of options.html in folder_. section('#', 1) keeps
    // everything after the first '#' as the fragment.
    QUrl url = QUrl::fromLocalFile(QDir(folder_).filePath(withoutAnchor(page)));
    if (page.contains('#'))
        url.setFragment(page.section('#', 1));
    open(url);
    // The page is loaded before the window is shown, so it appears already showing the page.
    bringForward();
}

QUrl TProgramHelpForm::CurrentPage() const { return Browser->source(); }

// A page that is missing shows a message in its place instead of an empty window.
void TProgramHelpForm::open(const QUrl& url)
{
    // toLocalFile leaves out the fragment, so only the file itself decides between page and
    // message.
    if (!QFileInfo(url.toLocalFile()).isFile()) {
        // The whole message is HTML-escaped, so a path containing '<' or '&' is shown literally.
        // The caption is reset because no page title applies.
        Browser->setHtml("<p>" + uiText(helptext::kPageMissing).arg(url.toLocalFile()).toHtmlEscaped() + "</p>");
        setWindowTitle(uiText(helptext::kProgramCaption));
        return;
    }
    Browser->setSource(url);
}

// A modal dialog blocks every other window; the help window asked for from it belongs to it for
// the time (transient parent), so that both can be used.
void TProgramHelpForm::bringForward()
{
    QWidget* modal = QApplication::activeModalWidget();
    // If this form is itself the modal widget, or no modal dialog is open, the owner is null. A
    // null owner also releases the window from a dialog that owned it earlier.
    QWindow* owner = modal && modal != this ? modal->windowHandle() : nullptr;
    // winId() creates the native window, so windowHandle() below cannot be null.
    winId(); // the window handle exists from here on
    if (windowHandle()->transientParent() != owner) {
        hide(); // shown again below: the blocked state is taken anew when a window is shown
        windowHandle()->setTransientParent(owner);
    }
    show();
    raise();
    activateWindow();
    Browser->setFocus(); // the keys read the page: arrows scroll, Tab goes from link to link
}

void TProgramHelpForm::linkClicked(const QUrl& url)
{
    // Relative links resolve against the shown page. With no page shown yet, they resolve against
    // the folder with a trailing '/', so "index.html" lands inside the folder instead of replacing
    // its last path segment.
    const QUrl base = Browser->source().isEmpty() ? QUrl::fromLocalFile(folder_ + '/') : Browser->source();
    const QUrl target = base.resolved(url);
    // Any target that is not a local file, such as http or mailto, goes to openExternal. Local
    // targets, including anchors in the same page, stay in the browser.
    if (!target.isLocalFile()) {
        openExternal(target);
        return;
    }
    open(target);
}

void TProgramHelpForm::updateButtons()
{
    BackButton->setEnabled(Browser->isBackwardAvailable());
    ForwardButton->setEnabled(Browser->isForwardAvailable());
}

void InstallContextHelp(TProgramHelpForm& form)
{
    // Both callbacks capture form by reference, so the form must outlive the installed provider.
    SetContextHelpProvider({[&form](int context) { return form.HasPage(context); },
                            [&form](int context) { form.ShowContext(context); }});
}
