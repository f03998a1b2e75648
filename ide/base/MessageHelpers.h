// Messages, questions and paths: the one message box and the one question box of the program, and
// the helpers that shorten, pick and record paths.
#pragma once

#include <QString>

class QWidget;
class TInfoDialog;
class TQueryDialog;

// The two dialogs, created once when the program starts (an object of this class in main) and
// reused by every message and question.
class TMessageDialogs {
public:
    explicit TMessageDialogs(QWidget* parent = nullptr);
    ~TMessageDialogs();
    TMessageDialogs(const TMessageDialogs&) = delete;
    TMessageDialogs& operator=(const TMessageDialogs&) = delete;

    static TMessageDialogs& instance();
    TInfoDialog* infoDialog() const { return info_; }
    TQueryDialog* queryDialog() const { return query_; }

private:
    TInfoDialog* info_;
    TQueryDialog* query_;
};

// Shows the message box modally; kind 0 search failed, 1 information, 2 error, 3 warning.
void ShowInfo(const QString& caption, const QString& text, int kind);
// 6 (Ja), 7 (Nein) or 3 (Abbrechen).
int AskYesNoCancel(const QString& question, const QString& caption);
// 6 (Ja) or 7 (Nein).
int AskYesNo(const QString& question, const QString& caption);
// At most n characters (n below 10 counts as 10): the first n div 4, "...", and the end.
QString ShortenPath(const QString& text, int n);
// The folder the user picks, with a "/" at the end; empty when the user cancels.
QString BrowseForFolder(QWidget* owner);
// Records a path in the desktop's list of recently used files ($XDG_DATA_HOME/recently-used.xbel).
// False when that list cannot be written.
bool AddToShellRecent(const QString& path);
