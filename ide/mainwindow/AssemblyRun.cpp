// Assembly runs from the main window: the editor's unsaved texts handed to the runner, and what the
// commands Übersetzen, Starten, Syntaxprüfung and Adresse suchen make of the result.
#include <QFile>
#include <QFileInfo>
#include <climits>

#include "AsmInfoForm.h"
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "EditorFileIO.h"
#include "EditorPaintBox.h"
#include "EpromEmuConfigDlg.h"
#include "EpromEmulator.h"
#include "FindAddressDialogForm.h"
#include "FoundLocation.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MainWindowTexts.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "ProgInfoDialogForm.h"
#include "QtAnsi.h"
#include "UiText.h"
#include "RunTexts.h"
#include "ToolTexts.h"

namespace {

// Converts a path to the 8-bit file name encoding QFile uses, for the std::string fields of the
// engine and PARSER_CONFIGURE. fromBytes reverses it for OutputBase, library names and found file
// names.
std::string bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }
QString fromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }

} // namespace

// ---------------------------------------------------------------------------------------------
// The run

QString TAsmCodeEditMainForm::RunLibrary() const
{
    const QString current = editor_->CurrentFileName();
    // The project's library applies only when a current file exists and the project contains it.
    // With no tab open, or with a file outside the project, the settings' default is used.
    return !current.isEmpty() && project_->Contains(current) ? project_->DLLName : settings_.DLLName;
}

// The engine reads what the editor shows: the text of every named source open in the editor is
// handed to it in memory, so that no file on disk is written or renamed for a run.
TSourceTexts TAsmCodeEditMainForm::openSources() const
{
    TSourceTexts sources;
    for (int i = 0; i < editor_->TabCount(); ++i) {
        const TEditDataEntry* e = editor_->Entry(i);
        // Unnamed tabs and files rejected by isAssemblerFile are left out of the handed texts.
        if (e->IsUnnamed() || !isAssemblerFile(e->FilePath))
            continue;
        std::string text;
        // Every line, the last one too, gets CR LF, so lines "a" and "b" become "a\r\nb\r\n".
        for (int line = 0; line < e->LineCount(); ++line)
            text.append(e->Line(line)).append("\r\n");
        sources.Add(e->FilePath, std::move(text));
    }
    return sources;
}

int TAsmCodeEditMainForm::RunAssembler(TASMSpecialInfo& info)
{
    // Results are cleared before any early return, so a caller never reads a listing, label table
    // or address from an earlier run.
    SuccessFlag = false;
    info.ListingWritten = 0;
    info.LabelTableWritten = 0;
    info.FoundLocation.clear();
    if (AssemblyRunning())
        return 1;

    // An unnamed current file is saved first, unless the project's main file is assembled.
    const QString current = editor_->CurrentFileName();
    // A name containing '*' counts as unnamed. It is saved first unless the project has a main
    // file and contains it, and a failed or refused save stops the run.
    if (current.contains('*') && !(project_->HasMainFile() && project_->Contains(current)) && !saveEditorFile(current))
        return 1;
    // The name is read again because the save above may have renamed the file.
    const TRunPlan plan = PlanRun(*project_, settings_, editor_->CurrentFileName());
    if (plan.mainFile.isEmpty())
        return 1;

    info.BuildNumber = -1;
    if (plan.projectMode) {
        // Only real runs count, because Syntaxprüfung and Adresse suchen set CheckOnly to 1. The
        // bound stops overflow: a build of 41 becomes 42, while INT32_MAX stays as it is.
        if (project_->AutoIncrement && info.CheckOnly == 0 && project_->BuildNumber != INT32_MAX) {
            ++project_->BuildNumber;
            project_->Modified = true;
        }
        info.VersionMajor = project_->VersionMajor;
        info.VersionMinor = project_->VersionMinor;
        info.BuildNumber = project_->BuildNumber;
    }

    const TSourceTexts sources = openSources();
    const TRunResult run = runner_.Run(plan, info, &sources);
    editor_->ShowRunOutcome(RunOutcomeText(run)); // every run answers, a clean one too
    // NotRun and EngineFailed return 1 and SetupFailed returns the runner's code. None of them
    // sets SuccessFlag.
    switch (run.Outcome) {
    case TRunOutcome::NotRun:
        return 1;
    case TRunOutcome::SetupFailed:
        ShowInfo(uiText(runtext::kSetupFailedCaption), run.Failure, TInfoDialog::Error);
        return run.Code;
    case TRunOutcome::EngineFailed:
        editor_->ShowRunMessages(run.Messages);
        ShowInfo(uiText(runtext::kSetupFailedCaption), run.Failure, TInfoDialog::Error);
        return 1;
    case TRunOutcome::Finished:
        break;
    }
    SuccessFlag = info.ErrorsReported == 0;
    // The messages are passed only for a non-zero code; otherwise the editor gets an empty list.
    editor_->ShowRunMessages(run.Code != 0 ? run.Messages : std::vector<TRunMessage>());
    if (editor_->isVisible())
        bringEditorForward();
    return run.Code;
}

