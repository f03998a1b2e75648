// MCS-51 back-end.
#include "Mcs51Backend.h"

#include "BackendFrame.h"
#include "Mcs51Assembler.h"
#include "DialogLibrary.h"

using namespace backend;

// A function-local static, built on first call and shared by every later call.
TBackend& theBackend()
{
    static TMcs51Backend instance;
    return instance;
}

namespace {

// Texts for the back-end's own letters H to O, each in German and English; errorText passes the
// requested language and this table to errorLetterText.
constexpr TErrorLetterText kMcs51Letters[] = {
    {'H', "Sprungziel nicht erreichbar (Offset zu gro\xDF)", "Branch destination address unreachable"},
    {'I', "Sprungziel mu\xDF in der gleichen 2K-Seite liegen", "Branch destination must be in the same 2K page"},
    {'J', "Dieses SFR ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar",
     "This SFR is not available in the selected processor"},
    {'K', "Dieses SFR ist nicht Bit-adressierbar", "This SFR ist not bit addressable"},
    {'L', "Dritter Parameter erwartet", "Third parameter expected"},
    {'M', "MOV A,ACC ist keine g\xFCltige Anweisung", "MOV A,ACC is not a valid instruction"},
    {'N', "Diese Anweisung ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar",
     "This instruction is not available in the selected processor"},
    {'O', "RAM/SFR-Adresse ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar",
     "RAM or SFR address is not available in the selected processor"},
};

// Section of the processor file that lists the variants; the options dialog reads the same section
// name.
constexpr const char* kListSection = "PROCTYPES";

// The processor file of the program directory, read once.
const TIniFile& processorFile() { return mcs51ProcessorFile().contents(); }

} // namespace

std::string TMcs51Backend::versionText() const
{
    return "MCS51 assembler DLL v1.03 - Copyright (c) the Orbil developers";
}

const TProcessorFile& mcs51ProcessorFile()
{
    // The file object is built once, on first use.
    static const TProcessorFile file("TGT_51.PRC");
    return file;
}

// The order matters: the settings are parsed first, then the chosen type is checked against the
// file, and the check's result is handed to mcs51Processor when building the variant.
void TMcs51Backend::setupOptions(std::string_view options)
{
    assembly_.parse(options);
    problem_ = TProcessorProblem::check(mcs51ProcessorFile(), assembly_.procType, kListSection);
    processor_ = mcs51Processor(processorFile(), assembly_.procType, problem_);
}

void TMcs51Backend::listProcessors(TStringList& names, TStringList& descriptions) const
{
    for (const auto& [name, text] : processorFile().entries(kListSection)) {
        names.add(name);
        descriptions.add(text);
    }
}

void TMcs51Backend::fillCommandList(TStringList& list) const
{
    for (const TMcs51Instruction& i : mcs51Instructions())
        list.add(i.mnemonic);
    for (const char* name : mcs51RegisterNames())
        list.add(name);
}

void TMcs51Backend::fillPredefLabels(TStringList& list) const
{
    for (const auto& [name, value] : mcs51Labels(processorFile(), assembly_))
        list.add(name + "=" + value);
}

void TMcs51Backend::assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass)
{
    const auto instructions = mcs51Instructions();
    // Command numbers start at 1 and index mcs51Instructions; 0 or anything above 45 fails with
    // the syntax letter.
    if (command < 1 || command > static_cast<int32_t>(instructions.size()))
        fail(letter::kSyntax);
    result = mcs51Assemble(processor_, instructions[static_cast<std::size_t>(command - 1)], operands, pass);
}

std::string TMcs51Backend::errorText(int32_t code, int32_t language) const
{
    return errorLetterText(code, language, kMcs51Letters, std::size(kMcs51Letters));
}

std::string TMcs51Backend::hiliteCommands() const
{
    std::string list;
    // BIT is left out here and reported by hilitePseudoCommands instead.
    for (const TMcs51Instruction& i : mcs51Instructions())
        if (std::string_view(i.mnemonic) != "BIT")
            appendWord(list, i.mnemonic);
    return list;
}

std::string TMcs51Backend::hiliteRegisters() const
{
    std::string list;
    // Unlike the command-list register names, B is included; the SFR and bit names come from
    // "<type>_SFR" and "<type>_BIT" sections and depend on hilite_, not assembly_.
    for (const char* r : {"A", "C", "AB", "DPTR", "B", "R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "PC"})
        appendWord(list, r);
    const TIniFile& file = processorFile();
    if (hilite_.sfrReserved)
        for (const auto& entry : file.entries(hilite_.procType + "_SFR"))
            appendWord(list, entry.first);
    if (hilite_.bitReserved)
        for (const auto& entry : file.entries(hilite_.procType + "_BIT"))
            appendWord(list, entry.first);
    return list;
}

void TMcs51Backend::configure(std::string& options, THostApplication* app, int32_t language)
{
    const auto dialog = dialogFunction<TMcs51Dialog>(kMcs51DialogEntry);
    TMcs51Settings chosen = assembly_;
    // A missing dialog entry or a cancelled dialog returns early and leaves options as it was.
    if (!dialog || !dialog(chosen, options, processorFile(), app->parentWindow(), language))
        return;
    // The chosen settings are applied through the options string, which also checks the processor
    // file again; options then gets the string written back from the parsed settings.
    setupOptions(chosen.optionString());
    options = assembly_.optionString();
}
