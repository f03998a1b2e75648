// Entry points of a CPU back-end library (TGT_*.so), looked up by these names.
#pragma once

#include <cstdint>
#include <string>

#include "HostApplication.h"
#include "StringList.h"

#define ASM_EXPORT extern "C" __attribute__((visibility("default")))

// The engine's interface version; a back-end needing more cannot be used.
constexpr int32_t kParserInterfaceVersion = 2;

// Evaluates one operand expression with the engine's labels and operators. Failures are engine
// exceptions that pass through the back-end untouched.
using TEvalFunction = int32_t (*)(const std::string& expression);

using TAsmSetupOptions = void (*)(const std::string& options);
using TAsmPrepare = void (*)();
using TAsmSetupEvalFunction = void (*)(TEvalFunction eval);
// Encodes one instruction into hex text (two upper-case digits per byte), or "LD" + hex value to
// define the line's label; errors throw AssemblerError.
using TAsmAssemble = void (*)(std::string& result, int32_t command, const TStringList& operands, uint8_t pass);
using TAsmGetNeededParserVersion = int32_t (*)();
using TAsmGetErrorText = void (*)(std::string& text, int32_t language, int32_t code);
using TAsmFillCommandList = void (*)(TStringList& list);
using TAsmFillPredefLabels = void (*)(TStringList& list);
using TAsmConfigure = void (*)(std::string& options, THostApplication* app, int32_t language);
using TAsmFamily = void (*)(std::string& family);
using TAsmWordWidth = int32_t (*)();
using TAsmTextQuery = void (*)(std::string& text);
// Optional: what keeps the back-end from describing the processor chosen by the last
// ASM_SETUPOPTIONS (its processor file is missing or damaged, or does not list that processor);
// empty when nothing does. Language 1 = German.
using TAsmGetSetupError = void (*)(std::string& text, int32_t language);
// Optional: the processor types the back-end knows, as PROCTYPE takes them, with a description each.
using TAsmEnumProcessors = void (*)(TStringList& names, TStringList& descriptions);
