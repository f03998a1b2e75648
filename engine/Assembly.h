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
#include "ConditionalStack.h"
#include "EngineDialogs.h"
#include "EngineOptions.h"
#include "ExpressionEvaluator.h"
#include "FileStack.h"
#include "HostApplication.h"
#include "LabelTab.h"
#include "LineSplitter.h"
#include "MacroExpander.h"
#include "OutputFile.h"
#include "ParameterFiles.h"
#include "ParserSymbolChars.h"
#include "PassState.h"
#include "ResultFileWriter.h"
#include "SegmentSet.h"

// Numbers of the engine's own reserved words.
namespace directive {
enum : int32_t {
    IF = 1, IFDEF, ELSE, ENDIF, INCLUDE, INCLUDEBINARY, CAT, END, MACRO, ENDMACRO, ORG, SETBASE, DEFL, EQU, DEFB,
    DEFW, DEFINT, DEFS, DEFM, ECHO, DEFDATETIME, CHKSUM, CHKSUMSTART, OUTPUT, IFSTREQ, DEFINE, DEFSEGMENT, SEGMENT,
    ALIGN, LIST, DEFFMTSTR, EXPORT, ERROR, PARAMETERFILE, STOREDATA, RECALLDATA, ELSEIF, REPT, ENDREPT,
    Count = ENDREPT,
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

    // Runs the whole assembly of mainFile and fills info; returns errors + warnings, or
    // assembleresult::kFailed when something no error number covers was thrown (the run is
    // finished all the same, and its result lines end with the failure).
    int32_t run(const std::string& mainFile, TASMSpecialInfo& info);
    // Adds a failure no error number covers to the result lines (see TResultFileWriter).
    void reportFailure(std::string_view text);
    // The evaluation callback of the back-end lands here.
    int32_t evaluate(std::string_view text) { return eval_.evaluate(text); }
    // The lines of the run's result file, and whether the file could be written.
    const TResultFileWriter& results() const { return results_; }
    // Every file the run read (see TFileStack::filesRead), and after the run the code files of its
    // segments (full names, the first segment's first).
    const std::vector<std::string>& filesRead() const { return files_.filesRead(); }
    const std::vector<std::string>& codeFiles() const { return codeFiles_; }

private:
    // --- run steps
    void defineRunLabels(const TASMSpecialInfo& info);
    void findMainFile(const std::string& mainFile);
    void setOutputBase(const std::string& name);
    void registerReservedWords();
    void runPass0();
    void runPass1();
    void runPass2();
    void finishRun(TASMSpecialInfo& info);

    // --- reading and per-line flow
    [[gnu::always_inline]] inline bool nextFileLine(); // on the common path of every pass
    [[gnu::noinline]] bool continuedStatement();
    bool nextLine();
    void pushMainFile();
    void progressCheck();
    void startProgress(int32_t minimum, int32_t maximum);
    template <typename F> void guarded(F&& step);
    void pass0Line();
    void conditionalBodyLine();
    void processLine();
    void statement(int32_t lineStart, int32_t lineStartOffset);
    void instruction(int32_t number, int32_t lineStart, int32_t lineStartOffset);
    void defineLineLabel(int32_t lineStart, int32_t lineStartOffset);
    void exportLabel(int32_t lineStart, int32_t lineStartOffset);
    void replaceParameterReferences();
    void macroCall(int32_t macroIndex);
    void reptDirective();
    void recordRepeatLine(std::string_view text);
    void startRepetition();
    void endOfExpansion();
    void checkRepeatEnd(bool fileEnds);
    void writeListing(int32_t lineStart, bool listOffAtStart, bool fromMacro, bool substituted);

    // --- label table and symbol files
    void writeLabelTableLine(const std::string& name, int32_t value);
    void writeSymbolLine(const std::string& name, int32_t value);
    void defineLabelAndList(const std::string& name, int32_t value, bool redefinable);
    void createTextFile(TOutFile& file, const std::string& extension);
    void commitTextFile(TOutFile& file);

