// Assembles a source text through the exported engine functions in a temporary folder.
#pragma once

#include <string>
#include <vector>

#include "ParserExports.h"
#include "TestSupport.h"

struct TRunResult {
    int32_t setupResult = 0;
    int32_t result = 0;
    TASMSpecialInfo info;
    std::string err; // .ERR with the folder replaced by $DIR
    std::string bin;
    std::vector<std::string> errLines() const
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t pos; (pos = err.find("\r\n", start)) != std::string::npos; start = pos + 2)
            lines.push_back(err.substr(start, pos - start));
        return lines;
    }
};

inline TRunResult runSource(const std::string& source, const std::string& engineOptions = "",
                            const std::string& backend = "TGT_TEST.so", TASMSpecialInfo info = {})
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), source);
    TTestHost host;
    TRunResult r;
    // Options not named keep their value from run to run: start from all off.
    const std::string allOff = "LABELMODE=0;LISTING=0;LISTINGMACROS=0;LABELTAB=0;WARNINGS=0;INTELHEX=0;EXTENDEDSYMBOLS=0;";
    r.setupResult = PARSER_SETUP(allOff + engineOptions, "", backend, "", &host);
    r.info = info;
    r.result = PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &r.info);
    std::string err = readFile(dir.file("main.ERR"));
    for (std::size_t pos; (pos = err.find(dir.path())) != std::string::npos;)
        err.replace(pos, dir.path().size(), "$DIR");
    r.err = err;
    r.bin = readFile(dir.file("main.BIN"));
    return r;
}
