// The undo stack.
#include "UndoContainer.h"

#include <new>

#include "EditorTexts.h"
#include "UiText.h"

QString undoStepName(TUndoKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(edtext::kUndoStepNames) ? uiText(edtext::kUndoStepNames[index]) : QString();
}

TUndoStack::TUndoStack(TUndoLimit limit) : limit_(std::move(limit)) {}

TUndoStack::~TUndoStack() { Clear(); }

QString TUndoStack::StepName() const { return head_ ? undoStepName(head_->Kind) : QString(); }

QString TUndoStack::Caption() const { return uiText(edtext::kUndo) + StepName(); }

bool TUndoStack::Push(const std::string& text, int line, bool linked, TUndoKind kind, TUndoOperation operation,
                      bool mayMerge)
{
    // A run of typing or of character deletions on one line is one step: the head keeps the text
    // from before the run.
    const bool merges = mayMerge && head_ && head_->Kind == kind && head_->Operation == operation && operation == opChanged &&
                        (kind == ukInput || kind == ukDeleteChar) && head_->Line == line;
    if (!merges) {
        try {
            auto step = std::make_unique<TUndoStep>();
            step->Text = operation == opInserted ? std::string() : text;
            step->Line = line;
            step->Operation = operation;
            step->Kind = kind;
            step->Linked = linked;
            step->Next = std::move(head_);
            head_ = std::move(step);
        } catch (const std::bad_alloc&) {
            // The edit goes on without its history; later edits record steps again.
            Clear();
            return false;
        }
        if (!linked)
            ++groupCount_;
        if (limit_ && groupCount_ > limit_())
            TrimOldest();
    }
    return true;
}

void TUndoStack::Pop()
{
    if (!head_)
        return;
    if (!head_->Linked)
        --groupCount_;
    std::unique_ptr<TUndoStep> next = std::move(head_->Next);
    head_ = std::move(next);
}

void TUndoStack::Clear()
{
    // Iteratively, so that a long history does not recurse through the chain's destructors.
    while (head_)
        head_ = std::move(head_->Next);
    groupCount_ = 0;
}

void TUndoStack::TrimOldest()
{
    // The base of the second-oldest group: the unlinked step nearest the oldest end, the oldest
    // step itself not counted.
    TUndoStep* cut = nullptr;
    for (TUndoStep* s = head_.get(); s && s->Next; s = s->Next.get())
        if (!s->Linked)
            cut = s;
    if (!cut) {
        Clear();
        return;
    }
    std::unique_ptr<TUndoStep> rest = std::move(cut->Next);
    while (rest)
        rest = std::move(rest->Next);
    --groupCount_;
}
