// Messages, questions and paths.
#include "MessageHelpers.h"

#include <QFileDialog>
#include <stdexcept>

#include "InfoDialogForm.h"
#include "QueryDialogForm.h"
#include "BaseTexts.h"
#include "UiText.h"

namespace {
// Points at the most recently constructed TMessageDialogs; instance() goes through it.
TMessageDialogs* current = nullptr;
} // namespace

TMessageDialogs::TMessageDialogs(QWidget* parent)
    : info_(new TInfoDialog(parent)), query_(new TQueryDialog(parent))
{
    current = this;
}

TMessageDialogs::~TMessageDialogs()
{
    // Cleared only when it still points at this object, so destroying an older object leaves a
    // newer one reachable.
    if (current == this)
        current = nullptr;
    // Deleting a QObject removes it from its parent's children, so a parent deleted later does not
    // delete the dialogs a second time.
    delete info_;
    delete query_;
}

TMessageDialogs& TMessageDialogs::instance()
{
    // Before the object exists or after it has been destroyed, every message and question throws
    // std::logic_error.
    if (!current)
        throw std::logic_error("the message dialogs are created when the program starts");
    return *current;
}

void ShowInfo(const QString& caption, const QString& text, int kind)
{
    TInfoDialog* dialog = TMessageDialogs::instance().infoDialog();
    dialog->Prepare(caption, text, kind);
    dialog->exec();
}

int AskYesNoCancel(const QString& question, const QString& caption)
{
    TQueryDialog* dialog = TMessageDialogs::instance().queryDialog();
    dialog->Prepare(question, caption, true);
    // exec returns the value the pressed button passes to done: 6, 7 or 3.
    return dialog->exec();
}

int AskYesNo(const QString& question, const QString& caption)
{
    TQueryDialog* dialog = TMessageDialogs::instance().queryDialog();
    dialog->Prepare(question, caption, false);
    return dialog->exec();
}

QString ShortenPath(const QString& text, int n)
{
    if (n < 10)
        n = 10;
    if (text.size() <= n)
        return text;
    // With n = 20 and a 30-character text: head is 5, the tail 20 - 5 - 3 = 12 characters, 20 in
    // all.
    const int head = n / 4;
    return text.left(head) + "..." + text.right(n - head - 3);
}

QString BrowseForFolder(QWidget* owner)
{
    const QString folder = QFileDialog::getExistingDirectory(owner, uiText(basetext::kSelectFolder), QString(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return QString();
    // A folder that already ends in "/", such as the root, is returned as it is.
    return folder.endsWith('/') ? folder : folder + '/';
}
