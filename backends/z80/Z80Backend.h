// The Z80 / HD64180 / Z80180 back-end: settings, command list, labels, word lists, dialog.
#pragma once

#include "BackendInterface.h"
#include "Z80Settings.h"

// Holds two separate sets of settings: one for the command list, labels, assembling and the
// dialog, and one only for the highlighting word lists.
class TZ80Backend : public TBackend {
public:
    const char* family() const override { return "Z80"; }
    std::string versionText() const override;
    const char* syntaxHelpName() const override { return "TGT_Z80.SHP"; }
    const char* syntaxRuleName() const override { return "TGT_Z80.SHR"; }

    void setupOptions(std::string_view options) override;
    void listProcessors(TStringList& names, TStringList& descriptions) const override;
    void fillCommandList(TStringList& list) const override;
    void fillPredefLabels(TStringList& list) const override;
    void assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass) override;
    std::string errorText(int32_t code, int32_t language) const override;

    void hiliteSetup(std::string_view options) override;
    std::string hiliteCommands() const override;
    std::string hiliteBranchCommands() const override;
    std::string hiliteRegisters() const override;
    std::string hiliteConditions() const override;
    std::string hilitePseudoCommands() const override { return std::string(); }

    void configure(std::string& options, THostApplication* app, int32_t language) override;

    // Returns the assembly settings, the ones set by setupOptions and configure, not the
    // highlighting ones.
    const TZ80Settings& settings() const { return assembly_; }

private:
    TZ80Settings assembly_;
    // The fields are set in declaration order: Z80CPU, extended syntax on, undocumented
    // instructions off, no I/O labels. These stay in use until hiliteSetup parses an options
    // string.
    TZ80Settings hilite_{TZ80Type::Z80CPU, true, false, 0};
};
