// AVR back-end, with the entry points only it has: word width 2 and the further label list.
#include "AvrBackend.h"

#include "Ansi.h"
#include "AvrAssembler.h"
#include "BackendExports.h"
#include "BackendFrame.h"
#include "DialogLibrary.h"

using namespace backend;

// One instance, created on first use; ASM_HILITE_LABELS also reaches the back-end through it.
TBackend& theBackend()
{
    static TAvrBackend instance;
    return instance;
}

// Program addresses count 16-bit words, as in the encoder.
ASM_EXPORT int32_t ASM_WORDWIDTH() { return 2; }
ASM_EXPORT void ASM_HILITE_LABELS(std::string& text)
{
    // The cast holds because theBackend returns the TAvrBackend instance above.
    text = static_cast<TAvrBackend&>(theBackend()).hiliteLabels();
}

namespace {

// Texts for this back-end's own error letters H to R, German then English, matching the avrletter
// constants.
constexpr TErrorLetterText kAvrLetters[] = {
    {'H', "I/O-Adresse beim gew\xE4hlten Prozessor nicht implementiert/reserved",
     "I/O address not implemented or reserved in selected processor"},
    {'I', "Diese Anweisung ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar",
     "This instruction is not available in the selected processor"},
    {'J', "Registernummer mu\xDF zwischen 0 und 31 liegen", "Register index must be in the range from 0 and 31"},
    {'K', "Registernummer mu\xDF zwischen 16 und 31 liegen", "Register index must be in the range from 16 and 31"},
    {'L', "Registernummer mu\xDF 24, 26, 28 oder 30 sein", "Register index must be 24, 26, 28 or 30"},
    {'M', "Registernummer mu\xDF zwischen 16 und 23 liegen", "Register index must be in the range from 16 and 23"},
    {'N', "Sprungziel liegt au\xDF" "erhalb des ROM-Bereichs des gew\xE4hlten Prozessors",
     "Branch destination out of selected processor's ROM address range"},
    {'O', "Sprungziel liegt au\xDF" "erhalb der Reichweite", "Branch destination not reachable"},
    {'P', "Das Ergebnis des Befehls ist undefiniert", "Result of operation is undefined"},
    {'Q', "Registernummer mu\xDF f\xFCr Word-Operationen gerade sein ({0,2,4,...,30})",
     "Register index must be even for word operations ({0,2,4,...,30})"},
    {'R', "Erzeugter Code au\xDF" "erhalb des ROMs (Speicher voll)",
     "Code generated out of selected processor's ROM address range (memory full)"},
};

// Section of the processor file that lists the devices. It is used both to check the chosen type
// and to fill the processor list.
constexpr const char* kListSection = "DEVICES";

const TIniFile& processorFile() { return avrProcessorFile().contents(); }

} // namespace

std::string TAvrBackend::versionText() const
{
    return "Atmel AVR assembler DLL v1.00 - Copyright (c) the Orbil developers";
}

const TProcessorFile& avrProcessorFile()
{
    // Loaded once, on first call, and shared by setup, the lists and the dialog.
    static const TProcessorFile file("TGT_AVR.PRC");
    return file;
}

void TAvrBackend::setupOptions(std::string_view options)
{
    assembly_.parse(options);
    // The problem found for the processor type is passed on to avrDevice, so it must be computed
    // first.
    problem_ = TProcessorProblem::check(avrProcessorFile(), assembly_.procType, kListSection);
    device_ = avrDevice(processorFile(), assembly_.procType, problem_);
}

void TAvrBackend::listProcessors(TStringList& names, TStringList& descriptions) const
{
    // Names and descriptions are appended in step, so entry i of one matches entry i of the other.
    for (const auto& [name, text] : processorFile().entries(kListSection)) {
        names.add(name);
        descriptions.add(text);
    }
}

void TAvrBackend::fillCommandList(TStringList& list) const
{
    // Mnemonics go in command-number order, so position i is command i + 1.
    for (const TAvrInstruction& i : avrInstructions())
        list.add(i.mnemonic);
}

void TAvrBackend::fillPredefLabels(TStringList& list) const
{
    // Each label is added as name=value.
    for (const auto& [name, value] : avrLabels(processorFile(), assembly_))
        list.add(name + "=" + value);
}

void TAvrBackend::assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass)
{
    // Rejected before indexing the instruction table and the device's levels.
    if (command < 1 || command > kAvrCommandCount)
        fail(letter::kSyntax);
    result = avrAssemble(device_, command, operands, pass);
}

std::string TAvrBackend::errorText(int32_t code, int32_t language) const
{
    return errorLetterText(code, language, kAvrLetters, std::size(kAvrLetters));
}

std::string TAvrBackend::hiliteCommands() const
{
    std::string list;
    for (const TAvrInstruction& i : avrInstructions()) {
        // Rows not flagged as branches go here; flagged rows go to hiliteBranchCommands.
        if (!i.branch)
            appendWord(list, i.mnemonic);
        if (std::string_view(i.mnemonic) == "EOR")
            appendWord(list, "ESPM"); // coloured too: the extended SPM of the larger devices
    }
    return list;
}

std::string TAvrBackend::hiliteBranchCommands() const
{
    std::string list;
    for (const TAvrInstruction& i : avrInstructions())
        if (i.branch)
            appendWord(list, i.mnemonic);
    return list;
}

std::string TAvrBackend::hiliteRegisters() const
{
    std::string list;
    for (int r = 0; r < 32; ++r)
        appendWord(list, std::string(1, 'R').append(std::to_string(r)));
    for (const char* r : {"X", "Y", "Z", "XH", "XL", "YH", "YL", "ZH", "ZL"})
        appendWord(list, r);
    const TIniFile& file = processorFile();
    // Uses the highlighting settings, not the assembly ones, so colouring can follow a different
    // processor type than encoding.
    if (hilite_.predefIO)
        for (const auto& entry : file.entries(avrIoLabelSection(file, hilite_.procType)))
            appendWord(list, ansi::upper(entry.first));
    if (hilite_.predefBitIO)
        for (const auto& entry : file.entries(avrIoBitLabelSection(file, hilite_.procType)))
            appendWord(list, ansi::upper(entry.first));
    return list;
}

std::string TAvrBackend::hiliteLabels() const
{
    // Starts with a space and ends each label with one, so every label is framed by spaces, e.g. "
    // A B ".
    std::string list = " ";
    if (hilite_.predefIO) {
        const TIniFile& file = processorFile();
        for (const auto& entry : file.entries(avrOtherLabelSection(file, hilite_.procType))) {
            list += ansi::upper(entry.first);
            list.push_back(' ');
        }
    }
    return list;
}

// The flag letters are space-framed like the label list; the result is empty when predefined flags
// are off.
std::string TAvrBackend::hiliteConditions() const { return hilite_.predefFlags ? " C Z N V S H T I " : ""; }

void TAvrBackend::configure(std::string& options, THostApplication* app, int32_t language)
{
    const auto dialog = dialogFunction<TAvrDialog>(kAvrDialogEntry);
    // Works on a copy, so a missing dialog or a cancel leaves the settings untouched.
    TAvrSettings chosen = assembly_;
    if (!dialog || !dialog(chosen, options, processorFile(), app->parentWindow(), language))
        return;
    // The chosen settings go through setupOptions, and options receives the string rebuilt from
    // assembly_.
    setupOptions(chosen.optionString());
    options = assembly_.optionString();
}
