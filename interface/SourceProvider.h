// Source text a host holds in memory (unsaved editor text), offered to the engine in place of the
// files on disk.
#pragma once

#include <string>

class TSourceProvider {
public:
    virtual ~TSourceProvider() = default;
    // The Windows-1252 text the host holds for the file of that absolute path, or nullptr to read
    // the disk. The engine asks with absolute, lexically normalised names (no ".", no "..", no
    // repeated "/"); the host compares names after the same normalisation. A provided name counts
    // as an existing file even when the disk has none. Each name is asked for as the source writes
    // it (unquoted names are upper-cased) and, when the disk has the file under another letter
    // case, under the disk's name too: a host that holds files the disk lacks matches names without
    // regard to letter case where it wants the disk's leniency.
    // The engine asks on the thread of PARSER_ASSEMBLE and only during that call; a returned text
    // must stay alive and unchanged until PARSER_ASSEMBLE returns (the engine reads it in place).
    // Sources and include files (INCLUDE, CAT) are asked for; INCLUDEBINARY and PARAMETERFILE
    // files are always read from the disk.
    virtual const std::string* sourceText(const std::string& fullName) const = 0;
};
