// The button row of the program's dialogs: OK (the default), Abbrechen and, where the dialog has
// one, a Hilfe button (disabled; AttachContextHelp in ContextHelp.h enables it for a page).
#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

struct TDialogButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help; // nullptr without one
};

// Abbrechen rejects the dialog; what OK does is the caller's (the box's accepted signal).
TDialogButtons OkCancelButtons(QDialog* dialog, bool withHelp);
