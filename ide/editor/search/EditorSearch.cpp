// Search, replace, repetition and go-to-line on the current tab of the editor window.
#include "EditorSearch.h"

#include <QGuiApplication>
#include <QSpinBox>
#include <algorithm>
#include <optional>

#include "CodeEditorForm.h"
#include "EditorPaintBox.h"
#include "FindLineDialogForm.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "QtAnsi.h"
#include "UiText.h"
#include "QueryDialogForm.h"
#include "ReplaceDialogForm.h"
#include "SearchDialogForm.h"
#include "SearchTexts.h"
#include "WaitCursor.h"

namespace {

// Copies the entry's selection bounds into a search range. Callers use it even when no selection
// is active, so hasSelection checks SelectionActive before the range is treated as a real
// selection.
TSearchRange selectionOf(const TEditDataEntry& entry)
{
    TSearchRange range;
    entry.SelectionBounds(range.StartLine, range.StartCol, range.EndLine, range.EndCol);
    return range;
}

// The edit of a replace operation, opened at its first replacement and closed at its end.
class TReplaceEdit {
public:
    // Holds a reference to the document, so the document must outlive this object. Nothing is
    // opened until Begin.
    explicit TReplaceEdit(TEditDocument& document) : document_(document) {}
    // Closes an edit that is still open, so a loop that leaves early still ends the edit it began.
    ~TReplaceEdit() { End(); }
    TReplaceEdit(const TReplaceEdit&) = delete;
    TReplaceEdit& operator=(const TReplaceEdit&) = delete;
    // Only the first call opens the ukReplace edit. Every later replacement of the same run goes
    // into that edit and so into one undo group.
    void Begin()
    {
        if (!open_)
            document_.BeginEdit(ukReplace);
        open_ = true;
    }
    // Closes the edit at most once, so the explicit End before messages and the destructor's End
    // never close it twice.
    void End()
    {
        if (open_)
            document_.EndEdit();
        open_ = false;
    }
    bool Opened() const { return open_; }

private:
    TEditDocument& document_;
    bool open_ = false;
};

bool hasSelection(const TEditDataEntry& entry)
{
    if (!entry.SelectionActive)
        return false;
    const TSearchRange range = selectionOf(entry);
    return range.StartLine != range.EndLine || range.StartCol != range.EndCol;
}

// The not-found message with the ANSI search text put into it.
QString notFound(const std::string& text) { return uiText(srchtext::kNotFound).arg(fromAnsi(text)); }

} // namespace

// The three dialogs are created once, with the window as parent, and reused on every run, so their
// histories and options carry over between runs.
TEditorSearch::TEditorSearch(TCodeEditForm& form)
    : SearchDialog(new TSearchDialog(&form)), ReplaceDialog(new TReplaceDialog(&form)),
      FindLineDialog(new TFindLineDialog(&form)), form_(form)
{
    // Dialogs of their own: the editor window is a top-level window they stay in front of.
    for (QDialog* dialog : {static_cast<QDialog*>(SearchDialog), static_cast<QDialog*>(ReplaceDialog),
                            static_cast<QDialog*>(FindLineDialog)})
        dialog->setWindowFlags(Qt::Dialog);
}

TEditorSearch::~TEditorSearch() = default; // the dialogs are children of the window

// Brings the editor window back to the front after a dialog or message closes. While the window is
// hidden it does nothing.
void TEditorSearch::toFront()
{
    if (form_.isVisible()) {
        form_.raise();
        form_.activateWindow();
    }
}

// Proposes a search text from the selection or the caret, then replaces only the range and start
// bits of the saved options. With a non-empty selection the search covers the selection from its
// beginning; otherwise it covers the whole text from the caret. The range group is enabled only
// when there is a selection. It returns the unchanged options so that a cancelled dialog gets back
// the user's direction, case, word and range settings.
int TEditorSearch::prepare(TSearchOptionsDialog& dialog, TEditDataEntry& entry)
{
    const bool selection = hasSelection(entry);
    dialog.SetSearchText(fromAnsi(ProposedSearchText(entry.Document, selection, selectionOf(entry), entry.CaretLine,
                                                     entry.CaretCol)));
    const int saved = dialog.GetOptions();
    // Clears all four range and start bits, so exactly one bit of each pair is set below.
    int options = saved & ~(searchopt::kSelection | searchopt::kWholeText | searchopt::kFromCaret |
                            searchopt::kFromBeginning);
    options |= selection ? searchopt::kSelection | searchopt::kFromBeginning
                         : searchopt::kWholeText | searchopt::kFromCaret;
    dialog.SetOptions(options);
    dialog.SetRangeEnabled(selection);
    return saved;
}

