// Caret movement over the text: word boundaries and tab stops.
#pragma once

class TEditDataEntry;

// Ctrl+Right and Ctrl+Left: the caret's new position (line, column) after a word step.
void WordRight(const TEditDataEntry& entry, int& line, int& col);
void WordLeft(const TEditDataEntry& entry, int& line, int& col);
// The next tab stop after col on line (col -1: the indentation of a new line). fixedTabs and
// tabLength are the settings FixedTabs and TabLength.
int NextTabStop(const TEditDataEntry& entry, int col, int line, bool fixedTabs, int tabLength);
int PreviousTabStop(const TEditDataEntry& entry, int col, int line, bool fixedTabs, int tabLength);
// Word characters of double clicks and symbol lookups: 0-9, A-Z, _ and a-z.
bool isIdentifierChar(char c);
