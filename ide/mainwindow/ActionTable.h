// Every command of the program: one row per action with its caption, hint, shortcut, tool bar, icon,
// and whether an assembly run disables it. Menus and tool bars only point at these actions.
#pragma once

#include <cstddef>

namespace action {

struct TActionRow {
    const char* name;
    const char* caption;
    const char* hint;      // "" = none
    const char* shortcut;  // Qt key sequence text, "" = none
    const char* toolBar;   // "Datei", "Bearbeiten", "Suchen", "Assembler", "Hilfe"; "" = none
    bool disabledDuringRun; // one of the actions disabled while an assembly runs
    const char* icon;      // resource name under :/icons/ without ".svg"
};

// In the order of the described action table.
extern const TActionRow kActions[];
extern const std::size_t kActionCount;

// The tool bars in their fixed layout order, with their buttons in order.
struct TToolBarRow {
    const char* name;       // caption, also the bar's object name suffix
    const char* settingKey; // key of section ToolBars
    const char* buttons[10];
};
extern const TToolBarRow kToolBars[5];

const TActionRow* find(const char* name);

} // namespace action
