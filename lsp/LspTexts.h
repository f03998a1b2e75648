// Every text orbil-lsp shows its client: diagnostics, error answers and log lines (English).
#pragma once

#include <cstdio>
#include <string>

namespace lsptext {

// A text of the table with its values filled in.
template <typename... Args> std::string format(const char* pattern, Args... args)
{
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

inline constexpr const char* kParseError = "the message is not valid JSON";
inline constexpr const char* kInvalidRequest = "not a JSON-RPC 2.0 request or notification";
inline constexpr const char* kMethodNotFound = "unknown method '%s'";
inline constexpr const char* kInvalidParams = "invalid parameters of '%s': %s";
inline constexpr const char* kCancelled = "request cancelled";
inline constexpr const char* kInternalError = "'%s' failed: %s";
inline constexpr const char* kNotInitialized = "the server is not initialized";
inline constexpr const char* kShutDown = "the server is shutting down";
inline constexpr const char* kAlreadyInitialized = "the server is already initialized";
inline constexpr const char* kDamagedHeader = "a message without a valid Content-Length header was skipped";
inline constexpr const char* kUnknownDocument = "'%s' changed, but it is not open";
inline constexpr const char* kUnknownCpu = "unknown CPU '%s'; known: z80, hd64180, z80180, 8051, avr, 8048";
inline constexpr const char* kBackendFailed = "cannot load the back-end %s: %s";
inline constexpr const char* kMacroLine = "(macro line %d)";
inline constexpr const char* kEcho = "echo: %s";
inline constexpr const char* kUnreadable = "cannot read %s";
inline constexpr const char* kNotOpen = "'%s' is not open";
// Hovers: a label's value after the last check, a macro, where they are defined.
inline constexpr const char* kHoverLabel = "%s = %d (%s)";
inline constexpr const char* kHoverMacro = "macro %s";
inline constexpr const char* kDefinedAt = "defined in %s, line %d";
// The details of completion items and document symbols.
inline constexpr const char* kKindInstruction = "instruction";
inline constexpr const char* kKindDirective = "directive";
inline constexpr const char* kKindRegister = "register";
inline constexpr const char* kKindCondition = "condition";
inline constexpr const char* kKindOperator = "operator";
inline constexpr const char* kKindPredefined = "predefined symbol";
inline constexpr const char* kKindLabel = "label";
inline constexpr const char* kKindSymbol = "symbol";
inline constexpr const char* kKindMacro = "macro";
} // namespace lsptext
