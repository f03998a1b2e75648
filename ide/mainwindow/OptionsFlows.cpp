// Optionen → Umgebung from the main window: the options dialog, then what the new settings change
// beyond their values.
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "GlobalOptionsUnit.h"
#include "OptionsDialog.h"

void TAsmCodeEditMainForm::ActionOptionsEnvironmentExecute()
{
    const bool symbolCheck = settings_.SymbolCheck;
    const bool globalBookmarks = settings_.GlobalBookmarks;
    if (!optionsDialog().Execute(settings_))
        return;
    // The symbol check follows the setting: switched off, the table goes; on, the editor's
    // ApplySettings below rebuilds it from the project's files.
    if (!settings_.SymbolCheck && symbolCheck)
        editor_->ClearSymbolTracking();
    // One set of bookmarks over all files starts empty.
    if (settings_.GlobalBookmarks && !globalBookmarks)
        editor_->ClearAllBookmarks();
    editor_->ApplySettings();
    applyHelpColours();
}

TOptionsDialog& TAsmCodeEditMainForm::optionsDialog()
{
    if (!optionsDialog_)
        optionsDialog_ = new TOptionsDialog(this);
    return *optionsDialog_;
}
