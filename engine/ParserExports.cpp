// The exported PARSER_* functions: each forwards to the one engine object. No exception leaves
// them: what the engine or a back-end throws ends the call with the result ParserExports.h names.
#include "ParserExports.h"

#include <utility>

#include "HiliteClasses.h"
#include "ParserExceptions.h"
#include "ParserMain.h"

namespace {

// Runs the work of an export; anything it throws ends the call through the fallback instead.
template <typename Work, typename Fallback> auto shielded(Work work, Fallback fallback) noexcept
{
    try {
        // The function is noexcept, so a fallback that threw would end the program; both lambdas
        // must return the same type for the auto return to deduce.
        return work();
    } catch (...) {
        return fallback();
    }
}

// Fallback for exports that have nothing to reset.
void noFurtherEffect() {}

// The text of the internal error in place of an answer that could not be given.
void internalErrorText(std::string& text, int32_t language)
{
    try {
        // Building the error text may itself throw, e.g. on allocation; clear() cannot, so the
        // caller then gets an empty text.
        text = errorText(errnum::kInternal, language);
    } catch (...) {
        text.clear();
    }
}

} // namespace

int32_t PARSER_SETUP(const std::string& engineOptions, const std::string& searchPath, const std::string& backendFile,
                     const std::string& backendOptions, THostApplication* app)
{
    // Any exception during setup is reported as a failed setup.
    return shielded([&] { return theParser().setup(engineOptions, searchPath, backendFile, backendOptions, app); },
                    [] { return setupresult::kFailed; });
}

void PARSER_CLEAR()
{
    shielded([] { theParser().clear(); }, noFurtherEffect);
}

void PARSER_GETERRORTEXT(std::string& text, int32_t language, int32_t number)
{
    shielded([&] { theParser().errorText(text, language, number); }, [&] { internalErrorText(text, language); });
}

int32_t PARSER_ASSEMBLE(const std::string& mainFile, THostApplication* app, int32_t language, TASMSpecialInfo* info)
{
    return shielded(
        [&] {
            // A caller passing no info still gets an assembly run; the engine writes into a
            // scratch record that is then discarded.
            TASMSpecialInfo scratch;
            return theParser().assemble(mainFile, app, language, info ? *info : scratch);
        },
        [] { return assembleresult::kFailed; });
}

void PARSER_GETSETUPMESSAGE(std::string& text, int32_t language)
{
    shielded([&] { theParser().setupMessage(text, language); }, [&] { internalErrorText(text, language); });
}

int32_t PARSER_GETRESULTLINES(TStringList& lines)
{
    // The engine's bool becomes 1 or 0; after a failure the lines are cleared so no partial result
    // is returned.
    return shielded([&] { return theParser().resultLines(lines) ? 1 : 0; },
                    [&] {
                        lines.clear();
                        return 0;
                    });
}

void PARSER_GETRUNFILES(TStringList& inputs, TStringList& outputs)
{
    shielded([&] { theParser().runFiles(inputs, outputs); },
             [&] {
                 inputs.clear();
                 outputs.clear();
             });
}

void PARSER_ENUMFAMILIES(TStringList& files, TStringList& families, THostApplication* app)
{
    shielded([&] { theParser().enumFamilies(files, families, app); },
             [&] {
                 files.clear();
                 families.clear();
             });
}

void PARSER_ENUMPROCESSORS(const std::string& backendFile, TStringList& names, TStringList& descriptions,
                           THostApplication* app)
{
    shielded([&] { theParser().enumProcessors(backendFile, names, descriptions, app); },
             [&] {
                 names.clear();
                 descriptions.clear();
             });
}

void PARSER_CONFIGURE(std::string& engineOptions, std::string& backendFile, std::string& backendOptions,
                      THostApplication* app, int32_t language)
{
    // The dialog works on copies, so that a failure leaves the caller's strings as they were.
    shielded(
        [&] {
            std::string engine = engineOptions, backend = backendFile, options = backendOptions;
            theParser().configure(engine, backend, options, app, language);
            // The moves run only after configure returns normally, so the three strings are
            // replaced together.
            engineOptions = std::move(engine);
            backendFile = std::move(backend);
            backendOptions = std::move(options);
        },
        noFurtherEffect);
}

// The second parameter is accepted for the call's signature but not used.
void PARSER_PREPARESYNTAXHILITE(const std::string& engineOptions, const std::string&, const std::string& backendFile,
                                const std::string& backendOptions, THostApplication* app)
{
    shielded([&] { theParser().prepareSyntaxHilite(engineOptions, backendFile, backendOptions, app); }, noFurtherEffect);
}

void PARSER_GETHILITESTRING(std::string& codes, const std::string& line, uint8_t symbolCheck)
{
    shielded([&] { theParser().hiliteString(codes, line, symbolCheck != 0); },
             [&] {
                 try {
                     // The fallback colours the whole line plain, one code per character; if even
                     // that allocation fails the codes are left empty.
                     codes.assign(line.size(), static_cast<char>(hilite::kPlain));
                 } catch (...) {
                     codes.clear();
                 }
             });
}

void PARSER_SYMBOLTRACK(const std::string& newLine, const std::string& oldLine)
{
    shielded([&] { theParser().symbolTrack(newLine, oldLine); }, noFurtherEffect);
}

int32_t PARSER_SYMBOLTRACKCLEAR()
{
    shielded([] { theParser().symbolTrackClear(); }, noFurtherEffect);
    // Returns 0 whether or not the clear succeeded.
    return 0;
}

void PARSER_SYMBOLTRACKADD(const TStringList& lines)
{
    shielded([&] { theParser().symbolTrackAdd(lines); }, noFurtherEffect);
}

void PARSER_SYMBOLTRACKADDFILE(const std::string& file)
{
    shielded([&] { theParser().symbolTrackAddFile(file); }, noFurtherEffect);
}

int32_t PARSER_SYMBOLTRACKFILLFITS(const std::string& prefix, TStringList& list)
{
    return shielded([&] { return theParser().symbolTrackFillFits(prefix, list); }, [] { return 0; });
}

void PARSER_GETINFORMATIONTEXT(std::string& text, THostApplication* app)
{
    shielded([&] { theParser().informationText(text, app); }, [&] { text.clear(); });
}

void PARSER_SYNTAXHELP(std::string& text, const std::string& line)
{
    shielded([&] { theParser().syntaxHelp(text, line); }, [&] { text.clear(); });
}

void PARSER_FILLSYNTAXHELP(TStringList& list)
{
    // No host application is passed, so the engine help is looked up in the directory
    // programDirectory gives for a null host.
    shielded([&] { theParser().fillSyntaxHelp(list, nullptr); }, [&] { list.clear(); });
}

void PARSER_FILLKEYWORDS(TStringList& words, std::string& classes)
{
    // Both outputs are cleared together, keeping words and classes the same length after a
    // failure.
    shielded([&] { theParser().fillKeywords(words, classes); }, [&] {
        words.clear();
        classes.clear();
    });
}
