// The engine object: options, include search path and bound back-end kept between runs; every
// exported PARSER_* function forwards to it.
#pragma once

#include <cstdint>
#include <string>

#include "ASMInterface.h"
#include "ASMSpecialInfo.h"
#include "EngineOptions.h"
#include "HostApplication.h"
#include "ParserSymbolChars.h"
#include "StringList.h"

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

    const TEngineOptions& options() const { return options_; }
    // The evaluation callback handed to back-ends: evaluates in the running assembly.
    static int32_t evaluationCallback(const std::string& expression);

private:
    TEngineOptions options_;
    TParserSymbolChars symbolChars_; // the assembler's copy
    std::string searchPath_;
    std::string boundName_;
    TASMInterface backend_;
    int32_t defaultWordWidth_ = 1;
    TAssembly* running_ = nullptr;
};

// The one engine object of the process.
TParser& theParser();

// Folder of the running program ("/" at the end): the host's, or the folder of this library when no
// host is given.
std::string programDirectory(THostApplication* app);
