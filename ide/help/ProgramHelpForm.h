// The program's own help ("Editor und Umgebung"): HTML pages in the program directory, one folder
// per language (help/de, help/en), shown in one reused window with Back, Forward and Contents.
// Links between pages stay inside; links to the web open in the desktop's browser.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <span>

class QPushButton;
class QTextBrowser;

// The folder of the pages for a language of the user interface ("DE", "EN", any case); German for
// any other. Below the program directory (empty: the folder of the running program).
QString helpFolder(const QString& language, const QString& programDir = QString());

// Which page answers a help context number: the contents page for 0, the page (and anchor) of each
// dialog's context. One row per context.
struct THelpTopic {
    int context;
    const char* page; // file name in the language's folder, with an optional "#anchor"
};
std::span<const THelpTopic> HelpTopics();
// The page of a context; empty when the table has none.
QString HelpTopicPage(int context);

class TProgramHelpForm : public QWidget {
public:
    explicit TProgramHelpForm(const QString& language = QStringLiteral("DE"), QWidget* parent = nullptr,
                              const QString& programDir = QString());

    // The language of the pages from now on; a shown page is reloaded from the new folder.
    void SetLanguage(const QString& language);
    const QString& Folder() const { return folder_; }

    // Whether the context has a page whose file exists.
    bool HasPage(int context) const;
    // Shows the window (in front, usable beside a modal dialog) at the page of the context.
    void ShowContext(int context);
    // Shows the window at a page of the folder ("options.html#colours").
    void ShowPage(const QString& page);
    // The page shown (a file URL with its anchor).
    QUrl CurrentPage() const;

    // Opens a link that leads out of the pages (http, mailto); the desktop's browser by default.
    std::function<void(const QUrl&)> openExternal;

    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* ContentsButton = nullptr;
    QTextBrowser* Browser = nullptr;

private:
    void open(const QUrl& url);
    void bringForward();
    void linkClicked(const QUrl& url);
    void updateButtons();

    QString folder_;
    QString programDir_;
};

// Makes the window the answer to the dialogs' Hilfe buttons and F1 (ContextHelp.h).
void InstallContextHelp(TProgramHelpForm& form);
