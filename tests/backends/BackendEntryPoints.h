// The exported entry points of a back-end library, for tests that link it directly.
#pragma once

#include <cstdint>
#include <string>

#include "BackendExports.h"
#include "HostApplication.h"
#include "StringList.h"

extern "C" {
int32_t ASM_GETNEEDEDPARSERVERSION();
void ASM_FAMILY(std::string& family);
void ASM_SETUPOPTIONS(const std::string& options);
// The back-end keeps this function and calls it to evaluate operand expressions. The harness
// passes the engine's evaluator here.
void ASM_SETUPEVALFUNCTION(TEvalFunction eval);
void ASM_FILLCOMMANDLIST(TStringList& list);
void ASM_FILLPREDEFLABELS(TStringList& list);
// command is the 1-based position of the mnemonic in the list from ASM_FILLCOMMANDLIST. pass is 1
// or 2, and rejected lines come back as a thrown AssemblerError.
void ASM_ASSEMBLE(std::string& result, int32_t command, const TStringList& operands, uint8_t pass);
void ASM_GETERRORTEXT(std::string& text, int32_t language, int32_t code);
void ASM_HILITE_SETUP(const std::string& options);
void ASM_HILITE_COMMANDS(std::string& text);
void ASM_HILITE_BRANCHCOMMANDS(std::string& text);
void ASM_HILITE_REGISTERS(std::string& text);
void ASM_HILITE_CONDITIONS(std::string& text);
void ASM_HILITE_PSEUDOCOMMANDS(std::string& text);
void ASM_GETVERSIONTEXT(std::string& text);
void ASM_GETSYNTAXHELPNAME(std::string& text);
void ASM_GETSYNTAXRULENAME(std::string& text);
// options is read and then rewritten in place with the choices made in the dialog.
void ASM_CONFIGURE(std::string& options, THostApplication* app, int32_t language);
}
