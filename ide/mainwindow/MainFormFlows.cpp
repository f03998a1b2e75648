// The file and project flows of the main window: the commands of the File and Project menus, the
// save questions, backups before every overwrite, the exit questions and the recent entries.
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <cstdio>
#include <cstdio>
#include <cstring>

#include "Backups.h"
#include "CodePrinter.h"
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "EditorFileIO.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "PrintTexts.h"
#include "ProjektForm.h"
#include "UiText.h"
#include "QueryDialogForm.h"
#include "SearchPathDialogForm.h"
#include "ProjectTexts.h"
#include "MainWindowTexts.h"
#include "ProgramHelpForm.h"
#include "SyntaxHelpForm.h"
#include "WaitCursor.h"

namespace {


// Returns the absolute folder of a path with a trailing slash, e.g. "/work/src/a.asm" gives
// "/work/src/". This is what the *Path settings keep as the next dialog's start.
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath() + "/"; }

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Saving

void TAsmCodeEditMainForm::backup(const QString& file) const
{
    // Hands the file to MakeBackups with the user's backup settings. It is called just before a
    // file or project is written over.
    MakeBackups(file, settings_.CreateBackups, settings_.BackupGenerations);
}

// Saves the editor file named `name`: an unnamed one goes through the save dialog first. False
// when the dialog is cancelled or the file cannot be written (which is shown).
bool TAsmCodeEditMainForm::saveEditorFile(const QString& name)
{
    QString target = name;
    // A '*' in the editor's name marks an unnamed file. The dialog suggests the part before the
    // first '*', so "abc*2" suggests "abc"; cancelling returns false with nothing written.
    if (name.contains('*')) {
        target = chooseSaveFile(uiText(mwtext::kSaveTitle), settings_.FileSavePath, name.left(name.indexOf('*')));
        if (target.isEmpty())
            return false;
        settings_.FileSavePath = folderOf(target);
    }
    // name is how the editor knows the file, and target is the path written; for a named file both
    // are the same.
    return writeEditorFile(name, target);
}

bool TAsmCodeEditMainForm::writeEditorFile(const QString& name, const QString& target)
{
    // The backup is taken before SaveNamed runs, so it exists even when the write then fails.
    backup(target);
    try {
        editor_->SaveNamed(name, target);
    } catch (const EEditorFileError& failure) {
        // The failure is shown here and reported as false. That ends the caller's flow: a
        // save-all, a close or an exit stops at this file.
        showFileError(uiText(mwtext::kSaveTitle), failure.message());
        return false;
    }
    return true;
}

bool TAsmCodeEditMainForm::writeProject(const QString& path)
{
    backup(path);
    try {
        project_->Save(path);
    } catch (const EProjectError& failure) {
        showFileError(uiText(mwtext::kProjectSaveTitle), failure.message());
        return false;
    }
    // The caption is refreshed only after a successful write.
    UpdateCaption();
    return true;
}