// Übersetzen, Starten and Syntaxprüfung: the run, then the listing, the label table and the
// information of the run.
void TAsmCodeEditMainForm::assembleCommand(bool checkOnly, bool start)
{
    // Each command starts from a fresh result. Here -1 means no address search; Adresse suchen
    // sets an address in its own info.
    lastRun_ = TASMSpecialInfo{};
    lastRun_.SearchAddress = -1;
    lastRun_.CheckOnly = checkOnly ? 1 : 0;
    const QString library = RunLibrary(); // before the run: saving may change the current file
    RunAssembler(lastRun_);
    // OutputBase has no extension, so the listing and the label table are found by appending .LST
    // and .TAB.
    const QString base = fromBytes(lastRun_.OutputBase);
    if (lastRun_.ListingWritten) {
        // The listing opens (or is reloaded) beside the sources; the source stays the current
        // file, so that the next F9 assembles it and not the listing.
        const int current = editor_->CurrentIndex();
        // A listing that cannot be opened is reported, and the command goes on with the label
        // table and the information.
        try {
            editor_->OpenFile(base + ".LST", false, TCodeEditForm::kReload);
        } catch (const EEditorFileError& failure) {
            showFileError(uiText(mwtext::kOpenTitle), failure.message());
        }
        if (current >= 0 && current < editor_->TabCount())
            editor_->SelectTab(current);
    }
    if (lastRun_.LabelTableWritten)
        editor_->LoadSymbolFile(base + ".TAB");

    // Errors win over every other status. A Starten run without errors reads as not started until
    // the emulator start below succeeds.
    QString status;
    if (lastRun_.ErrorsReported > 0)
        status = uiText(runtext::kStatusErrors);
    else if (checkOnly)
        status = uiText(runtext::kStatusChecked);
    else if (!start)
        status = uiText(runtext::kStatusAssembled);
    else
        status = uiText(runtext::kStatusNotStarted);
    // SuccessFlag stays false when RunAssembler stopped early, so the emulator is started only
    // after a finished run.
    if (start && lastRun_.ErrorsReported == 0 && SuccessFlag) {
        try {
            if (StartEpromEmulator(settings_.EpromEmulator, library, base))
                status = uiText(runtext::kStatusStarted);
        } catch (const std::out_of_range&) {
            // The message names the library read before the run.
            ShowInfo(uiText(tooltext::kRunCaption), uiText(runtext::kBackendNotInstalled).arg(library), TInfoDialog::Error);
        }
    }
    // The information is filled even when nothing ran, so Information shows the last command's
    // status.
    infoForm().Fill(lastRun_, checkOnly, status);
    infoAvailable_ = true;
    UpdateActionStates();
    if (editor_->isVisible())
        bringEditorForward();
}

void TAsmCodeEditMainForm::ActionAssemblerAssembleExecute() { assembleCommand(false, false); }
void TAsmCodeEditMainForm::ActionAssemblerRunExecute() { assembleCommand(false, true); }
void TAsmCodeEditMainForm::ActionAssemblerSyntaxCheckExecute() { assembleCommand(true, false); }

