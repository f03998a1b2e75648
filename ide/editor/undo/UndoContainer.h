// The undo history of one open file: whole-line steps, joined into groups that one undo reverts.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "EditDocument.h"

enum TUndoOperation : uint8_t { opInserted = 0, opDeleted = 1, opChanged = 2 };

struct TUndoStep {
    std::string Text; // the line before the operation (Windows-1252); empty for opInserted
    int Line = 0;
    TUndoOperation Operation = opChanged;
    TUndoKind Kind = ukInput;
    bool Linked = false; // same group as the next older step
    std::unique_ptr<TUndoStep> Next;
};

class TUndoStack {
public:
    // The setting UndoSteps, read at every push.
    using TUndoLimit = std::function<int()>;

    explicit TUndoStack(TUndoLimit limit = {});
    ~TUndoStack();
    TUndoStack(const TUndoStack&) = delete;
    TUndoStack& operator=(const TUndoStack&) = delete;

    // A run of typing or of character deletions on one line joins the head step when mayMerge.
    // False when memory ran out: the stack is then empty.
    bool Push(const std::string& text, int line, bool linked, TUndoKind kind, TUndoOperation operation,
              bool mayMerge = true);
    void Pop();
    const TUndoStep* Head() const { return head_.get(); }
    // ": Eingabe" and so on, or empty when the stack is empty.
    QString StepName() const;
    // "&Rückgängig" followed by the step name.
    QString Caption() const;
    void Clear();
    bool IsEmpty() const { return !head_; }
    int GroupCount() const { return groupCount_; }
    void TrimOldest();

private:
    std::unique_ptr<TUndoStep> head_;
    int groupCount_ = 0;
    TUndoLimit limit_;
};

// The name of a step kind.
QString undoStepName(TUndoKind kind);
