// The editor's search, replace, repetition and go-to-line operations on the current tab, with the
// three dialogs they show (created with the editor window, kept until the program ends) and which
// operation Weitersuchen repeats.
#pragma once

#include <string>

#include "TextSearch.h"

class TCodeEditForm;
class TEditDataEntry;
class TFindLineDialog;
class TReplaceDialog;
class TSearchDialog;
class TSearchOptionsDialog;

class TEditorSearch {
public:
    explicit TEditorSearch(TCodeEditForm& form);
    ~TEditorSearch();
    TEditorSearch(const TEditorSearch&) = delete;
    TEditorSearch& operator=(const TEditorSearch&) = delete;

    // Each does nothing without an open file.
    void Search();
    void Replace();
    void SearchAgain();
    void GoToLine();

    bool SearchIsLast() const { return searchIsLast_; }
    bool ReplaceIsLast() const { return replaceIsLast_; }
    bool CanSearchAgain() const { return searchIsLast_ || replaceIsLast_; }

    TSearchDialog* SearchDialog;
    TReplaceDialog* ReplaceDialog;
    TFindLineDialog* FindLineDialog;

private:
    // The proposed search text and the options for a selection (or none); the saved options.
    int prepare(TSearchOptionsDialog& dialog, TEditDataEntry& entry);
    // Caret on the occurrence (not selected), or the message of a failed search.
    void showFound(TEditDataEntry& entry, bool found, int line, int col, const std::string& text);
    // Replaces the occurrences of one dialog run (all of them or the first) as one undo group.
    void replaceOccurrences(TEditDataEntry& entry, bool all);
    void searchAgainAfterSearch(TEditDataEntry& entry);
    void replaceAgain(TEditDataEntry& entry);
    void selectOccurrence(TEditDataEntry& entry, int line, int col, int length);
    void toFront();

    TCodeEditForm& form_;
    bool searchIsLast_ = false;
    bool replaceIsLast_ = false;
};
