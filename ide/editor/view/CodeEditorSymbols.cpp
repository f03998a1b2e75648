// The editor window's share of the engine's symbol tracking and of the syntax help: the background
// check of a project's files, rebuilding the tracking, symbol completion and the help topics of
// the caret's word and line.
#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "Ansi.h"
#include "CodeEditorForm.h"
#include "EditorFileIO.h"
#include "EditorPaintBox.h"
#include "GlobalOptionsUnit.h"
#include "ParserExports.h"
#include "QtAnsi.h"
#include "WaitCursor.h"
#include "WordChars.h"
#include "SymbolCompletionForm.h"

namespace {

constexpr const char* kContentsTopic = "CONTENTS";

// The word around the caret column for completion and the syntax help: the plain word characters
// (the engine's table is asked with a prefix of these, whatever EXTENDEDSYMBOLS says).
void wordAtCaret(const std::string& text, int caretCol, std::size_t& start, std::size_t& end)
{
    wordBounds(text, caretCol, false, start, end);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The background check and the tracking

void TCodeEditForm::StartSymbolCheck(const QStringList& projectFiles)
{
    std::vector<std::string> files;
    files.reserve(static_cast<std::size_t>(projectFiles.size()));
    for (const QString& path : projectFiles)
        files.push_back(QFile::encodeName(path).toStdString());
    SymbolTracking.Start(files);
    if (const TEditDataEntry* e = Current(); e && e->InProject)
        PaintBox1->RepaintAll(); // no marks while the table fills
}

void TCodeEditForm::StopSymbolCheck() { SymbolTracking.Stop(); }

void TCodeEditForm::WaitForSymbolCheck()
{
    if (!SymbolTracking.Running())
        return;
    const TWaitCursor wait;
    SymbolTracking.Wait();
}

void TCodeEditForm::ClearSymbolTracking()
{
    StopSymbolCheck();
    PARSER_SYMBOLTRACKCLEAR();
}

// The table from the project's assembler files: the open ones from their lines at once, the others
// read from disk by the background check, so that a large project does not hold the window.
void TCodeEditForm::RebuildSymbolTracking()
{
    ClearSymbolTracking();
    if (!projectFiles)
        return;
    std::vector<std::string> onDisk;
    for (const QString& path : projectFiles()) {
        if (!isAssemblerFile(path))
            continue;
        if (LinesOfFile(path))
            AddSymbolsOf(path);
        else
            onDisk.push_back(QFile::encodeName(path).toStdString());
    }
    if (onDisk.empty())
        return;
    SymbolTracking.StartAdding(onDisk);
    if (const TEditDataEntry* e = Current(); e && e->InProject)
        PaintBox1->RepaintAll(); // no marks while the table fills
}

void TCodeEditForm::AddSymbolsOf(const QString& path)
{
    WaitForSymbolCheck();
    if (const TEditDataEntry* entry = LinesOfFile(path)) {
        TStringList lines;
        for (int i = 0; i < entry->LineCount(); ++i)
            lines.add(entry->Line(i));
        PARSER_SYMBOLTRACKADD(lines);
    } else if (QFileInfo(path).isFile()) {
        PARSER_SYMBOLTRACKADDFILE(QFile::encodeName(path).toStdString());
    }
}

void TCodeEditForm::SymbolCheckFinished()
{
    if (const TEditDataEntry* e = Current(); e && e->InProject)
        PaintBox1->RepaintAll();
}

// ---------------------------------------------------------------------------------------------
// Completion

void TCodeEditForm::CompleteSymbol()
{
    TEditDataEntry* e = Current();
    if (!e || !e->IsAssembler || !e->InProject || !settings_.SymbolCheck)
        return;
    if (e->SelectionActive)
        ClearSelection();
    if (SymbolTracking.Running())
        return; // the table is being filled
    ScrollCaretIntoView();
    const QPoint cell((e->CaretCol - e->LeftCol) * CharWidth() + GutterWidth(),
                      (e->CaretLine - e->TopLine + 1) * LineHeight());
    const QPoint global = PaintBox1->mapToGlobal(cell);
    const std::string text = e->Line(e->CaretLine);
    std::size_t start, end;
    wordAtCaret(text, e->CaretCol, start, end);
    if (start == end)
        return;
    TStringList fits;
    if (!PARSER_SYMBOLTRACKFILLFITS(ansi::upper(std::string_view(text).substr(start, end - start)), fits))
        return;
    std::size_t chosen = 0;
    if (fits.count() > 1) {
        QStringList items;
        for (std::size_t i = 0; i < fits.count(); ++i)
            items.append(fromAnsi(fits.line(i)));
        TSymbolCompletionForm form(this);
        const int index = form.ShowCompletion(std::max(global.x(), 0), std::max(global.y(), 0), items);
        if (index < 0 || Current() != e)
            return;
        chosen = static_cast<std::size_t>(index);
    }
    const std::string& name = fits.line(chosen);
    const int line = e->CaretLine;
    {
        const TEditTransaction edit(e->Document, ukInput);
        e->Document.SetLine(line, text.substr(0, start) + name + text.substr(end));
        e->CaretCol = std::min(static_cast<int>(start + name.size()), kMaxColumn);
    }
    UpdateCaret();
}

// ---------------------------------------------------------------------------------------------
// Syntax help

void TCodeEditForm::ShowSyntaxHelp()
{
    std::string word;
    if (const TEditDataEntry* e = Current()) {
        const std::string& text = e->Line(e->CaretLine);
        std::size_t start, end;
        wordAtCaret(text, e->CaretCol, start, end);
        word = text.substr(start, end - start);
    }
    std::string topic;
    PARSER_SYNTAXHELP(topic, word.empty() ? std::string() : " " + word);
    if (onShowHelpTopic)
        onShowHelpTopic(topic.empty() ? QString(kContentsTopic) : fromAnsi(topic));
    helpIdleTicks_ = settings_.UpdateIdleTime + 1;
}

QString TCodeEditForm::caretLineTopic() const
{
    const TEditDataEntry* e = Current();
    if (!e || !e->IsAssembler)
        return {};
    std::string topic;
    PARSER_SYNTAXHELP(topic, e->Line(e->CaretLine));
    return fromAnsi(topic);
}

void TCodeEditForm::UpdateSyntaxHelp()
{
    const QString topic = caretLineTopic();
    if (!topic.isEmpty() && onShowHelpTopic)
        onShowHelpTopic(topic);
}

// The syntax help follows the caret line once the text has rested UpdateIdleTime tenths of a
// second; then not again until the next change.
void TCodeEditForm::helpIdleTick()
{
    const int limit = settings_.UpdateIdleTime;
    if (helpIdleTicks_ > limit)
        return;
    if (++helpIdleTicks_ < limit)
        return;
    if (settings_.AutoUpdate && helpWindowVisible && helpWindowVisible())
        UpdateSyntaxHelp();
    helpIdleTicks_ = limit + 1;
}
