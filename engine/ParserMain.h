// The engine object: options, include search path and bound back-end kept between runs; every
// exported PARSER_* function forwards to it.
#pragma once

#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

#include "ASMInterface.h"
#include "ASMSpecialInfo.h"
#include "EngineOptions.h"
#include "HostApplication.h"
#include "KeywordHelpRule.h"
#include "KnownSymbols.h"
#include "ParserSymbolChars.h"
#include "StringList.h"
#include "SyntaxHilite.h"

class TAssembly;

class TParser {
public:
    TParser() = default;
    ~TParser();
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    int32_t setup(const std::string& engineOptions, const std::string& searchPath, const std::string& backendFile,
                  const std::string& backendOptions, THostApplication* app);
    void clear();
    void errorText(std::string& text, int32_t language, int32_t number) const;
    int32_t assemble(const std::string& mainFile, THostApplication* app, int32_t language, TASMSpecialInfo& info);
    void enumFamilies(TStringList& files, TStringList& families, THostApplication* app) const;
    void enumProcessors(const std::string& backendFile, TStringList& names, TStringList& descriptions,
                        THostApplication* app) const;
    // What keeps the bound back-end from describing its processor, or why the last set-up failed;
    // empty when nothing does.
    void setupMessage(std::string& text, int32_t language) const;
    // The result-file lines of the last run; false when the file itself could not be written.
    bool resultLines(TStringList& lines) const;
    // The files the last run read and the code files it named (PARSER_GETRUNFILES).
    void runFiles(TStringList& inputs, TStringList& outputs) const;
    bool running() const { return running_ != nullptr; }

    // Editor services: colouring, known symbols, syntax help, information text, options dialog.
    void prepareSyntaxHilite(const std::string& engineOptions, const std::string& backendFile,
                             const std::string& backendOptions, THostApplication* app);
    void hiliteString(std::string& codes, const std::string& line, bool symbolCheck) const;
    void symbolTrack(const std::string& newLine, const std::string& oldLine);
    void symbolTrackClear() { knownSymbols_.reset(); }
    void symbolTrackAdd(const TStringList& lines);
    void symbolTrackAddFile(const std::string& file);
    int32_t symbolTrackFillFits(const std::string& prefix, TStringList& list) const;
    void syntaxHelp(std::string& text, const std::string& line) const;
    void fillSyntaxHelp(TStringList& list, THostApplication* app) const;
    void fillKeywords(TStringList& words, std::string& classes) const;
    void informationText(std::string& text, THostApplication* app) const;
    void configure(std::string& engineOptions, std::string& backendFile, std::string& backendOptions,
                   THostApplication* app, int32_t language);

    const TEngineOptions& options() const { return options_; }
    // The evaluation callback handed to back-ends: evaluates in the running assembly.
    static int32_t evaluationCallback(const std::string& expression);

private:
    // PARSER_SETUP without its guard against failures.
    int32_t applySetup(const std::string& engineOptions, const std::string& searchPath, const std::string& backendFile,
                       const std::string& backendOptions, THostApplication* app);
    // The label of a line as the editor sees it (colouring label mode and symbol characters).
    std::string lineLabel(std::string_view line) const;
    // The names a DEFINE line defines (nothing for other lines).
    std::vector<std::string> definedNames(const std::string& line) const;

    TEngineOptions options_;
    TParserSymbolChars symbolChars_; // the assembler's copy
    std::string searchPath_;
    std::string boundName_;
    TASMInterface backend_;
    int32_t defaultWordWidth_ = 1;
    TAssembly* running_ = nullptr;
    TStringList lastResultLines_;
    bool lastResultWritten_ = false;
    TStringList lastInputFiles_, lastCodeFiles_;
    bool setupFailed_ = false;  // the last set-up ended by a failure no result number covers
    std::string setupFailure_; // its text

    // The state the editor's two threads share. Colouring, syntax help and symbol tracking read it
    // under a shared lock; PARSER_PREPARESYNTAXHILITE and PARSER_SETUP change it under an exclusive
    // one. The known-symbol set has its own lock.
    mutable std::shared_mutex editorState_;
    TWordLists hiliteLists_;
    int hiliteLabelMode_ = 0;
    TParserSymbolChars hiliteChars_; // the colouring copy
    std::vector<TKeywordHelpRule> rules_;
    std::string backendHelpFile_;    // full path of the back-end's syntax-help file
    TKnownSymbols knownSymbols_;
};

// The one engine object of the process.
TParser& theParser();

// Folder of the running program ("/" at the end): the host's, or the folder of this library when no
// host is given.
std::string programDirectory(THostApplication* app);

// An entry point of libOrbilDialogs.so in the program directory (loaded once, on first use), or
// nullptr when the host has no GUI or the library is missing.
void* engineDialogEntry(THostApplication* app, const char* name);