bool TAsmCodeEditMainForm::SaveAllEditorFiles()
{
    // Goes by tab index and stops at the first failed or cancelled save. Files saved before it
    // stay saved, and later ones are not tried.
    for (int i = 0; i < editor_->TabCount(); ++i) {
        const QString name = editor_->FileNameAt(i);
        if (editor_->IsModifiedFile(name) && !saveEditorFile(name))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Projects

QString TAsmCodeEditMainForm::projectQuestion() const
{
    // An empty Path means the project was never saved, so the question names it with the unnamed
    // text.
    const QString name = project_->Path.isEmpty() ? uiText(projtext::kUnnamed) : fileNameOf(project_->Path);
    return uiText(mwtext::kProjectChangedQuestion).arg(name);
}

bool TAsmCodeEditMainForm::CloseProject()
{
    // In the first pass every modified member is asked about before anything closes, so Cancel or
    // a failed save returns false with all files still open. A No leaves the changes to be dropped
    // by the close below.
    for (int i = 0; i < project_->Count(); ++i) {
        const QString path = project_->FileName(i);
        if (!editor_->IsModifiedFile(path))
            continue;
        const int answer = AskYesNoCancel(uiText(mwtext::kFileChangedQuestion).arg(fileNameOf(path)),
                                          uiText(mwtext::kCloseProjectCaption));
        if (answer == TQueryDialog::kCancel)
            return false;
        if (answer == TQueryDialog::kYes && !saveEditorFile(path))
            return false;
    }
    // The second pass closes every member, discarding the changes declined above.
    for (int i = 0; i < project_->Count(); ++i)
        editor_->CloseNamed(project_->FileName(i));

    // The project itself is asked about only after its files are closed. Cancel here keeps the
    // project but not its open files.
    if (project_->Modified) {
        const int answer = AskYesNoCancel(projectQuestion(), uiText(mwtext::kCloseProjectCaption));
        if (answer == TQueryDialog::kCancel)
            return false;
        if (answer == TQueryDialog::kYes && !saveProject())
            return false;
    }
    if (settings_.SymbolCheck)
        editor_->ClearSymbolTracking();
    // A fresh project built from the settings replaces the old one. ProjectChanged, the caption
    // and the action states follow, so they all see the new one.
    project_ = std::make_unique<TProject>(settings_);
    editor_->ProjectChanged();
    UpdateCaption();
    UpdateActionStates();
    return true;
}

bool TAsmCodeEditMainForm::LoadProject(const QString& path)
{
    // The project is loaded into a new object that replaces the current one whatever the result.
    // After Failed, the window holds whatever Load left in that object.
    auto loaded = std::make_unique<TProject>(settings_);
    QString message;
    const TProject::TLoadResult result = loaded->Load(path, message);
    project_ = std::move(loaded);
    editor_->ProjectChanged();
    UpdateCaption();
    if (result == TProject::TLoadResult::Failed) {
        ShowInfo(uiText(mwtext::kProjectOpenTitle), message, TInfoDialog::Error);
        return false;
    }
    // NoVersion shows its message as a warning, and the loading goes on.
    if (result == TProject::TLoadResult::NoVersion)
        ShowInfo(uiText(mwtext::kProjectOpenTitle), message, TInfoDialog::Warning);
    // A project from another machine may name files that are not here: say which.
    // A damaged file may name thousands: the box names the first ones and counts the rest.
    constexpr qsizetype kMissingShown = 10;
    QStringList missing = project_->MissingFiles();
    // For example, with 25 missing files the first 10 are kept and an eleventh line says 15 more.
    if (missing.size() > kMissingShown) {
        const qsizetype more = missing.size() - kMissingShown;
        missing.resize(kMissingShown);
        missing << uiText(mwtext::kMissingMembersMore).arg(more);
    }
    // The names are joined with '\r', the same line break kMissingMembers puts before the list.
    if (!missing.isEmpty())
        ShowInfo(uiText(mwtext::kProjectOpenTitle), uiText(mwtext::kMissingMembers).arg(missing.join('\r')),
                 TInfoDialog::Warning);
    return true;
}

// Opens a file in the editor (assembler source by its extension, asking before a modified copy is
// reloaded); false after showing why it could not be read.
bool TAsmCodeEditMainForm::openFile(const QString& path)
{
    try {
        editor_->OpenFile(path, isAssemblerFile(path), TCodeEditForm::kAskReload);
    } catch (const EEditorFileError& failure) {
        showFileError(uiText(mwtext::kOpenTitle), failure.message());
        return false;
    }
    return true;
}

void TAsmCodeEditMainForm::openInEditor(const QString& path)
{
    if (openFile(path))
        showEditor();
}

void TAsmCodeEditMainForm::OpenProjectFiles()
{
    // Only regular files are tried, so a member missing here is skipped rather than opened as an
    // empty new file.
    auto open = [this](const QString& path) { return QFileInfo(path).isFile() && openFile(path); };
    bool opened = false;
    // With CompleteProjectOpen every member is opened; open comes first in the or-expression, so
    // an earlier success does not skip the later files. Otherwise only the main file is opened,
    // or, when there is none, the first member that opens.
    if (settings_.CompleteProjectOpen) {
        for (int i = 0; i < project_->Count(); ++i)
            opened = open(project_->FileName(i)) || opened;
    } else if (project_->HasMainFile()) {
        opened = open(project_->MainFileName());
    } else {
        for (int i = 0; i < project_->Count() && !opened; ++i)
            opened = open(project_->FileName(i));
    }
    // The editor window is arranged only when something opened and it is not yet shown.
    if (opened && !editor_->isVisible())
        ArrangeEditorWindow();
    UpdateActionStates();
}

// The editor's background check reads the project's files into the engine's tracking.
void TAsmCodeEditMainForm::RestartSymbolCheck()
{
    // Does nothing while the symbol check is off.
    if (settings_.SymbolCheck)
        editor_->StartSymbolCheck(projectFiles());
}

QStringList TAsmCodeEditMainForm::projectFiles() const
{
    QStringList files;
    for (int i = 0; i < project_->Count(); ++i)
        files.append(project_->FileName(i));
    return files;
}

// CloseProject leaves an empty project when it succeeds. Its result is not needed here, because a
// refusal just keeps the old project.
void TAsmCodeEditMainForm::ActionFileNewProjectExecute() { CloseProject(); }

void TAsmCodeEditMainForm::ActionFileProjectOpenExecute()
{
    // The current project is closed before the dialog, so cancelling the dialog leaves the empty
    // project.
    if (!CloseProject())
        return;
    const QString path = chooseOpenProject(settings_.ProjectOpenPath);
    if (path.isEmpty())
        return;
    settings_.ProjectOpenPath = folderOf(path);
    openProject(path);
}

// Loads a project chosen by the user and records it for the next start and the recent entries.
void TAsmCodeEditMainForm::openProject(const QString& path)
{
    // The shell's recent list gets the path even when loading fails; the history and the reopen
    // name get it only on success. Opening files, the symbol check and the caption then follow
    // whatever project_ holds.
    AddToShellRecent(path);
    if (LoadProject(path)) {
        settings_.FileHistory.AddProject(path);
        settings_.ReopenProjectName = path;
    }
    OpenProjectFiles();
    RestartSymbolCheck();
    UpdateCaption();
}

bool TAsmCodeEditMainForm::saveProject()
{
    // A project with a path is written in place. An unnamed one goes through the dialog with
    // NoName.APJ offered, and a cancelled dialog returns false.
    if (!project_->Path.isEmpty())
        return writeProject(project_->Path);
    const QString path = chooseSaveProject(uiText(mwtext::kProjectSaveTitle), settings_.ProjectSavePath,
                                           uiText(mwtext::kNoNameProject));
    if (path.isEmpty())
        return false;
    settings_.ProjectSavePath = folderOf(path);
    return writeProject(path);
}

void TAsmCodeEditMainForm::ActionFileSaveProjectExecute() { saveProject(); }

void TAsmCodeEditMainForm::ActionFileSaveProjectAsExecute()
{
    // Suggests the current path, or NoName.APJ for an unnamed project.
    const QString path =
        chooseSaveProject(uiText(mwtext::kProjectSaveAsTitle), settings_.ProjectSavePath,
                          project_->Path.isEmpty() ? uiText(mwtext::kNoNameProject) : project_->Path);
    if (path.isEmpty())
        return;
    settings_.ProjectSavePath = folderOf(path);
    writeProject(path);
    editor_->ProjectChanged();
}

void TAsmCodeEditMainForm::ActionProjectFileManagementExecute()
{
    // The dialog's result is read back through Project() and assigned to project_ only at the end,
    // after the symbol tracking has been compared with the old members.
    TProjektForm& dialog = projectDialog();
    dialog.AddFolder = settings_.FileOpenPath;
    dialog.SetProject(*project_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.LastAddFolder().isEmpty())
        settings_.FileOpenPath = dialog.LastAddFolder();
    const TProject& edited = dialog.Project();
    // New members are added once the background check has ended; a member gone stops it and
    // refills the table.
    if (settings_.SymbolCheck) {
        const TWaitCursor wait;
        bool removed = false;
        // removed becomes true once any assembler member of the old project is missing from the
        // edited one; the || stops testing after that.
        for (int i = 0; i < project_->Count(); ++i)
            removed = removed || (isAssemblerFile(project_->FileName(i)) && !edited.Contains(project_->FileName(i)));
        if (removed)
            editor_->ClearSymbolTracking();
        // After a clear, every assembler member is read again; otherwise only the new ones are.
        // E.g. {a.asm, b.asm} edited to {a.asm, c.asm} clears and adds a and c, while {a.asm,
        // b.asm, c.asm} adds only c.
        for (int i = 0; i < edited.Count(); ++i) {
            const QString path = edited.FileName(i);
            if (isAssemblerFile(path) && (removed || !project_->Contains(path)))
                editor_->AddSymbolsOf(path);
        }
    }
    // Assign must come after the loop, because the loop compares against the old project_.
    project_->Assign(edited);
    editor_->ProjectChanged();
    UpdateCaption();
}

void TAsmCodeEditMainForm::ActionProjectAddFileExecute()
{
    const TEditDataEntry* current = editor_->Current();
    // There is nothing to do without a current file, or when that file is already a member.
    if (!current || project_->Contains(current->FilePath))
        return;
    QString name = current->FilePath;
    // An unnamed file is saved first and its new name is read back from the editor; cancelling the
    // dialog adds nothing.
    if (current->IsUnnamed()) {
        if (!saveEditorFile(name))
            return;
        name = editor_->CurrentFileName();
    }
    project_->Add(name);
    // Marked as modified, so that closing or exiting asks about the project.
    project_->Modified = true;
    if (settings_.SymbolCheck)
        editor_->AddSymbolsOf(name);
    editor_->ProjectChanged();
}

void TAsmCodeEditMainForm::ActionOptionsASMDefSearchPathExecute()
{
    TSearchPathDialog& dialog = searchPathDialog();
    dialog.SetSearchPath(settings_.SearchPath);
    if (dialog.exec() == QDialog::Accepted)
        settings_.SearchPath = dialog.SearchPath();
}

TProjektForm& TAsmCodeEditMainForm::projectDialog()
{
    // Built on first use with this window as parent, and reused after that. Its callback opens a
    // file in the editor and shows it.
    if (!projectDialog_) {
        projectDialog_ = new TProjektForm(this);
        projectDialog_->openInEditor = [this](const QString& path) { openInEditor(path); };
    }
    return *projectDialog_;
}

TSearchPathDialog& TAsmCodeEditMainForm::searchPathDialog()
{
    if (!searchPathDialog_)
        searchPathDialog_ = new TSearchPathDialog(this);
    return *searchPathDialog_;
}

// ---------------------------------------------------------------------------------------------
// Files

void TAsmCodeEditMainForm::ActionFileNewExecute(bool assembler)
{
    // An empty path makes a new unnamed file of the kind asked for.
    editor_->OpenFile(QString(), assembler, TCodeEditForm::kActivate);
    showEditor();
}

void TAsmCodeEditMainForm::ActionFileOpenExecute()
{
    const QString path = chooseOpenFile(settings_.FileOpenPath);
    if (path.isEmpty())
        return;
    settings_.FileOpenPath = folderOf(path);
    // The history and the reopen name are updated only after the file has opened.
    if (!openFile(path))
        return;
    settings_.FileHistory.AddFile(path);
    settings_.ReopenFileName = path;
    showEditor();
}

void TAsmCodeEditMainForm::ActionFileSaveExecute()
{
    if (editor_->Current())
        saveEditorFile(editor_->CurrentFileName());
}

void TAsmCodeEditMainForm::ActionFileSaveAsExecute()
{
    if (!editor_->Current())
        return;
    const QString name = editor_->CurrentFileName();
    // The dialog starts with no set folder and offers the name with its '*' removed. FileSavePath
    // is only updated afterwards.
    const QString target = chooseSaveFile(uiText(mwtext::kSaveAsTitle), QString(), QString(name).remove('*'));
    if (target.isEmpty())
        return;
    settings_.FileSavePath = folderOf(target);
    // Writes straight to the chosen target, skipping the unnamed test of saveEditorFile.
    writeEditorFile(name, target);
}

void TAsmCodeEditMainForm::ActionFileSaveAllExecute()
{
    if (!SaveAllEditorFiles())
        return;
    // An unnamed project without files stands for no project: there is nothing to save, and no
    // save dialog for it on every F2.
    if (project_->Path.isEmpty() && project_->Count() == 0)
        return;
    saveProject();
}

void TAsmCodeEditMainForm::ActionFileCloseExecute()
{
    if (!editor_->Current())
        return;
    const QString name = editor_->CurrentFileName();
    // Only a modified file is asked about; No closes it without saving.
    if (editor_->CurrentModified()) {
        const int answer = AskYesNoCancel(uiText(mwtext::kCloseFileQuestion).arg(fileNameOf(name)),
                                          uiText(mwtext::kCloseFileCaption));
        if (answer == TQueryDialog::kCancel)
            return;
        if (answer == TQueryDialog::kYes && !saveEditorFile(name))
            return;
    }
    editor_->CloseCurrent();
    UpdateActionStates();
}

void TAsmCodeEditMainForm::ActionFilePrintSetupExecute()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!TCodePrinter::HasPrinter())
        printer.setOutputFormat(QPrinter::PdfFormat); // the set-up of the PDF file printed to instead
    printer.setPageOrientation(settings_.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer, this);
    // Only an accepted dialog changes the stored Landscape setting.
    if (dialog.exec() == QDialog::Accepted)
        settings_.Landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
}

