// Context help of the dialogs: a dialog's Hilfe button and F1 ask for the page of a help context
// number; the program's help window answers once the main window has registered it. Without a page
// for the context (or without a help window) the button stays disabled and F1 does nothing.
#pragma once

#include <functional>

class QDialog;
class QPushButton;

// The help context numbers the dialogs report, one per dialog or dialog page.
namespace helpcontext {
inline constexpr int kContents = 0; // the contents page: "Editor und Umgebung"
inline constexpr int kPrint = 1;
inline constexpr int kSearch = 2;
inline constexpr int kReplace = 3;
inline constexpr int kProject = 4;
inline constexpr int kOptionsFiles = 5;
inline constexpr int kOptionsEditor = 6;
inline constexpr int kOptionsColours = 7;
inline constexpr int kOptionsSyntaxHelp = 8;
inline constexpr int kEpromEmulator = 9;
// Every number a dialog reports.
inline constexpr int kDialogContexts[] = {kPrint,         kSearch,          kReplace,           kProject,
                                          kOptionsFiles,  kOptionsEditor,   kOptionsColours,    kOptionsSyntaxHelp,
                                          kEpromEmulator};
} // namespace helpcontext

struct TContextHelpProvider {
    std::function<bool(int context)> hasPage;
    std::function<void(int context)> show;
};

// Registers the help window (an empty provider removes it). Dialogs created before keep working:
// they ask the provider each time they are shown.
void SetContextHelpProvider(TContextHelpProvider provider);
bool ContextHelpAvailable(int context);
// Shows the page of the context; false (nothing shown) when there is none.
bool ShowContextHelp(int context);

// Binds a dialog's Hilfe button (may be nullptr) and F1 in the dialog to the help of the context
// that `context` gives at the moment of asking. The button is enabled while that context has a page;
// this is checked whenever the dialog is shown and by UpdateContextHelp.
void AttachContextHelp(QDialog* dialog, QPushButton* button, std::function<int()> context);
void AttachContextHelp(QDialog* dialog, QPushButton* button, int context);
// After the context of a shown dialog changed (the options dialog's page).
void UpdateContextHelp(QDialog* dialog);
// The context a dialog asks for now; -1 for a dialog without context help.
int DialogHelpContext(const QDialog* dialog);
