// The MCS-48 back-end: settings, command list, word lists, dialog.
#pragma once

#include "BackendInterface.h"
#include "Mcs48Settings.h"

// Keeps two settings apart. assembly_, set by setupOptions, serves assemble and configure;
// hilite_, set by hiliteSetup, serves the word lists. Colouring can therefore follow another
// processor than assembly.
class TMcs48Backend : public TBackend {
public:
    const char* family() const override { return "8048"; }
    std::string versionText() const override;
    const char* syntaxHelpName() const override { return "TGT_48.SHP"; }
    const char* syntaxRuleName() const override { return "TGT_48.SHR"; }

    void setupOptions(std::string_view options) override { assembly_.parse(options); }
    // Names and descriptions are added in pairs in kMcs48Types order, so position i in both lists
    // is one type.
    void listProcessors(TStringList& names, TStringList& descriptions) const override
    {
        for (const TMcs48TypeName& type : kMcs48Types) {
            names.add(type.name);
            descriptions.add(type.description);
        }
    }
    void fillCommandList(TStringList& list) const override;
    // The family has no predefined labels; the branch, condition and pseudo-command word lists are
    // empty too.
    void fillPredefLabels(TStringList&) const override {}
    void assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass) override;
    std::string errorText(int32_t code, int32_t language) const override;

    void hiliteSetup(std::string_view options) override { hilite_.parse(options); }
    std::string hiliteCommands() const override;
    std::string hiliteBranchCommands() const override { return std::string(); }
    std::string hiliteRegisters() const override;
    std::string hiliteConditions() const override { return std::string(); }
    std::string hilitePseudoCommands() const override { return std::string(); }

    void configure(std::string& options, THostApplication* app, int32_t language) override;

private:
    TMcs48Settings assembly_;
    TMcs48Settings hilite_;
};
