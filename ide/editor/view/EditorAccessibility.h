// The editor's text area for screen readers and desktop test tools: its text, caret and selection
// through Qt's accessible text interfaces, answered from the text model (not from pixels), and
// text changes through the editable text interface with their undo steps.
#pragma once

#include <QString>

class TEditDataEntry;

// Offsets count characters of the whole text, lines joined by one "\n".
int textOffset(const TEditDataEntry& entry, int line, int col);
void positionOfOffset(const TEditDataEntry& entry, int offset, int& line, int& col);
int caretOffset(const TEditDataEntry& entry);

// Installs the factory that gives every editor text area its accessible interface (once).
void installEditorAccessibility();