void TAsmCodeEditMainForm::Print(bool batch)
{
    // Nothing is printed when there is no editor, or no lines for the current name.
    const TEditDataEntry* entry = editor_ ? editor_->LinesOfFile(editor_->CurrentFileName()) : nullptr;
    if (!entry)
        return;
    TPrintRequest request;
    TPrintSource& file = request.File;
    file.Path = editor_->CurrentFileName();
    file.Lines = entry->LinesCopy();
    file.IsAssembler = entry->IsAssembler;
    // Symbols are marked only for project members, and only with the check on and not running at
    // the moment.
    file.SymbolMarking = entry->InProject && settings_.SymbolCheck && !editor_->SymbolCheckRunning();
    // For example, version 1.2 with build 34 gives " v1.2 Build 34 ". Files outside the project
    // get no version.
    if (entry->InProject)
        file.Version = QStringLiteral(" v%1.%2 Build %3 ")
                           .arg(static_cast<int>(project_->VersionMajor))
                           .arg(static_cast<int>(project_->VersionMinor))
                           .arg(project_->BuildNumber);
    request.CaretLine = entry->CaretLine;
    request.HasSelection = entry->SelectionActive;
    request.AnchorLine = entry->AnchorLine;
    QString where;
    // The PDF path goes to standard output only after a successful print with no printer; the
    // flush runs in every case.
    if (TCodePrinter::Print(this, settings_, request, batch, where) && !TCodePrinter::HasPrinter())
        std::printf("%s\n", (uiText(prttext::kPdfWritten) + where).toLocal8Bit().constData());
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// Recent entries and the project's files menu

void TAsmCodeEditMainForm::FileHistoryClick(int tag)
{
    // tag is the 1-based slot number, from 1 to kSlots. Clicks while an assembly runs are ignored.
    if (AssemblyRunning() || tag < 1 || tag > TFileHistory::kSlots)
        return;
    const QString path = settings_.FileHistory.SlotPath(tag - 1);
    if (path.isEmpty())
        return;
    // A project slot whose file is gone gives an error. Otherwise the current project is closed
    // first, and a refused close keeps it.
    if (settings_.FileHistory.SlotKind(tag - 1) == TFileHistory::TKind::Project) {
        if (!QFileInfo(path).isFile()) {
            ShowInfo(uiText(mwtext::kReopenProjectCaption), uiText(mwtext::kReopenProjectGone).arg(path),
                     TInfoDialog::Error);
            return;
        }
        if (CloseProject())
            openProject(path);
        return;
    }
    // A missing file is reopened only when the user agrees to create it.
    if (!QFileInfo::exists(path) &&
        AskYesNo(uiText(mwtext::kReopenFileGone).arg(path), uiText(mwtext::kReopenFileCaption)) != TQueryDialog::kYes)
        return;
    AddToShellRecent(path);
    if (!openFile(path)) // a missing file opens empty
        return;
    settings_.ReopenFileName = path;
    settings_.FileHistory.AddFile(path);
    showEditor();
}

void TAsmCodeEditMainForm::ProjectFileMenuClick(int index)
{
    // Out-of-range indexes and clicks during an assembly are ignored.
    if (AssemblyRunning() || index < 0 || index >= project_->Count())
        return;
    openInEditor(project_->FileName(index));
}

// ---------------------------------------------------------------------------------------------
// Exit

void TAsmCodeEditMainForm::closeEvent(QCloseEvent* event)
{
    // An end by signal skips every question. Otherwise a running assembly or a refused exitQuery
    // keeps the window open.
    if (endingBySignal_) {
        settings_.Maximized = MaximizedLayout;
    } else if (AssemblyRunning() || !exitQuery()) {
        event->ignore();
        return;
    }
    // Indexes 0 to 4 are the File, Edit, Find, Assembler and Help tool bars.
    settings_.ToolBarFile = !toolBars_[0]->isHidden();
    settings_.ToolBarEdit = !toolBars_[1]->isHidden();
    settings_.ToolBarFind = !toolBars_[2]->isHidden();
    settings_.ToolBarAssembler = !toolBars_[3]->isHidden();
    settings_.ToolBarHelp = !toolBars_[4]->isHidden();
    settings_.HelpVisible = help_->isVisible();
    // The width is stored only while the help is shown, so a hidden help keeps its last stored
    // width.
    if (help_->isVisible())
        settings_.HelpWidth = help_->frameGeometry().width();
    help_->hide();
    programHelp_->hide();
    editor_->hide();
    event->accept();
}

// Closes the editor's files one by one, asking for each modified one, then asks about the project.
// False keeps the program running.
bool TAsmCodeEditMainForm::exitQuery()
{
    // Recorded before the questions, so it is kept even when the exit is cancelled.
    settings_.Maximized = MaximizedLayout;
    // Each pass closes the current tab until none is left. Cancel or a failed save returns with
    // the earlier tabs already closed.
    while (editor_->TabCount() > 0) {
        const QString name = editor_->CurrentFileName();
        if (editor_->CurrentModified()) {
            const int answer =
                AskYesNoCancel(uiText(mwtext::kFileChangedQuestion).arg(name), uiText(mwtext::kExitCaption));
            if (answer == TQueryDialog::kCancel)
                return false;
            if (answer == TQueryDialog::kYes && !saveEditorFile(name))
                return false;
        }
        editor_->CloseCurrent();
    }
    // As in CloseProject, the project is asked about only after its files.
    if (project_->Modified) {
        const int answer = AskYesNoCancel(projectQuestion(), uiText(mwtext::kExitCaption));
        if (answer == TQueryDialog::kCancel)
            return false;
        if (answer == TQueryDialog::kYes && !saveProject())
            return false;
    }
    return true;
}

void TAsmCodeEditMainForm::EndBySignal(int signal)
{
    // A second signal that arrives while ending is ignored.
    if (endingBySignal_)
        return;
    endingBySignal_ = true;
    QStringList failures;
    // Modified texts are kept without asking. The files kept and the failures are then logged to
    // standard error.
    const QStringList kept = editor_->KeepModifiedTexts(failures);
    const auto log = [](const QString& line) { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); };
    // sigabbrev_np gives the signal's name without its prefix, e.g. "TERM" for 15, which is
    // written as SIGTERM.
    log(uiText(mwtext::kEndedBySignal).arg(signal).arg("SIG" + QString::fromLocal8Bit(::sigabbrev_np(signal))));
    for (const QString& file : kept)
        log(uiText(mwtext::kTextKept).arg(file));
    for (const QString& failure : failures)
        log(uiText(mwtext::kTextNotKept).arg(failure));
    endSignal_ = signal;
    // 128 plus the signal is the shell's exit status for an end by signal, e.g. 143 for 15.
    endEventLoops(128 + signal); // every event loop ends, a question box's too
}
