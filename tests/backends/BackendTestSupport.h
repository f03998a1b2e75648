// Calling a back-end library the way the engine does: its exported entry points, with the engine's
// own expression evaluator as the evaluation callback.
#pragma once

#include <string>

#include "AssemblerError.h"
#include "BackendEntryPoints.h"
#include "ExpressionEvaluator.h"
#include "StringList.h"


// Assembles one source line ("LD A,(IX+5)") with the back-end at a given address: the line goes
// through the engine's line splitter, operands through the engine's evaluator. Labels can be
// defined for the expressions.
class TBackendHarness {
public:
    TBackendHarness();
    ~TBackendHarness();

    // Options string for ASM_SETUPOPTIONS; the command list is read again.
    void setOptions(const std::string& options);
    void defineLabel(const std::string& name, int32_t value);
    // Hex text, "LD..." for a label definition, or "error X" for error letter X; engine errors
    // come back as "engine N".
    std::string assemble(const std::string& line, int32_t address = 0, uint8_t pass = 2);
    int32_t commandNumber(const std::string& mnemonic) const;

private:
    static int32_t evaluate(const std::string& text);
    static TBackendHarness* current_;

    TParserSymbolChars chars_;
    TLabelTab labels_;
    TMacroStack macros_;
    TParameterFile parameterFile_;
    TLineSplitter splitter_;
    TExpressionEvaluator eval_;
    TStringList commands_;
};
