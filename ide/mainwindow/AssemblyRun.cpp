// Assembly runs from the main window: the main file and option set of a run, the editor's unsaved
// text staged on disk for the engine and put back afterwards, the engine call, and what the
// commands Übersetzen, Starten, Syntaxprüfung and Adresse suchen make of the result.
#include <QFile>
#include <QFileInfo>
#include <climits>

#include "AsmInfoForm.h"
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "EditorPaintBox.h"
#include "EpromEmuConfigDlg.h"
#include "EpromEmulator.h"
#include "FindAddressDialogForm.h"
#include "FoundLocation.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "ParserResults.h"
#include "ProgInfoDialogForm.h"
#include "QtAnsi.h"
#include "ToolTexts.h"
#include "MainWindowTexts.h"

namespace {

// What the engine said when a run ended by a failure no error number covers: the text after the tab
// of the internal-error line that ends the run's result lines.
std::string engineFailureText()
{
    TStringList lines;
    PARSER_GETRESULTLINES(lines);
    const std::string last = lines.count() > 0 ? lines.line(lines.count() - 1) : std::string();
    const std::size_t tab = last.find('\t');
    return tab == std::string::npos ? std::string() : last.substr(tab + 1);
}

std::string bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }
QString fromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }

} // namespace

// An assembly run in progress for the length of an engine call, the commands that runs refuse
// disabled meanwhile; both restored however the call ends.
class TAsmCodeEditMainForm::TRunScope {
public:
    explicit TRunScope(TAsmCodeEditMainForm& form) : form_(form)
    {
        form_.assemblyRunning_ = true;
        form_.UpdateActionStates();
    }
    ~TRunScope()
    {
        form_.assemblyRunning_ = false;
        form_.UpdateActionStates();
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;

private:
    TAsmCodeEditMainForm& form_;
};

// ---------------------------------------------------------------------------------------------
// Staging

// The engine reads files from disk: every named source open in the editor is renamed to
// NAME.$$$ and the editor's text written under its name, so the run sees what the editor shows.
// A file that was not on disk is written and removed again afterwards.
void TAsmCodeEditMainForm::stageEditorBuffers(std::vector<TStagedFile>& staged)
{
    for (int i = 0; i < editor_->TabCount(); ++i) {
        const QString path = editor_->FileNameAt(i);
        if (path.contains('*') || !path.endsWith(".ASM", Qt::CaseInsensitive))
            continue;
        const QString copy = path + ".$$$";
        QFile::remove(copy);
        TStagedFile file{path, QFileInfo::exists(path)};
        if (file.renamed && !QFile::rename(path, copy))
            continue; // the original cannot be kept aside: the run reads the file as it is on disk
        staged.push_back(file);
        editor_->SaveTabInPlace(i); // throws EEditorFileError when the disk is full or read-only
    }
}

// Puts the disk back as it was: the originals return under their names, files written only for
// the run are removed. The editor's texts and their modified marks are untouched.
void TAsmCodeEditMainForm::restoreStagedFiles(const std::vector<TStagedFile>& staged)
{
    for (const TStagedFile& file : staged) {
        QFile::remove(file.path);
        if (file.renamed)
            QFile::rename(file.path + ".$$$", file.path);
    }
}

// ---------------------------------------------------------------------------------------------
// The run

QString TAsmCodeEditMainForm::RunLibrary() const
{
    const QString current = editor_->CurrentFileName();
    return !current.isEmpty() && project_->Contains(current) ? project_->DLLName : settings_.DLLName;
}

int TAsmCodeEditMainForm::RunAssembler(TASMSpecialInfo& info)
{
    SuccessFlag = false;
    info.ListingWritten = 0;
    info.LabelTableWritten = 0;
    info.FoundLocation.clear();
    if (AssemblyRunning())
        return 1;

    // The main file: the project's when the current file belongs to a project with one, else the
    // current file (an unnamed one is saved first).
    QString main;
    const QString current = editor_->CurrentFileName();
    if (project_->HasMainFile() && !current.isEmpty() && project_->Contains(current)) {
        main = project_->MainFileName();
    } else {
        if (current.contains('*') && !saveEditorFile(current))
            return 1;
        main = editor_->CurrentFileName();
    }
    if (main.isEmpty() || main.contains('*'))
        return 1;
    const bool projectMode = project_->Contains(main);

    const TProject& p = *project_;
    const QString engineOptions = projectMode ? p.ParserOptions : settings_.ParserOptions;
    const QString searchPath = projectMode ? p.SearchPath : settings_.SearchPath;
    const QString library = projectMode ? p.DLLName : settings_.DLLName;
    const QString backendOptions = projectMode ? p.ASMOptions : settings_.ASMOptions;
    // The engine keeps the value of an option its string leaves out: every run starts from all
    // options off, so that a run with the defaults does not inherit the project's listing.
    const int32_t setup = PARSER_SETUP(std::string(kEngineOptionsOff) + toAnsi(engineOptions), bytes(searchPath), bytes(library),
                                       toAnsi(backendOptions), app_);
    if (setup != 0) {
        std::string text;
        PARSER_GETERRORTEXT(text, 1, setup);
        QString message = fromAnsi(text);
        std::string detail;
        PARSER_GETSETUPMESSAGE(detail, 1);
        if (!detail.empty())
            message += ": " + fromAnsi(detail);
        ShowInfo(utf8(mwtext::kSetupFailedCaption), utf8(mwtext::kSetupFailed).arg(message), TInfoDialog::Error);
        return setup;
    }

    info.BuildNumber = -1;
    if (projectMode) {
        if (project_->AutoIncrement && info.CheckOnly == 0 && project_->BuildNumber != INT32_MAX) {
            ++project_->BuildNumber;
            project_->Modified = true;
        }
        info.VersionMajor = project_->VersionMajor;
        info.VersionMinor = project_->VersionMinor;
        info.BuildNumber = project_->BuildNumber;
    }

    int32_t result = 1;
    std::vector<TStagedFile> staged;
    QString failure;
    try {
        stageEditorBuffers(staged);
        const TRunScope running(*this);
        result = PARSER_ASSEMBLE(bytes(main), app_, 1, &info);
        if (result == assembleresult::kFailed)
            failure = utf8(mwtext::kEngineFailed).arg(fromAnsi(engineFailureText()));
    } catch (const EEditorFileError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = utf8(mwtext::kEngineFailed).arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        failure = utf8(mwtext::kEngineFailed).arg(QString());
    }
    restoreStagedFiles(staged);
    if (!failure.isEmpty()) {
        PARSER_CLEAR();
        ShowInfo(utf8(mwtext::kSetupFailedCaption), failure, TInfoDialog::Error);
        return 1;
    }

    SuccessFlag = info.ErrorsReported == 0;
    editor_->LoadResultFile(result != 0 ? fromBytes(info.OutputBase) + ".ERR" : QString());
    PARSER_CLEAR();
    if (editor_->isVisible())
        bringEditorForward();
    return result;
}

// Übersetzen, Starten and Syntaxprüfung: the run, then the listing, the label table and the
// information of the run.
void TAsmCodeEditMainForm::assembleCommand(bool checkOnly, bool start)
{
    lastRun_ = TASMSpecialInfo{};
    lastRun_.SearchAddress = -1;
    lastRun_.CheckOnly = checkOnly ? 1 : 0;
    const QString library = RunLibrary(); // before the run: saving may change the current file
    RunAssembler(lastRun_);
    const QString base = fromBytes(lastRun_.OutputBase);
    if (lastRun_.ListingWritten) {
        // The listing opens (or is reloaded) beside the sources; the source stays the current
        // file, so that the next F9 assembles it and not the listing.
        const int current = editor_->CurrentIndex();
        try {
            editor_->OpenFile(base + ".LST", false, TCodeEditForm::kReload);
        } catch (const EEditorFileError& failure) {
            showFileError(utf8(mwtext::kOpenTitle), failure.message());
        }
        if (current >= 0 && current < editor_->TabCount())
            editor_->SelectTab(current);
    }
    if (lastRun_.LabelTableWritten)
        editor_->LoadSymbolFile(base + ".TAB");

    QString status;
    if (lastRun_.ErrorsReported > 0)
        status = utf8(mwtext::kStatusErrors);
    else if (checkOnly)
        status = utf8(mwtext::kStatusChecked);
    else if (!start)
        status = utf8(mwtext::kStatusAssembled);
    else
        status = utf8(mwtext::kStatusNotStarted);
    if (start && lastRun_.ErrorsReported == 0 && SuccessFlag) {
        try {
            if (StartEpromEmulator(settings_.EpromEmulator, library, base))
                status = utf8(mwtext::kStatusStarted);
        } catch (const std::out_of_range&) {
            ShowInfo(utf8(tooltext::kRunCaption), utf8(mwtext::kBackendNotInstalled).arg(library), TInfoDialog::Error);
        }
    }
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
    TASMSpecialInfo info;
    info.SearchAddress = dialog.Address();
    info.CheckOnly = 1;
    RunAssembler(info);
    TFoundLocation location;
    if (!parseFoundLocation(info.FoundLocation, location)) {
        ShowInfo(utf8(tooltext::kFindAddressCaption), utf8(mwtext::kAddressNotFound), TInfoDialog::Warning);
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
    const std::string before[3] = {engineOptions, library, backendOptions};
    PARSER_CONFIGURE(engineOptions, library, backendOptions, app_, 1);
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
    PARSER_CONFIGURE(engineOptions, library, backendOptions, app_, 1);
    settings_.ParserOptions = fromAnsi(engineOptions);
    settings_.DLLName = fromBytes(library);
    settings_.ASMOptions = fromAnsi(backendOptions);
    // A project without files stands for none: it takes the new defaults.
    if (project_->Count() == 0) {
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