void TAsmCodeEditMainForm::ActionFindAddressExecute()
{
    if (!editor_->isVisible())
        return;
    TFindAddressDialog& dialog = findAddressDialog();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Using a local info leaves lastRun_ and the information form as the last build set them.
    // Because the run is check-only, it adds no build number.
    TASMSpecialInfo info;
    info.SearchAddress = dialog.Address();
    info.CheckOnly = 1;
    RunAssembler(info);
    TFoundLocation location;
    // Every failed parse, including one after a run that never started, ends in the same not-found
    // warning.
    if (!parseFoundLocation(info.FoundLocation, location)) {
        ShowInfo(uiText(tooltext::kFindAddressCaption), uiText(runtext::kAddressNotFound), TInfoDialog::Warning);
        return;
    }
    editor_->ShowFileLine(fromBytes(location.file), location.line);
}

void TAsmCodeEditMainForm::ActionAssemblerInfoExecute() { infoForm().exec(); }

// ---------------------------------------------------------------------------------------------
// Options

void TAsmCodeEditMainForm::ActionProjectAssemblerOptionsExecute()
{
    std::string engineOptions = toAnsi(project_->ParserOptions);
    std::string library = bytes(project_->DLLName);
    std::string backendOptions = toAnsi(project_->ASMOptions);
    // The old values are kept so that the project is marked modified only when the dialog changed
    // at least one of the three strings.
    const std::string before[3] = {engineOptions, library, backendOptions};
    PARSER_CONFIGURE(engineOptions, library, backendOptions, app_, settings_.MessageLanguage());
    if (engineOptions != before[0] || library != before[1] || backendOptions != before[2]) {
        project_->ParserOptions = fromAnsi(engineOptions);
        project_->DLLName = fromBytes(library);
        project_->ASMOptions = fromAnsi(backendOptions);
        project_->Modified = true;
    }
    editor_->ApplySettings();
    UpdateActionStates();
}

void TAsmCodeEditMainForm::ActionOptionsASMDefaultsExecute()
{
    std::string engineOptions = toAnsi(settings_.ParserOptions);
    std::string library = bytes(settings_.DLLName);
    std::string backendOptions = toAnsi(settings_.ASMOptions);
    PARSER_CONFIGURE(engineOptions, library, backendOptions, app_, settings_.MessageLanguage());
    settings_.ParserOptions = fromAnsi(engineOptions);
    settings_.DLLName = fromBytes(library);
    settings_.ASMOptions = fromAnsi(backendOptions);
    // A project without files stands for none: it takes the new defaults.
    if (project_->Count() == 0) {
        // The replaced project is destroyed by the unique_ptr, so the editor is told about the new
        // one at once.
        project_ = std::make_unique<TProject>(settings_);
        editor_->ProjectChanged();
        UpdateCaption();
    }
    editor_->ApplySettings();
    UpdateActionStates();
}

void TAsmCodeEditMainForm::ActionOptionsEPROMEmulatorExecute()
{
    TEpromEmuConfigDlg dialog(this);
    dialog.Execute(settings_.EpromEmulator);
    UpdateActionStates(); // Starten follows the configuration
}

void TAsmCodeEditMainForm::ActionHelpInfoExecute()
{
    TProgInfoDialog dialog(app_, this);
    dialog.exec();
}

TASMInfoForm& TAsmCodeEditMainForm::infoForm()
{
    // Created on first use with this window as parent, so Qt deletes it with the window. Later
    // calls reuse it, together with the last contents filled into it.
    if (!infoForm_)
        infoForm_ = new TASMInfoForm(this);
    return *infoForm_;
}

TFindAddressDialog& TAsmCodeEditMainForm::findAddressDialog()
{
    if (!findAddressDialog_)
        findAddressDialog_ = new TFindAddressDialog(this);
    return *findAddressDialog_;
}
