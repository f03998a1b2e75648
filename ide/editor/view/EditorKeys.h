// The keys the editor's text area handles itself (EditorPaintBoxInput.cpp, the bookmark and number
// format entries of CodeEditorPopup.cpp), as the keyboard reference of the program help lists them.
// The commands with shortcuts in the command table are not repeated here.
#pragma once

#include "EditorTexts.h"

// How the keys of a row are read: any one of them, or the range from the first to the second.
enum class TKeyJoin { Either, Range };

struct TEditorKeyRow {
    const char* keys[4]; // Qt key sequence texts; unused ones nullptr (a range has two)
    TKeyJoin join;
    const char* action; // edtext
};

inline constexpr TEditorKeyRow kEditorKeys[] = {
    {{"Left", "Right"}, TKeyJoin::Either, edtext::kKeyCharacter},
    {{"Ctrl+Left", "Ctrl+Right"}, TKeyJoin::Either, edtext::kKeyWord},
    {{"Up", "Down"}, TKeyJoin::Either, edtext::kKeyLine},
    {{"Ctrl+Up", "Ctrl+Down"}, TKeyJoin::Either, edtext::kKeyScroll},
    {{"PgUp", "PgDown"}, TKeyJoin::Either, edtext::kKeyPage},
    {{"Ctrl+PgUp", "Ctrl+PgDown"}, TKeyJoin::Either, edtext::kKeyWindowEdge},
    {{"Home", "End"}, TKeyJoin::Either, edtext::kKeyLineEdge},
    {{"Ctrl+Home", "Ctrl+End"}, TKeyJoin::Either, edtext::kKeyTextEdge},
    {{"Shift+Left", "Shift+Up", "Shift+Ctrl+End"}, TKeyJoin::Either, edtext::kKeySelect},
    {{"Tab", "Shift+Tab"}, TKeyJoin::Either, edtext::kKeyTab},
    {{"Ctrl+Tab", "Ctrl+Shift+Tab"}, TKeyJoin::Either, edtext::kKeyNextFile},
    {{"Ins"}, TKeyJoin::Either, edtext::kKeyInsertMode},
    {{"Del"}, TKeyJoin::Either, edtext::kKeyDeleteRight},
    {{"Backspace"}, TKeyJoin::Either, edtext::kKeyDeleteLeft},
    {{"Ctrl+Backspace"}, TKeyJoin::Either, edtext::kKeyDeleteWord},
    {{"Ctrl+Y"}, TKeyJoin::Either, edtext::kKeyDeleteLine},
    {{"Return"}, TKeyJoin::Either, edtext::kKeyNewLine},
    {{"Ctrl+Ins"}, TKeyJoin::Either, edtext::kKeyCopy},
    {{"Shift+Ins"}, TKeyJoin::Either, edtext::kKeyPaste},
    {{"Ctrl+Del"}, TKeyJoin::Either, edtext::kKeyCut},
    {{"Shift+Del"}, TKeyJoin::Either, edtext::kKeyDeleteSelection},
    {{"Ctrl+Space"}, TKeyJoin::Either, edtext::kKeyComplete},
    {{"Ctrl+0", "Ctrl+9"}, TKeyJoin::Range, edtext::kKeyGoBookmark},
    {{"Ctrl+Shift+0", "Ctrl+Shift+9"}, TKeyJoin::Range, edtext::kKeySetBookmark},
    {{edtext::kNumberFormatKeys[0], edtext::kNumberFormatKeys[1], edtext::kNumberFormatKeys[2], edtext::kNumberFormatKeys[3]},
     TKeyJoin::Either, edtext::kKeyNumberFormat},
};
