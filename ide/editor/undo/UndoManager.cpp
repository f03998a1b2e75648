// The undo and redo history of one document.
#include "UndoManager.h"

TUndoManager::TUndoManager(TEditDocument& document, TUndoStack::TUndoLimit limit)
    : document_(document), undo_(limit), redo_(limit)
{
    document_.AddListener(this);
}

TUndoManager::~TUndoManager() { document_.RemoveListener(this); }

void TUndoManager::Clear()
{
    undo_.Clear();
    redo_.Clear();
}

bool TUndoManager::TakeFailure()
{
    const bool failed = failed_;
    failed_ = false;
    return failed;
}

int TUndoManager::Undo() { return revertGroup(undo_, redo_); }

int TUndoManager::Redo() { return revertGroup(redo_, undo_); }

// The linked steps from the newest on, then the base. The edit stays a replay until the outermost
// edit ends, so that the empty line it may add belongs to the inverse group too.
int TUndoManager::revertGroup(TUndoStack& from, TUndoStack& into)
{
    if (from.IsEmpty())
        return -1;
    const TUndoKind kind = from.Head()->Kind;
    TEditTransaction edit(document_, kind);
    replaying_ = true;
    replayKind_ = kind;
    target_ = &into;
    groupStarted_ = false;
    skipEdit_ = false;
    while (!from.IsEmpty() && from.Head()->Linked) {
        apply(*from.Head());
        from.Pop();
    }
    int baseLine = -1;
    if (!from.IsEmpty()) {
        baseLine = from.Head()->Line;
        apply(*from.Head());
        from.Pop();
    }
    return baseLine;
}

// A step of an older state than the stack shows (a trimmed or dropped history) is skipped where
// its line no longer exists.
void TUndoManager::apply(const TUndoStep& step)
{
    switch (step.Operation) {
    case opInserted:
        if (step.Line < document_.LineCount())
            document_.DeleteLine(step.Line);
        break;
    case opDeleted:
        if (step.Line <= document_.LineCount())
            document_.InsertLine(step.Line, step.Text);
        break;
    case opChanged:
        if (step.Line < document_.LineCount())
            document_.SetLine(step.Line, step.Text);
        break;
    }
}

void TUndoManager::record(const std::string& text, int line, TUndoOperation operation)
{
    if (!document_.EditUndoable() || skipEdit_)
        return;
    if (!replaying_ && !groupStarted_)
        redo_.Clear();
    const TUndoKind kind = replaying_ ? replayKind_ : document_.EditKind();
    if (!target_->Push(text, line, groupStarted_, kind, operation, !replaying_)) {
        failed_ = true;
        skipEdit_ = true;
        return;
    }
    groupStarted_ = true;
}

void TUndoManager::EditStarted(TUndoKind)
{
    groupStarted_ = false;
    skipEdit_ = false;
}

void TUndoManager::LineChanged(int line, const std::string& oldText) { record(oldText, line, opChanged); }

void TUndoManager::LineInserted(int line) { record(std::string(), line, opInserted); }

void TUndoManager::LineDeleted(int line, const std::string& oldText) { record(oldText, line, opDeleted); }

void TUndoManager::EditFinished(const TEditSummary&)
{
    replaying_ = false;
    target_ = &undo_;
    groupStarted_ = false;
}

// Loading a text starts a new history.
void TUndoManager::Reset() { Clear(); }
