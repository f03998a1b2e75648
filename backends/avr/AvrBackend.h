// The AVR back-end: settings, the device from the processor file, labels, word lists, dialog.
#pragma once

#include "AvrDevice.h"
#include "BackendInterface.h"

// Keeps two separate settings. assembly_, set by setupOptions and configure, decides the device
// used for encoding. hilite_, set by hiliteSetup, drives only the highlighting word lists.
class TAvrBackend : public TBackend {
public:
    const char* family() const override { return "Atmel AVR"; }
    int32_t neededParserVersion() const override { return 2; }
    std::string versionText() const override;
    const char* syntaxHelpName() const override { return "TGT_AVR.SHP"; }
    const char* syntaxRuleName() const override { return "TGT_AVR.SHR"; }

    void setupOptions(std::string_view options) override;
    // Reports the problem recorded by the last setupOptions.
    std::string setupError(int32_t language) const override { return problem_.message(language); }
    void listProcessors(TStringList& names, TStringList& descriptions) const override;
    void fillCommandList(TStringList& list) const override;
    void fillPredefLabels(TStringList& list) const override;
    void assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass) override;
    std::string errorText(int32_t code, int32_t language) const override;

    void hiliteSetup(std::string_view options) override { hilite_.parse(options); }
    std::string hiliteCommands() const override;
    std::string hiliteBranchCommands() const override;
    std::string hiliteRegisters() const override;
    std::string hiliteConditions() const override;
    std::string hilitePseudoCommands() const override { return std::string(); }
    // Further predefined labels of the device (only this back-end has this list).
    std::string hiliteLabels() const;

    void configure(std::string& options, THostApplication* app, int32_t language) override;

private:
    // Parsed by setupOptions; it yields device_ and problem_.
    TAvrSettings assembly_;
    TAvrSettings hilite_;
    // Rebuilt on each setupOptions; assemble encodes against it.
    TAvrDevice device_;
    TProcessorProblem problem_;
};
