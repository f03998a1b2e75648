// The undo and redo history of one document, recorded as it listens: the first line change of an
// edit becomes the base step of a group, every further one a linked step, all of the edit's kind.
// Undo and Redo revert the newest group of one stack inside an edit of the group's kind, and that
// edit records the inverse steps into the other stack. A new edit empties the redo stack.
#pragma once

#include <QString>

#include "EditDocument.h"
#include "UndoContainer.h"

class TUndoManager : public TDocumentListener {
public:
    explicit TUndoManager(TEditDocument& document, TUndoStack::TUndoLimit limit = {});
    ~TUndoManager() override;
    TUndoManager(const TUndoManager&) = delete;
    TUndoManager& operator=(const TUndoManager&) = delete;

    bool CanUndo() const { return !undo_.IsEmpty(); }
    bool CanRedo() const { return !redo_.IsEmpty(); }
    // "&Rückgängig" and the name of the newest group.
    QString Caption() const { return undo_.Caption(); }
    // The kind of the newest group (ukInput when there is none).
    TUndoKind UndoKind() const { return undo_.IsEmpty() ? ukInput : undo_.Head()->Kind; }
    TUndoKind RedoKind() const { return redo_.IsEmpty() ? ukInput : redo_.Head()->Kind; }
    const TUndoStack& UndoSteps() const { return undo_; }
    const TUndoStack& RedoSteps() const { return redo_; }

    // Reverts the newest group; the line of its base step, -1 when there was nothing to revert.
    int Undo();
    int Redo();
    void Clear();
    // Whether memory ran out while recording since the last call (the history was then dropped and
    // the rest of that edit went unrecorded).
    bool TakeFailure();

    void EditStarted(TUndoKind kind) override;
    void LineChanged(int line, const std::string& oldText) override;
    void LineInserted(int line) override;
    void LineDeleted(int line, const std::string& oldText) override;
    void EditFinished(const TEditSummary& summary) override;
    void Reset() override;

private:
    int revertGroup(TUndoStack& from, TUndoStack& into);
    void apply(const TUndoStep& step);
    void record(const std::string& text, int line, TUndoOperation operation);

    TEditDocument& document_;
    TUndoStack undo_;
    TUndoStack redo_;
    TUndoStack* target_ = &undo_;
    bool replaying_ = false;  // reverting a group: no merging, redo stays
    TUndoKind replayKind_ = ukInput;
    bool groupStarted_ = false;
    bool skipEdit_ = false;   // memory ran out during this edit
    bool failed_ = false;
};