    // --- conditionals
    void conditional(int32_t number);
    bool definedEarlier(std::string_view name);
    void elseIfDirective();
    bool evaluateIf();
    bool evaluateIfdef();
    bool evaluateIfstreq();

    // --- directives
    void directive(int32_t number);
    void expectParams(std::size_t min, std::size_t max) const;
    int32_t evalPass1(std::string_view text);
    void fileDirective(int32_t number);
    void macroDefinition();
    void conditionalMacroDefinition();
    void macroLine();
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
    void orgDirective();
    void setbaseDirective();
    void alignDirective();
    void outputDirective();
    void checksumDirective(int32_t number);
    void includeBinaryDirective();
    void defsegmentDirective();
    void selectSegmentDirective();
    void emitBytes(const std::vector<uint8_t>& bytes) { segments_.emit(bytes.data(), static_cast<int64_t>(bytes.size())); }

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
    TFileStack files_;
    TPassState state_;
    TConditionalStack conditions_;
    TResultFileWriter results_;
    TSegmentSet segments_;

    std::string mainFile_;
    std::string outputBase_;
    std::vector<std::string> codeFiles_;
    TOutFile lstFile_, tabFile_, symFile_;
    bool output_ = true; // not a syntax check: output files are written

    // The MACRO lines inside IF blocks in source order, recorded in pass 0 whatever the conditions
    // say; the one met in a taken branch of pass 1 is bound to its name there.
    struct TConditionalMacro {
        int32_t index = 0;  // in macroDefs_
        int32_t fileLine = 0; // file lines read up to its MACRO line, the same in every pass
        std::string name;
        bool override = false;
        int32_t error = 0;  // the number its definition failed with in pass 0, reported when taken
        bool bound = false; // taken in pass 1
        bool crossing = false; // its body would end the IF block around it: no definition at all
        std::string location;  // of its MACRO line, for error 8 then
    };
    std::vector<TConditionalMacro> conditionalMacros_;
    std::size_t conditionalMacrosMet_ = 0; // of this pass
    bool recordingConditional_ = false;     // pass 0: the open definition is one of them
    int32_t recordingIfDepth_ = 0;          // IF blocks opened inside its body

    // Passes 1 and 2, REPT: the body is read up to its ENDREPT, then taken count times as an
    // unnamed macro expansion (own "~" names per repetition, "@n" of the enclosing expansion).
    struct TRepeatRecording {
        bool open = false;
        int32_t count = 0;
        int32_t nesting = 0;         // REPT lines inside the body not yet closed
        int32_t macroDepth = 0;      // expansion depth at the REPT line: the body ends in it
        std::size_t fileDepth = 0;   // include depth at the REPT line (read from a file)
        int32_t fileLine = 0;        // the REPT line in its file (0 inside an expansion)
        std::string location;        // the REPT line, for error 41
        std::vector<std::string> body;
    };
    TRepeatRecording repeat_;
    int32_t namedMacros_ = 0;        // macro definitions of pass 0; REPT bodies follow them
    int64_t repeatedLines_ = 0;      // of this pass, limited against endless runs
    std::vector<int32_t> repeatCounts_; // pass 1: the count of every REPT met, replayed in pass 2
    std::size_t repeatsReplayed_ = 0;

    std::unique_ptr<TProgressDisplay> progress_; // only when the host has a GUI

    // Per-line scratch, reused so that reading a line allocates nothing in the common case.
    std::string lineText_;
    bool lineFromMacro_ = false;
    std::string substituted_;
    TSplitLine line_;
    TSplitLine listingLine_;
    std::string backendResult_;
    std::vector<uint8_t> bytes_;
    std::string listFirst_, listSecond_;
};

// Reads a parameter that begins and ends with the same quote as quoted segments joined (a segment's
// quote doubled right after its closing quote stands for that quote); false when it is not a string.
bool readQuotedString(std::string_view text, std::string& out);

// Date and time for _DATE*/_TIME* and DEFDATETIME: the local time, or SOURCE_DATE_EPOCH (UTC) when
// that variable is set, for reproducible output.
struct tm currentDateTime();
