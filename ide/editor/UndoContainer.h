// The undo history of one open file: whole-line steps, joined into groups that one undo reverts.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum TUndoOperation : uint8_t { opInserted = 0, opDeleted = 1, opChanged = 2 };

enum TUndoKind : uint8_t {
    ukInput = 0,
    ukDeleteChar = 1,
    ukInsert = 2,
    ukDelete = 3,
    ukIndent = 4,
    ukUnindent = 5,
    ukReplace = 6,
    ukAnsiToOem = 7,
    ukOemToAnsi = 8,
};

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
    // Tells the undo action its caption and whether it is enabled, after every change.
    using TActionUpdate = std::function<void(const QString& caption, bool enabled)>;
    // The setting UndoSteps, read at every push.
    using TUndoLimit = std::function<int()>;

    TUndoStack(TActionUpdate update = {}, TUndoLimit limit = {});
    ~TUndoStack();
    TUndoStack(const TUndoStack&) = delete;
    TUndoStack& operator=(const TUndoStack&) = delete;

    void Push(const std::string& text, int line, bool linked, TUndoKind kind, TUndoOperation operation);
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
    // Tells the undo action about this stack (when its file becomes the current one).
    void UpdateAction() const;

private:
    std::unique_ptr<TUndoStep> head_;
    int groupCount_ = 0;
    TActionUpdate update_;
    TUndoLimit limit_;
};

// The name of a step kind.
QString undoStepName(TUndoKind kind);
