// The exported PARSER_* functions: each forwards to the one engine object.
#include "ParserExports.h"

#include "ParserMain.h"

int32_t PARSER_SETUP(const std::string& engineOptions, const std::string& searchPath, const std::string& backendFile,
                     const std::string& backendOptions, THostApplication* app)
{
    return theParser().setup(engineOptions, searchPath, backendFile, backendOptions, app);
}

void PARSER_CLEAR() { theParser().clear(); }

void PARSER_GETERRORTEXT(std::string& text, int32_t language, int32_t number)
{
    theParser().errorText(text, language, number);
}

int32_t PARSER_ASSEMBLE(const std::string& mainFile, THostApplication* app, int32_t language, TASMSpecialInfo* info)
{
    TASMSpecialInfo scratch;
    return theParser().assemble(mainFile, app, language, info ? *info : scratch);
}

void PARSER_ENUMFAMILIES(TStringList& files, TStringList& families, THostApplication* app)
{
    theParser().enumFamilies(files, families, app);
}
