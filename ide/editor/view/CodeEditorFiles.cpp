// The editor window's files: opening (and reloading) a file into a tab, saving under its name or
// another, the timed and the final autosave copies, and opening the file named at the caret.
#include "CodeEditorForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "EditorFileIO.h"
#include "EditorPaintBox.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "QtAnsi.h"
#include "TextFile.h"
#include "UiText.h"

void TCodeEditForm::loadInto(TEditDataEntry& entry, const QString& name)
{
    std::vector<std::string> lines;
    std::string error;
    if (!loadTextLines(QFile::encodeName(name).toStdString(), lines, error))
        throw EEditorFileError(uiText(edtext::kReadFailed).arg(ShortenPath(name, 50), QString::fromLocal8Bit(error)));
    expandTabs(lines, settings_.TabLength);
    entry.Document.ReplaceLines(std::move(lines));
}

void TCodeEditForm::OpenFile(const QString& name, bool isAssembler, TReloadMode mode)
{
    const bool inProject = projectContains && !name.isEmpty() && projectContains(name);
    const int open = name.isEmpty() ? -1 : IndexOfFile(name);
    if (open >= 0) {
        TEditDataEntry& e = *entries_[static_cast<std::size_t>(open)];
        if (inProject)
            e.InProject = true;
        SelectTab(open);
        bool reload = mode == kReload;
        if (mode == kAskReload && e.Document.Modified())
            reload = AskYesNo(uiText(edtext::kReloadQuestion).arg(ShortenPath(name, 35)), uiText(edtext::kOpenCaption)) ==
                     6;
        if (!reload)
            return;
        loadInto(e, e.FilePath); // the symbol check and the undo history follow the reset
        e.CaretLine = std::min(e.CaretLine, e.LineCount() - 1);
        e.AnchorLine = std::min(e.AnchorLine, e.LineCount() - 1);
        e.TopLine = std::min(e.TopLine, e.LineCount() - 1);
        e.Document.SetModified(false);
        e.IsAssembler = isAssembler;
        ActivateTab();
        return;
    }
    auto entry = newEntry();
    entry->InProject = inProject;
    if (!name.isEmpty()) {
        entry->FilePath = name;
        if (QFileInfo::exists(name))
            loadInto(*entry, name); // a missing file opens empty under its name
    } else {
        ++unnamedCount_;
        entry->FilePath = QString("NONAME%1%2").arg(unnamedCount_).arg(isAssembler ? ".ASM*" : ".TXT*");
    }
    entry->Document.SetModified(false);
    entry->IsAssembler = isAssembler;
    // Reloads from now on are told to the symbol check; the first load is not.
    entry->TrackSymbols(SymbolTracking, [this, e = entry.get()] { return e->InProject && settings_.SymbolCheck; });
    const QString title = entry->ShortName();
    entries_.push_back(std::move(entry));
    {
        const QSignalBlocker block(TabControl1);
        TabControl1->addTab(title);
        TabControl1->setCurrentIndex(TabCount() - 1);
    }
    TabControl1->updateGeometry(); // a hidden tab bar does not tell its layout about new tabs
    ActivateTab();
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TCodeEditForm::SaveCurrent(const QString& name)
{
    if (const TEditDataEntry* e = Current())
        SaveNamed(e->FilePath, name);
}

void TCodeEditForm::SaveNamed(const QString& oldName, const QString& newName)
{
    const int index = IndexOfFile(oldName);
    if (index < 0)
        return;
    TEditDataEntry& e = *entries_[static_cast<std::size_t>(index)];
    if (settings_.CompactOnSave)
        e.Document.TrimTrailingBlanks();
    QString error;
    if (!saveTextLines(newName, e.LinesCopy(), error))
        throw EEditorFileError(uiText(edtext::kWriteFailed).arg(ShortenPath(newName, 50), error));
    // The tab takes the new name only once the file is written under it.
    if (newName != e.FilePath) {
        const bool wasInProject = e.InProject;
        e.InProject = projectContains && projectContains(newName);
        e.IsAssembler = isAssemblerFile(newName);
        e.FilePath = newName;
        TabControl1->setTabText(index, e.ShortName());
        if (index == CurrentIndex())
            setWindowTitle(e.FilePath);
        if (settings_.SymbolCheck && wasInProject)
            RebuildSymbolTracking();
    }
    e.MinutesSinceSave = 0;
    e.Document.SetModified(false);
    if (index == CurrentIndex()) {
        PaintBox1->RepaintAll(); // trimmed blanks may have been selected or shown
    }
    UpdateCaret();
}

void TCodeEditForm::AutosaveTab(int index)
{
    TEditDataEntry* e = Entry(index);
    if (!e)
        return;
    if (e->IsUnnamed()) {
        setStatus(2, uiText(edtext::kAutosaveImpossible));
        e->MinutesSinceSave = 0;
        return;
    }
    const QString first = writeAutosave(*e, e->FilePath);
    if (index == CurrentIndex())
        setStatus(2, uiText(edtext::kAutosaved).arg(ShortenPath(first, 60)));
    e->MinutesSinceSave = 0;
}

// The first autosave generation of a tab's text for the file path (the older ones moved on when
// backups are on); its name. Throws EEditorFileError when it cannot be written.
QString TCodeEditForm::writeAutosave(const TEditDataEntry& e, const QString& path)
{
    if (settings_.CreateBackups)
        rotateAutosaves(path, std::max(settings_.BackupGenerations, 1));
    const QString first = autosaveName(path, 1);
    QString error;
    if (!saveTextLines(first, e.LinesCopy(), error))
        throw EEditorFileError(uiText(edtext::kAutosaveFailed).arg(ShortenPath(first, 50), error));
    return first;
}

QStringList TCodeEditForm::KeepModifiedTexts(QStringList& failures)
{
    QStringList kept;
    for (const auto& e : entries_) {
        if (!e->Document.Modified())
            continue;
        // An unnamed text goes to the home folder under the name its tab shows.
        const QString path = e->IsUnnamed() ? QDir::home().filePath(e->FilePath.left(e->FilePath.indexOf('*')))
                                            : e->FilePath;
        try {
            kept.append(writeAutosave(*e, path));
        } catch (const EEditorFileError& failure) {
            failures.append(failure.message());
        }
    }
    return kept;
}

void TCodeEditForm::AutosaveTimerTimer()
{
    if (!settings_.AutoSave)
        return;
    for (int i = 0; i < TabCount(); ++i) {
        TEditDataEntry& e = *entries_[static_cast<std::size_t>(i)];
        if (++e.MinutesSinceSave < settings_.AutoSaveTime)
            continue;
        try {
            AutosaveTab(i);
        } catch (const EEditorFileError& failure) {
            // The tab keeps its count and tries again next minute; the others wait until then.
            ShowInfo(uiText(edtext::kAutosaveCaption), failure.message(), TInfoDialog::Error);
            return;
        }
    }
}

void TCodeEditForm::OpenFileAtCursor()
{
    const TEditDataEntry* e = Current();
    if (!e)
        return;
    const std::string& text = e->Line(e->CaretLine);
    const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(e->CaretCol), text.size());
    const std::string head = text.substr(0, caret), tail = text.substr(caret);
    std::string name;
    const std::size_t headQuote = head.rfind('"'), tailQuote = tail.find('"');
    if (headQuote != std::string::npos && tailQuote != std::string::npos) {
        name = head.substr(headQuote + 1) + tail.substr(0, tailQuote);
    } else {
        const std::size_t blank = head.rfind(' ');
        name = (blank == std::string::npos ? head : head.substr(blank + 1)) + tail.substr(0, tail.find(' '));
    }
    if (assemblyRunning && assemblyRunning())
        return;
    QString path = fromAnsi(name);
    if (!path.contains('/'))
        path = QFileInfo(e->FilePath).absolutePath() + "/" + path;
    if (!QFileInfo(path).isFile()) {
        path = chooseFileToOpen ? chooseFileToOpen(path) : QString();
        raise();
        if (path.isEmpty())
            return;
    } else {
        AddToShellRecent(path);
    }
    OpenFile(path, isAssemblerFile(path), kAskReload);
    settings_.FileHistory.AddFile(path);
    raise();
    activateWindow();
}
