// The MCS-51 back-end: settings, the variant from the processor file, labels, word lists, dialog.
#pragma once

#include "BackendInterface.h"
#include "Mcs51Processor.h"

// Assembles for the variant set by setupOptions; highlighting uses its own settings from
// hiliteSetup.
class TMcs51Backend : public TBackend {
public:
    const char* family() const override { return "8051"; }
    std::string versionText() const override;
    const char* syntaxHelpName() const override { return "TGT_51.SHP"; }
    const char* syntaxRuleName() const override { return "TGT_51.SHR"; }

    void setupOptions(std::string_view options) override;
    std::string setupError(int32_t language) const override { return problem_.message(language); }
    void listProcessors(TStringList& names, TStringList& descriptions) const override;
    void fillCommandList(TStringList& list) const override;
    void fillPredefLabels(TStringList& list) const override;
    void assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass) override;
    std::string errorText(int32_t code, int32_t language) const override;

    void hiliteSetup(std::string_view options) override { hilite_.parse(options); }
    std::string hiliteCommands() const override;
    std::string hiliteBranchCommands() const override { return std::string(); }
    std::string hiliteRegisters() const override;
    std::string hiliteConditions() const override { return std::string(); }
    std::string hilitePseudoCommands() const override { return " BIT "; }

    void configure(std::string& options, THostApplication* app, int32_t language) override;

private:
    // Set only by setupOptions and used for assembling, labels and the dialog's starting values.
    TMcs51Settings assembly_;
    // Set only by hiliteSetup, so highlighting can follow other options than assembling.
    TMcs51Settings hilite_;
    // Rebuilt by each setupOptions from the file and problem_.
    TMcs51Processor processor_;
    // The processor check's result; setupError turns it into text.
    TProcessorProblem problem_;
};
