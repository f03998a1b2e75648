// What orbil-lsp prints on its command line (English): the usage, the version and the complaints
// about arguments. What it tells its client over the protocol is in LspTexts.h.
#pragma once

namespace lspmaintext {

inline constexpr const char* kUsage = R"(Usage: orbil-lsp [options]

The language server of Orbil. An editor starts it and speaks the Language
Server Protocol (LSP 3.17) with it over standard input and standard output.
It checks the assembler sources the editor has open with the engine and the
back-ends of orbil-asm, publishes their errors and warnings as diagnostics, and
answers completion, hover, definition, references, document symbols and
semantic tokens from the last check.

Settings come from the project file (.APJ) in the workspace folder and from
the client's initializationOptions, whose keys win: cpu, backend,
backendOptions, engineOptions, includePaths, mainFile. Without either the
server checks each file by itself for the Z80.
Exit status: 0 after shutdown and exit, 1 when the input ends without
shutdown, 2 for a bad command line.

Options:
  --stdio               talk over standard input and output (always so;
                        accepted because clients pass it)
  --version             the version of orbil-lsp
  -h, --help            this text
)";
inline constexpr const char* kVersion = "orbil-lsp %s\n";
inline constexpr const char* kUnknownOption = "unknown option %s (see --help)";
inline constexpr const char* kUnexpectedArgument = "unexpected argument %s (see --help)";
inline constexpr const char* kScratchFolder = "cannot create a scratch folder in %s: %s";

} // namespace lspmaintext
