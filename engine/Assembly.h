// One assembly run: pass 0 collects macros and DEFINEs, pass 1 fixes addresses and labels, pass 2
// produces code, listing and output files. Everything here lives only for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ASMInterface.h"
#include "ASMSpecialInfo.h"
#include "EngineDialogs.h"
#include "EngineOptions.h"
#include "ExpressionEvaluator.h"
#include "FileStack.h"
#include "HostApplication.h"
#include "LabelTab.h"
#include "LineSplitter.h"
#include "MacroExpander.h"
#include "OutputFiles.h"
#include "ParameterFiles.h"
#include "ParserSymbolChars.h"
#include "Segments.h"

// Numbers of the engine's own reserved words.
namespace directive {
enum : int32_t {
    IF = 1, IFDEF, ELSE, ENDIF, INCLUDE, INCLUDEBINARY, CAT, END, MACRO, ENDMACRO, ORG, SETBASE, DEFL, EQU, DEFB,
    DEFW, DEFINT, DEFS, DEFM, ECHO, DEFDATETIME, CHKSUM, CHKSUMSTART, OUTPUT, IFSTREQ, DEFINE, DEFSEGMENT, SEGMENT,
    ALIGN, LIST, DEFFMTSTR, EXPORT, ERROR, PARAMETERFILE, STOREDATA, RECALLDATA,
    Count = RECALLDATA,
    OperatorWord = 50,
    BackendBase = 10000,
};
} // namespace directive

struct TAssemblySetup {
    const TEngineOptions& options;
    const TParserSymbolChars& symbolChars;
    TASMInterface& backend; // may be unbound: then no instruction is known
    int32_t defaultWordWidth;
    std::string searchPath;
    THostApplication* app;
    int32_t language;
};

class TAssembly {
public:
    explicit TAssembly(const TAssemblySetup& setup);
    ~TAssembly();

    // Runs the whole assembly of mainFile and fills info; returns errors + warnings.
    int32_t run(const std::string& mainFile, TASMSpecialInfo& info);
    // The evaluation callback of the back-end lands here.
    int32_t evaluate(std::string_view text) { return eval_.evaluate(text); }

private:
    // --- run steps
    void defineRunLabels(const TASMSpecialInfo& info);
    void openMainFileForName(const std::string& mainFile);
    void registerReservedWords();
    void runPass0();
    void runPass1();
    void runPass2();
    void finishRun(TASMSpecialInfo& info);

    // --- reading and per-line flow
    bool nextFileLine();
    bool nextLine();
    void pushMainFile();
    void progressCheck();
    void startProgress(int32_t minimum, int32_t maximum);
    template <typename F> void guarded(F&& step);
    void pass0Line();
    void processLine();
    void statement(int32_t lineStart, int32_t lineStartOffset);
    void instruction(int32_t number, int32_t lineStart, int32_t lineStartOffset);
    void defineLineLabel(int32_t lineStart, int32_t lineStartOffset);
    void exportLabel(int32_t lineStart, int32_t lineStartOffset);
    void replaceParameterReferences();
    void macroCall(int32_t macroIndex);
    void writeListing(int32_t lineStart, bool listOffAtStart, bool fromMacro, bool substituted);

    // --- messages and result files
    void locate(int32_t& line, int32_t& macroLine, const std::string*& file) const;
    std::string locationText(char separator) const;
    void writeMessage(char kind, int32_t number, std::string_view text = {});
    void reportError(int32_t number, bool mayStop = true);
    void reportWarning(int32_t number);
    void writeEchoLine(const std::string& text);
    void writeLabelTableLine(const std::string& name, int32_t value);
    void writeSymbolLine(const std::string& name, int32_t value);
    void defineLabelAndList(const std::string& name, int32_t value, bool redefinable);

    // --- conditionals
    bool skipped() const { return skipLevels_ > 0; }
    void pushCondition(char state);
    void conditional(int32_t number);
    bool evaluateIf();
    bool evaluateIfdef();
    bool evaluateIfstreq();
    void elseDirective();
    void endifDirective();

    // --- directives
    void directive(int32_t number);
    void expectParams(std::size_t min, std::size_t max) const;
    int32_t evalPass1(std::string_view text);
    void fileDirective(int32_t number);
    void macroDefinition();
    void defineDirective();
    void deflDirective();
    void equDirective();
    void dataDirective(int32_t number);
    void defsDirective();
    void defmDirective();
    void deffmtstrDirective();
    void echoDirective(bool isError);
    void defdatetimeDirective();
    void listDirective();
    void parameterFileDirective();
    void storeDataDirective(int32_t number);

    // --- segments and output
    TSegment& segment() { return *segments_[current_]; }
    void emit(const uint8_t* data, int64_t count, uint8_t fill = 0);
    void emitBytes(const std::vector<uint8_t>& bytes) { emit(bytes.data(), static_cast<int64_t>(bytes.size())); }
    void segmentDirective(int32_t number);
    void orgDirective();
    void setbaseDirective();
    void alignDirective();
    void outputDirective();
    void checksumDirective(int32_t number);
    void includeBinaryDirective();
    void defsegmentDirective();
    void selectSegmentDirective();
    void openSegmentFiles();
    void closeSegmentFiles();

    TAssemblySetup setup_;
    const TEngineOptions& options_;
    int labelMode_;

    TLineSplitter splitter_;
    TLabelTab labels_;
    TMacroDefinitions macroDefs_;
    TMacroStack macros_;
    TParameterFile parameterFile_;
    TExpressionEvaluator eval_;
    TDefineTable defines_;
    std::unique_ptr<TFileStack> files_;

    int pass_ = 0;
    std::string condStack_;   // one of t f x e per open IF level
    int skipLevels_ = 0;      // levels that are f or x
    std::string condResults_; // T/F of every IF decided in pass 1, replayed in pass 2
    std::size_t condRead_ = 0;
    bool skippingMacroBody_ = false; // passes 1 and 2: between MACRO and ENDMACRO

    std::string mainFile_;
    std::string outputBase_;
    TOutFile errFile_, lstFile_, tabFile_, symFile_;
    bool symCreated_ = false;
    int32_t linesThisPass_ = 0;  // lines read from files
    uint32_t linesProcessed_ = 0; // every line handled, macro body lines included
    int32_t totalLines_ = 0;
    int32_t errors_ = 0;
    int32_t warnings_ = 0;
    bool output_ = true; // not a syntax check: output files are written
    bool outputOff_ = false;
    bool alignOn_ = true;
    bool listOff_ = false;

    std::unique_ptr<TProgressDisplay> progress_; // only when the host has a GUI

    std::vector<std::unique_ptr<TSegment>> segments_;
    std::size_t current_ = 0;
    int32_t searchAddress_ = -1;
    std::string foundLocation_;

    // Per-line scratch, reused so that reading a line allocates nothing in the common case.
    std::string lineText_;
    bool lineFromMacro_ = false;
    std::string substituted_;
    TSplitLine line_;
    TSplitLine listingLine_;
    std::string backendResult_;
    std::vector<uint8_t> bytes_;
    std::string lineHex_; // first bytes of the line, for the listing
    std::string listFirst_, listSecond_;
};

// Reads a parameter that begins and ends with the same quote as quoted segments joined (a segment's
// quote doubled right after its closing quote stands for that quote); false when it is not a string.
bool readQuotedString(std::string_view text, std::string& out);

// Date and time for _DATE*/_TIME* and DEFDATETIME: the local time, or SOURCE_DATE_EPOCH (UTC) when
// that variable is set, for reproducible output.
struct tm currentDateTime();
