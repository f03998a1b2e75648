// The button row of the program's dialogs.
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "UiText.h"
#include "BaseTexts.h"

TDialogButtons OkCancelButtons(QDialog* dialog, bool withHelp)
{
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* ok = box->addButton(uiText(basetext::kOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName("OkButton");
    // As the default button, OK is pressed by Return anywhere in the dialog.
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(uiText(basetext::kCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelButton");
    QPushButton* help = nullptr;
    if (withHelp) {
        help = box->addButton(uiText(basetext::kHelp), QDialogButtonBox::HelpRole);
        help->setObjectName("HelpButton");
        // The accessible name drops the mnemonic marker, so "&Hilfe" is read as "Hilfe".
        help->setAccessibleName(uiText(basetext::kHelp).remove('&'));
        // Stays disabled until AttachContextHelp finds a page for the dialog's context.
        help->setEnabled(false);
    }
    // Only rejected is connected here; the accepted signal is left for the caller to connect.
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return {box, ok, cancel, help};
}
