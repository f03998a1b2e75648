// The about box: program name and version, the maker's links, and the engine and back-ends
// installed beside the program.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class THostApplication;

// The items of a comma text: items separated by ",", an item in double quotes may hold commas and
// blanks and writes a double quote as two.
QStringList SplitCommaText(const QString& text);

class TProgInfoDialog : public QDialog {
public:
    // host: where the engine looks for the back-ends it lists.
    explicit TProgInfoDialog(THostApplication* host, QWidget* parent = nullptr);

    // Refills the module list from the engine's information text (also done on every showing).
    void FillModules();
    // Opens a link; on failure shows why.
    void LinkClick(const QUrl& url);

    // Replaceable (tests answer it): opens a link, false when no program could.
    std::function<bool(const QUrl&)> openLink;

    QLabel* TitleLabel = nullptr;
    QLabel* SubtitleLabel = nullptr;
    QLabel* RightsLabel = nullptr;
    QLabel* WebLink = nullptr;
    QLabel* MailLink = nullptr;
    QListWidget* ModuleList = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    THostApplication* host_;
};
