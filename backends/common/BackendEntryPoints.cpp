// The exported entry points every back-end library shares; each forwards to theBackend().
#include "BackendExports.h"
#include "BackendFrame.h"
#include "BackendInterface.h"

// Each entry point forwards to the one theBackend() object. Text results replace the out
// parameter's contents rather than appending to them.
ASM_EXPORT int32_t ASM_GETNEEDEDPARSERVERSION() { return theBackend().neededParserVersion(); }
ASM_EXPORT void ASM_FAMILY(std::string& family) { family = theBackend().family(); }
ASM_EXPORT void ASM_SETUPOPTIONS(const std::string& options) { theBackend().setupOptions(options); }
ASM_EXPORT void ASM_GETSETUPERROR(std::string& text, int32_t language) { text = theBackend().setupError(language); }
// Both lists are emptied first, so listProcessors always adds to empty lists.
ASM_EXPORT void ASM_ENUMPROCESSORS(TStringList& names, TStringList& descriptions)
{
    names.clear();
    descriptions.clear();
    theBackend().listProcessors(names, descriptions);
}
ASM_EXPORT void ASM_PREPARE() {}
// This must come before any assembling, because evaluate fails with code 0 while no callback is
// set.
ASM_EXPORT void ASM_SETUPEVALFUNCTION(TEvalFunction eval) { backend::setEvaluator(eval); }
ASM_EXPORT void ASM_FILLCOMMANDLIST(TStringList& list) { theBackend().fillCommandList(list); }
ASM_EXPORT void ASM_FILLPREDEFLABELS(TStringList& list) { theBackend().fillPredefLabels(list); }

// The back-end writes the code into result and reports an instruction error by throwing
// AssemblerError.
ASM_EXPORT void ASM_ASSEMBLE(std::string& result, int32_t command, const TStringList& operands, uint8_t pass)
{
    theBackend().assemble(result, command, operands, pass);
}

ASM_EXPORT void ASM_GETERRORTEXT(std::string& text, int32_t language, int32_t code)
{
    text = theBackend().errorText(code, language);
}

// Without a host, or with a host that has no GUI, configure is never called and options stays
// unchanged.
ASM_EXPORT void ASM_CONFIGURE(std::string& options, THostApplication* app, int32_t language)
{
    if (app && app->hasGui())
        theBackend().configure(options, app, language);
}

ASM_EXPORT void ASM_HILITE_SETUP(const std::string& options) { theBackend().hiliteSetup(options); }
ASM_EXPORT void ASM_HILITE_COMMANDS(std::string& text) { text = theBackend().hiliteCommands(); }
ASM_EXPORT void ASM_HILITE_BRANCHCOMMANDS(std::string& text) { text = theBackend().hiliteBranchCommands(); }
ASM_EXPORT void ASM_HILITE_REGISTERS(std::string& text) { text = theBackend().hiliteRegisters(); }
ASM_EXPORT void ASM_HILITE_CONDITIONS(std::string& text) { text = theBackend().hiliteConditions(); }
ASM_EXPORT void ASM_HILITE_PSEUDOCOMMANDS(std::string& text) { text = theBackend().hilitePseudoCommands(); }
ASM_EXPORT void ASM_GETVERSIONTEXT(std::string& text) { text = theBackend().versionText(); }
ASM_EXPORT void ASM_GETSYNTAXHELPNAME(std::string& text) { text = theBackend().syntaxHelpName(); }
ASM_EXPORT void ASM_GETSYNTAXRULENAME(std::string& text) { text = theBackend().syntaxRuleName(); }