// On failure only the message appears and the caret stays where it was. On success the selection
// is cleared, the caret moves to the start of the match and is scrolled into view.
void TEditorSearch::showFound(TEditDataEntry& entry, bool found, int line, int col, const std::string& text)
{
    if (!found) {
        ShowInfo(uiText(srchtext::kSearchFailedCaption), notFound(text), TInfoDialog::SearchFailed);
        toFront();
        return;
    }
    toFront();
    form_.ClearSelection();
    entry.CaretLine = line;
    entry.CaretCol = col;
    form_.ScrollCaretIntoView();
    form_.UpdateCaret();
}

// On cancel the saved options are restored and nothing else changes. On accept, Search becomes the
// operation SearchAgain repeats, and this is recorded before the search runs, so it holds even
// when nothing is found.
void TEditorSearch::Search()
{
    TEditDataEntry* entry = form_.Current();
    if (!entry)
        return;
    const int saved = prepare(*SearchDialog, *entry);
    if (SearchDialog->exec() != QDialog::Accepted) {
        SearchDialog->SetOptions(saved);
        toFront();
        return;
    }
    searchIsLast_ = true;
    replaceIsLast_ = false;
    form_.UpdateActionStates();
    const int options = SearchDialog->GetOptions();
    const std::string text = toAnsi(SearchDialog->GetSearchText());
    int line = 0, col = 0;
    bool found;
    {
        // The wait cursor lasts only as long as the search, so it is gone before showFound shows
        // any message.
        TWaitCursor wait;
        found = FindText(entry->Document, text, options,
                         RangeFromOptions(entry->Document, options, selectionOf(*entry), entry->CaretLine,
                                          entry->CaretCol),
                         line, col);
    }
    showFound(*entry, found, line, col, text);
}

// Accepted replaces the first occurrence and kReplaceAll replaces every one. Any other result,
// such as cancelling or closing, restores the saved options.
void TEditorSearch::Replace()
{
    TEditDataEntry* entry = form_.Current();
    if (!entry)
        return;
    const int saved = prepare(*ReplaceDialog, *entry);
    const int result = ReplaceDialog->exec();
    if (result != QDialog::Accepted && result != TReplaceDialog::kReplaceAll) {
        ReplaceDialog->SetOptions(saved);
        toFront();
        return;
    }
    replaceIsLast_ = true;
    searchIsLast_ = false;
    form_.UpdateActionStates();
    replaceOccurrences(*entry, result == TReplaceDialog::kReplaceAll);
}

void TEditorSearch::selectOccurrence(TEditDataEntry& entry, int line, int col, int length)
{
    entry.AnchorLine = line;
    entry.AnchorCol = col + length;
    entry.CaretLine = line;
    entry.CaretCol = col;
    entry.SelectionActive = true;
    form_.ScrollCaretIntoView();
    form_.UpdateCaret();
    form_.PaintBox1->RepaintAll();
    form_.PaintBox1->repaint();
}

