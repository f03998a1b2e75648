// Z80 back-end.
#include "Z80Backend.h"

#include "BackendFrame.h"
#include "Z80Assembler.h"
#include "DialogLibrary.h"
#include "Z80IoRegisters.h"

using namespace backend;

// The back-end is a function-local static. It is built on the first call, and every later call
// returns that same object.
TBackend& theBackend()
{
    static TZ80Backend instance;
    return instance;
}

namespace {

// These are the error letters of this back-end, with German and English text. They match
// z80letter::kUnreachable and z80letter::kThirdParameterExpected, and errorText passes this table
// to errorLetterText.
constexpr TErrorLetterText kZ80Letters[] = {
    {'H', "Sprungziel nicht erreichbar (Offset zu gro\xDF)", "Branch destination address unreachable"},
    {'I', "Dritter Parameter erwartet", "Third parameter expected"},
};

} // namespace

std::string TZ80Backend::versionText() const
{
    return "Z80 assembler DLL v1.03 - Copyright (c) the Orbil developers";
}

// parse applies the keys and then correct(), so the settings used for assembling never combine a
// type with an option that type lacks.
void TZ80Backend::setupOptions(std::string_view options) { assembly_.parse(options); }

void TZ80Backend::listProcessors(TStringList& names, TStringList& descriptions) const
{
    // Processors are listed in kZ80Types order, which is TZ80Type order, so a processor's position
    // in the list equals its type value.
    for (const TZ80TypeName& type : kZ80Types) {
        names.add(type.name);
        descriptions.add(type.description);
    }
}

void TZ80Backend::fillCommandList(TStringList& list) const
{
    // Mnemonics come first, so command n (counted from 1) is mnemonics[n - 1]. The register and
    // condition names follow and get numbers above the mnemonic count, which assemble rejects.
    for (const TZ80Instruction* i : z80Mnemonics(assembly_))
        list.add(i->mnemonic);
    for (const char* name : z80RegisterNames(assembly_))
        list.add(name);
}

void TZ80Backend::fillPredefLabels(TStringList& list) const
{
    // A plain Z80, or PREDEFIO 0, gets no labels. Otherwise the base steps by 64, so PREDEFIO 3
    // gives base 128 (80h) and a label such as "CNTLA0=128", written in decimal.
    if (!assembly_.isZ180() || assembly_.predefIO == 0)
        return;
    const int base = (assembly_.predefIO - 1) * 64;
    for (const TZ80IoRegister& r : z180CommonIoRegisters())
        list.add(std::string(r.name) + "=" + std::to_string(base + r.offset));
    // The HD64180 gets only the common registers; the Z80180 gets its own extra registers as well.
    if (assembly_.type == TZ80Type::Z80180)
        for (const TZ80IoRegister& r : z80180IoRegisters())
            list.add(std::string(r.name) + "=" + std::to_string(base + r.offset));
}

void TZ80Backend::assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass)
{
    const auto mnemonics = z80Mnemonics(assembly_);
    if (command < 1 || command > static_cast<int32_t>(mnemonics.size()))
        fail(letter::kSyntax); // register and condition names, or no such number
    // The span is the same one fillCommandList walked, so the numbers match only while assembly_
    // stays the same between the two calls.
    result = z80Assemble(assembly_, *mnemonics[static_cast<std::size_t>(command - 1)], operands, pass);
}

std::string TZ80Backend::errorText(int32_t code, int32_t language) const
{
    return errorLetterText(code, language, kZ80Letters, std::size(kZ80Letters));
}

void TZ80Backend::hiliteSetup(std::string_view options) { hilite_.parse(options); }

// The word lists use hilite_, which hiliteSetup sets, not assembly_. Each mnemonic goes either to
// this list or to hiliteBranchCommands, depending on its branch flag.
std::string TZ80Backend::hiliteCommands() const
{
    std::string list;
    for (const TZ80Instruction* i : z80Mnemonics(hilite_))
        if (!i->branch)
            appendWord(list, i->mnemonic);
    return list;
}

std::string TZ80Backend::hiliteBranchCommands() const
{
    std::string list;
    for (const TZ80Instruction* i : z80Mnemonics(hilite_))
        if (i->branch)
            appendWord(list, i->mnemonic);
    return list;
}

std::string TZ80Backend::hiliteRegisters() const
{
    std::string list;
    // These names are always listed. The IX/IY halves are added only with undocumented
    // instructions, and F is added with undocumented instructions or on any Z180 type.
    for (const char* r : {"A", "B", "C", "D", "E", "H", "L", "BC", "DE", "HL", "AF", "SP", "IX", "IY", "I", "R"})
        appendWord(list, r);
    if (hilite_.undocInstr)
        for (const char* r : {"IXH", "IXL", "IYH", "IYL"})
            appendWord(list, r);
    if (hilite_.undocInstr || hilite_.isZ180())
        appendWord(list, "F");
    // I/O register names are highlighted under the same conditions under which fillPredefLabels
    // defines them as labels.
    if (hilite_.isZ180() && hilite_.predefIO > 0) {
        for (const TZ80IoRegister& r : z180CommonIoRegisters())
            appendWord(list, r.name);
        if (hilite_.type == TZ80Type::Z80180)
            for (const TZ80IoRegister& r : z80180IoRegisters())
                appendWord(list, r.name);
    }
    return list;
}

std::string TZ80Backend::hiliteConditions() const { return " NZ Z NC C PO PE P M "; }

void TZ80Backend::configure(std::string& options, THostApplication* app, int32_t language)
{
    // The dialog is looked up by its entry name and works on a copy. If the dialog is missing or
    // cancelled, both assembly_ and options stay as they were; on OK the options string is
    // rewritten from the chosen settings.
    const auto dialog = dialogFunction<TZ80Dialog>(kZ80DialogEntry);
    TZ80Settings chosen = assembly_;
    if (!dialog || !dialog(chosen, options, app->parentWindow(), language))
        return;
    assembly_ = chosen;
    options = assembly_.optionString();
}
