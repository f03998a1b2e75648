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

void PARSER_GETSETUPMESSAGE(std::string& text, int32_t language) { theParser().setupMessage(text, language); }

int32_t PARSER_GETRESULTLINES(TStringList& lines) { return theParser().resultLines(lines) ? 1 : 0; }

void PARSER_ENUMFAMILIES(TStringList& files, TStringList& families, THostApplication* app)
{
    theParser().enumFamilies(files, families, app);
}

void PARSER_ENUMPROCESSORS(const std::string& backendFile, TStringList& names, TStringList& descriptions,
                           THostApplication* app)
{
    theParser().enumProcessors(backendFile, names, descriptions, app);
}

void PARSER_CONFIGURE(std::string& engineOptions, std::string& backendFile, std::string& backendOptions,
                      THostApplication* app, int32_t language)
{
    theParser().configure(engineOptions, backendFile, backendOptions, app, language);
}

void PARSER_PREPARESYNTAXHILITE(const std::string& engineOptions, const std::string&, const std::string& backendFile,
                                const std::string& backendOptions, THostApplication* app)
{
    theParser().prepareSyntaxHilite(engineOptions, backendFile, backendOptions, app);
}

void PARSER_GETHILITESTRING(std::string& codes, const std::string& line, uint8_t symbolCheck)
{
    theParser().hiliteString(codes, line, symbolCheck != 0);
}

void PARSER_SYMBOLTRACK(const std::string& newLine, const std::string& oldLine)
{
    theParser().symbolTrack(newLine, oldLine);
}

int32_t PARSER_SYMBOLTRACKCLEAR()
{
    theParser().symbolTrackClear();
    return 0;
}

void PARSER_SYMBOLTRACKADD(const TStringList& lines) { theParser().symbolTrackAdd(lines); }

void PARSER_SYMBOLTRACKADDFILE(const std::string& file) { theParser().symbolTrackAddFile(file); }

int32_t PARSER_SYMBOLTRACKFILLFITS(const std::string& prefix, TStringList& list)
{
    return theParser().symbolTrackFillFits(prefix, list);
}

void PARSER_GETINFORMATIONTEXT(std::string& text, THostApplication* app) { theParser().informationText(text, app); }

void PARSER_SYNTAXHELP(std::string& text, const std::string& line) { theParser().syntaxHelp(text, line); }

void PARSER_FILLSYNTAXHELP(TStringList& list) { theParser().fillSyntaxHelp(list, nullptr); }