// The edit that records the replacements is opened at the first one, so that they form one undo
// group, and closed before any message is shown.
void TEditorSearch::replaceOccurrences(TEditDataEntry& entry, bool all)
{
    const int options = ReplaceDialog->GetOptions();
    const std::string text = toAnsi(ReplaceDialog->GetSearchText());
    const std::string replacement = toAnsi(ReplaceDialog->GetReplaceText());
    const bool confirm = options & searchopt::kConfirm;
    // The change in line length per replacement, e.g. replacing "ab" by "xyz" gives 1. It is
    // handed to ContinueAt together with the position after each replacement.
    const int delta = static_cast<int>(replacement.size()) - static_cast<int>(text.size());
    // The range comes from the dialog's options and is normalised once; Next then walks through
    // it.
    TTextSearcher searcher(entry.Document, text, options,
                           NormalisedRange(entry.Document, RangeFromOptions(entry.Document, options, selectionOf(entry),
                                                                            entry.CaretLine, entry.CaretCol)));
    int replaced = 0, declined = 0;
    TReplaceEdit edit(entry.Document);
    // Optional so it can be dropped before each question box and after the loop. It is not brought
    // back after a question, so it stays off for the rest of a confirmed run.
    std::optional<TWaitCursor> wait(std::in_place);
    int line = 0, col = 0;
    while (searcher.Next(line, col)) {
        if (confirm) {
            wait.reset();
            selectOccurrence(entry, line, col, static_cast<int>(text.size()));
            const int answer = AskYesNoCancel(uiText(srchtext::kReplaceQuestion), uiText(srchtext::kReplaceQuestionCaption));
            // Any answer other than Yes counts as declined. No during replace-all skips this
            // occurrence and goes on; Cancel, or No when only the first occurrence is replaced,
            // ends the run.
            if (answer != TQueryDialog::kYes) {
                ++declined;
                if (answer != TQueryDialog::kNo || !all)
                    break;
                continue; // the search goes on after the declined occurrence
            }
        }
        // The edit opens only at the first real replacement, so a run in which every occurrence is
        // declined records no edit.
        edit.Begin();
        // The line is rebuilt as the part before col, then the replacement, then the rest after
        // the match. For example, "mov ax" with "ax" at col 4 replaced by "bx" gives "mov bx".
        const std::string& old = entry.Document.Line(line);
        std::string changed;
        changed.reserve(old.size() + replacement.size());
        changed.append(old, 0, static_cast<std::size_t>(col));
        changed += replacement;
        changed.append(old, static_cast<std::size_t>(col) + text.size());
        entry.Document.SetLine(line, std::move(changed));
        ++replaced;
        // Replace, as opposed to replace-all, stops after the first replacement.
        if (!all)
            break;
        // The search resumes right after the inserted text, so a replacement that contains the
        // search text is not matched again.
        searcher.ContinueAt(line, col + static_cast<int>(replacement.size()), delta);
    }
    wait.reset();
    // The caret where the search stopped.
    const int last = std::max(entry.LineCount() - 1, 0);
    const int caretLine = std::clamp(searcher.StopLine(), 0, last);
    const int caretCol = std::clamp(searcher.StopCol(), 0, static_cast<int>(entry.Line(caretLine).size()));
    // The caret is set while the edit is still open, and only when something was replaced. The
    // edit is then closed here, before any message.
    if (edit.Opened()) {
        entry.CaretLine = caretLine;
        entry.CaretCol = caretCol;
        edit.End();
    }
    // Not found means nothing was replaced and nothing declined. A run where every occurrence was
    // declined shows no not-found message.
    if (replaced == 0 && declined == 0) {
        ShowInfo(uiText(srchtext::kReplaceFailedCaption), notFound(text), TInfoDialog::SearchFailed);
        toFront();
        return;
    }
    // Only replace-all reports the replaced and declined counts; a single replacement shows no
    // message.
    if (all)
        ShowInfo(uiText(srchtext::kReplaceCaption),
                 uiText(srchtext::kReplacedCount).arg(fromAnsi(text), QString::number(replaced), QString::number(declined)),
                 TInfoDialog::Info);
    toFront();
    // Removes any selection left from a confirmation question. The caret goes to the clamped stop
    // position whether or not anything was replaced.
    entry.SelectionActive = false;
    entry.CaretLine = caretLine;
    entry.CaretCol = caretCol;
    form_.ScrollCaretIntoView();
    form_.UpdateCaret();
    form_.PaintBox1->RepaintAll();
    form_.UpdateActionStates();
}

// Repeats whichever of Search or Replace last ran with an accepted dialog. Before either has run,
// it does nothing.
void TEditorSearch::SearchAgain()
{
    TEditDataEntry* entry = form_.Current();
    if (!entry)
        return;
    if (searchIsLast_)
        searchAgainAfterSearch(*entry);
    else if (replaceIsLast_)
        replaceAgain(*entry);
}

void TEditorSearch::searchAgainAfterSearch(TEditDataEntry& entry)
{
    const int options = SearchDialog->GetOptions();
    const std::string text = toAnsi(SearchDialog->GetSearchText());
    const int last = std::max(entry.LineCount() - 1, 0);
    TSearchRange range;
    if (options & searchopt::kForward) {
        range = {entry.CaretLine, entry.CaretCol + 1, last, static_cast<int>(entry.Line(last).size())};
    } else if (entry.CaretCol - 1 < 0 && entry.CaretLine > 0) {
        range = {0, 0, entry.CaretLine - 1, static_cast<int>(entry.Line(entry.CaretLine - 1).size())};
    } else {
        range = {0, 0, entry.CaretLine, std::max(entry.CaretCol - 1, 0)};
    }
    int line = 0, col = 0;
    bool found;
    {
        TWaitCursor wait;
        found = FindText(entry.Document, text, options, range, line, col);
    }
    showFound(entry, found, line, col, text);
}

