// Caret movement over the text: word boundaries and tab stops.
#pragma once

class TEditDocument;

// The separators of the word steps: blank, punctuation and brackets.
bool IsWordSeparator(char c);

// Ctrl+Right and Ctrl+Left: the caret's new position (line, column) after a word step.
void WordRight(const TEditDocument& document, int& line, int& col);
void WordLeft(const TEditDocument& document, int& line, int& col);
// The next tab stop after col on line (col -1: the indentation of a new line). fixedTabs and
// tabLength are the settings FixedTabs and TabLength.
int NextTabStop(const TEditDocument& document, int col, int line, bool fixedTabs, int tabLength);
int PreviousTabStop(const TEditDocument& document, int col, int line, bool fixedTabs, int tabLength);
