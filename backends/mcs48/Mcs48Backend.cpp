// MCS-48 back-end.
#include "Mcs48Backend.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "BackendFrame.h"
#include "DialogLibrary.h"
#include "Mcs48Assembler.h"

using namespace backend;

// Created on the first call and shared by every later caller; C++ makes this first initialization
// thread-safe.
TBackend& theBackend()
{
    static TMcs48Backend instance;
    return instance;
}

namespace {

// Texts for the letters of Mcs48Assembler.h, German first. One literal is split after \xDF because
// a following hex digit such as "e" would otherwise join the escape.
constexpr TErrorLetterText kMcs48Letters[] = {
    {'H', "Sprungziel mu\xDF in der gleichen 256 Byte-Seite liegen",
     "Branch destination must be in the same 256-bytes page"},
    {'I', "Das Sprungziel liegt au\xDF" "erhalb des Adressbereichs des Prozessors",
     "Branch destination is out of processor's address range"},
    {'J', "Diese Anweisung ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar",
     "This instruction is not available in the selected processor"},
};

} // namespace

std::string TMcs48Backend::versionText() const
{
    return "MCS48 assembler DLL v1.02 - Copyright (c) the Orbil developers";
}

void TMcs48Backend::fillCommandList(TStringList& list) const
{
    for (const TMcs48Instruction& i : mcs48Instructions())
        list.add(i.mnemonic);
    for (const char* name : mcs48RegisterNames())
        list.add(name);
}

void TMcs48Backend::assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass)
{
    const auto instructions = mcs48Instructions();
    // command is 1-based, so 1 is the first table row. 0 and numbers past the table, register
    // names included, give kSyntax.
    if (command < 1 || command > static_cast<int32_t>(instructions.size()))
        fail(letter::kSyntax);
    // Assembly uses assembly_, never the hilite_ settings.
    result = mcs48Assemble(assembly_, instructions[static_cast<std::size_t>(command - 1)], operands, pass);
}

std::string TMcs48Backend::errorText(int32_t code, int32_t language) const
{
    return errorLetterText(code, language, kMcs48Letters, std::size(kMcs48Letters));
}

// The mnemonics of every type first, then the groups that only some types have.
std::string TMcs48Backend::hiliteCommands() const
{
    // The distinct listed masks in first-seen order; this table yields kAll, kNot8021, kFull and
    // k8022.
    std::vector<TMcs48Types> groups;
    for (const TMcs48Instruction& i : mcs48Instructions())
        if (std::find(groups.begin(), groups.end(), i.listed) == groups.end())
            groups.push_back(i.listed);
    // stable_sort keeps table order among groups of equal width. Widest first puts kAll (5 types)
    // before kNot8021 (4), kFull (3) and k8022 (1).
    std::stable_sort(groups.begin(), groups.end(), [](TMcs48Types a, TMcs48Types b) {
        return std::popcount(a) > std::popcount(b); // the widest group first
    });
    std::string list;
    // Only groups that contain the selected type are written, so the 8021 gets only the kAll
    // group.
    for (const TMcs48Types group : groups)
        if (group & typeBit(hilite_.type))
            for (const TMcs48Instruction& i : mcs48Instructions())
                if (i.listed == group)
                    appendWord(list, i.mnemonic);
    return list;
}

std::string TMcs48Backend::hiliteRegisters() const
{
    std::string list;
    for (const char* r : {"A", "C", "R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "P1", "P2", "P4", "P5", "P6",
                          "P7", "TCNT", "CNT", "T"})
        appendWord(list, r);
    const TMcs48Type type = hilite_.type;
    if (type != TMcs48Type::T8021)
        for (const char* r : {"I", "TCNTI"})
            appendWord(list, r);
    if (type == TMcs48Type::T8022)
        for (const char* r : {"AN0", "AN1"})
            appendWord(list, r);
    if (type == TMcs48Type::T8021 || type == TMcs48Type::T8022)
        appendWord(list, "P0");
    else
        for (const char* r : {"BUS", "F0", "F1", "CLK", "PSW", "MB0", "MB1", "RB0", "RB1"})
            appendWord(list, r);
    return list;
}

void TMcs48Backend::configure(std::string& options, THostApplication* app, int32_t language)
{
    const auto dialog = dialogFunction<TMcs48Dialog>(kMcs48DialogEntry);
    TMcs48Settings chosen = assembly_;
    // assembly_ changes only when the dialog exists and is accepted. The edit works on a copy, and
    // app is used only when a dialog was found.
    if (!dialog || !dialog(chosen, options, app->parentWindow(), language))
        return;
    assembly_ = chosen;
    // The host's option text is rebuilt from the accepted settings.
    options = assembly_.optionString();
}