// Unlike repeating a search, the range starts or ends exactly at the caret, so going forward can
// match an occurrence that starts at the caret.
void TEditorSearch::replaceAgain(TEditDataEntry& entry)
{
    const int options = ReplaceDialog->GetOptions();
    const std::string text = toAnsi(ReplaceDialog->GetSearchText());
    const std::string replacement = toAnsi(ReplaceDialog->GetReplaceText());
    const int last = std::max(entry.LineCount() - 1, 0);
    const TSearchRange range = options & searchopt::kForward
                                   ? TSearchRange{entry.CaretLine, entry.CaretCol, last,
                                                  static_cast<int>(entry.Line(last).size())}
                                   : TSearchRange{0, 0, entry.CaretLine, entry.CaretCol};
    int line = 0, col = 0;
    bool found;
    {
        TWaitCursor wait;
        found = FindText(entry.Document, text, options, range, line, col);
    }
    if (!found) {
        ShowInfo(uiText(srchtext::kReplaceFailedCaption), notFound(text), TInfoDialog::SearchFailed);
        toFront();
        return;
    }
    bool replace = true;
    // With confirmation the occurrence is selected and a Yes/No question is asked. No leaves the
    // text unchanged but still moves the caret to the occurrence.
    if (options & searchopt::kConfirm) {
        selectOccurrence(entry, line, col, static_cast<int>(text.size()));
        replace = AskYesNo(uiText(srchtext::kReplaceQuestion), uiText(srchtext::kReplaceQuestionCaption)) ==
                  TQueryDialog::kYes;
    }
    if (replace) {
        // Each repeated replacement is its own ukReplace edit, which closes when the transaction
        // leaves this scope.
        TEditTransaction edit(entry.Document, ukReplace);
        std::string changed = entry.Line(line);
        changed.replace(static_cast<std::size_t>(col), text.size(), replacement);
        entry.Document.SetLine(line, std::move(changed));
        entry.CaretLine = line;
        entry.CaretCol = col;
    }
    // Whether replaced or not, the caret ends at the start of the occurrence with no selection.
    toFront();
    entry.SelectionActive = false;
    entry.CaretLine = line;
    entry.CaretCol = col;
    form_.ScrollCaretIntoView();
    form_.UpdateCaret();
    form_.PaintBox1->RepaintAll();
    form_.UpdateActionStates();
}

// The spin box shows the caret line counted from 1. Its maximum is at least that value, so
// setValue is not clamped down. The chosen line is made 0-based, clamped to the existing lines,
// and the caret goes to its column 0.
void TEditorSearch::GoToLine()
{
    TEditDataEntry* entry = form_.Current();
    if (!entry)
        return;
    const int value = std::max(entry->CaretLine + 1, 1);
    FindLineDialog->SpinEdit1->setMaximum(std::max(entry->LineCount(), value));
    FindLineDialog->SpinEdit1->setValue(value);
    if (FindLineDialog->exec() == QDialog::Accepted) {
        const int line = std::clamp(FindLineDialog->SpinEdit1->value() - 1, 0, std::max(entry->LineCount() - 1, 0));
        entry->SelectionActive = false;
        entry->CaretLine = line;
        entry->CaretCol = 0;
        form_.ScrollCaretIntoView();
        form_.UpdateCaret();
        form_.PaintBox1->RepaintAll();
    }
    toFront();
}

// ---------------------------------------------------------------------------------------------
// The editor window's operations

void TCodeEditForm::Search() { search_->Search(); }
// The window's operations only forward to search_, which holds the state of which operation
// SearchAgain repeats.
void TCodeEditForm::Replace() { search_->Replace(); }
void TCodeEditForm::SearchAgain() { search_->SearchAgain(); }
void TCodeEditForm::GoToLine() { search_->GoToLine(); }
bool TCodeEditForm::CanSearchAgain() const { return search_->CanSearchAgain(); }
