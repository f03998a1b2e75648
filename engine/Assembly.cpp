// The assembly run: its steps, the three passes, the flow of one line and its messages.
#include "Assembly.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <new>

#include "AssemblerError.h"
#include "FilePaths.h"
#include "ListingLine.h"
#include "OptionString.h"
#include "ParserExceptions.h"
#include "ParserMain.h"
#include "ParserResults.h"

namespace {

// Handled lines between two progress updates and user-break checks.
constexpr int32_t kProgressInterval = 123;
// Indexed by state_.pass(), which runs from 0 to 2.
constexpr const char* kPassTitles[] = {"Pass 0", "Pass 1", "Pass 2"};

// Runs a function when the scope is left, also by an exception.
template <typename F> class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

// A reserved word and the directive number stored as its label value; pass0Line and statement
// switch on that number.
struct TDirectiveWord {
    const char* word;
    int32_t number;
};

// The engine's reserved words in registration order.
constexpr TDirectiveWord kDirectiveWords[] = {
    {"IF", directive::IF},
    {"IFDEF", directive::IFDEF},
    {"ELSE", directive::ELSE},
    {"ENDIF", directive::ENDIF},
    {"INCLUDE", directive::INCLUDE},
    {"INCLUDEBINARY", directive::INCLUDEBINARY},
    {"CAT", directive::CAT},
    {"END", directive::END},
    {"MACRO", directive::MACRO},
    {"ENDMACRO", directive::ENDMACRO},
    {"ORG", directive::ORG},
    {"SETBASE", directive::SETBASE},
    {"DEFL", directive::DEFL},
    {"EQU", directive::EQU},
    {"DEFB", directive::DEFB},
    {"DEFW", directive::DEFW},
    {"DEFINT", directive::DEFINT},
    {"DEFS", directive::DEFS},
    {"DEFM", directive::DEFM},
    {"ECHO", directive::ECHO},
    {"DEFDATETIME", directive::DEFDATETIME},
    {"CHKSUM", directive::CHKSUM},
    {"CHKSUMSTART", directive::CHKSUMSTART},
    {"OUTPUT", directive::OUTPUT},
    {"IFSTREQ", directive::IFSTREQ},
    {"DEFINE", directive::DEFINE},
    {"DEFSEGMENT", directive::DEFSEGMENT},
    {"SEGMENT", directive::SEGMENT},
    {"ALIGN", directive::ALIGN},
    {"LIST", directive::LIST},
    {"DEFFMTSTR", directive::DEFFMTSTR},
    {"EXPORT", directive::EXPORT},
    {"ERROR", directive::ERROR},
    {"PARAMETERFILE", directive::PARAMETERFILE},
    {"STOREDATA", directive::STOREDATA},
    {"RECALLDATA", directive::RECALLDATA},
    {"=", directive::DEFL},
    {"ELSEIF", directive::ELSEIF},
    {"REPT", directive::REPT},
    {"ENDREPT", directive::ENDREPT},
};

// Registered as reserved with directive::OperatorWord, so statement rejects them as a command word
// outside a skipped branch.
constexpr const char* kOperatorWords[] = {"AND", "OR", "XOR", "MOD", "SHL", "SHR", "NOT", "HI", "LO", "DEFINED"};

bool isAllDigits(std::string_view s)
{
    // An empty string is false, so "@" alone is not taken as a parameter reference.
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int32_t parameterNumber(std::string_view digits)
{
    int32_t n = 0;
    for (char c : digits)
        n = n < 1000000 ? n * 10 + (c - '0') : n;
    return n;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Machine code text of a back-end: two hex digits per byte. A malformed text is an internal error
// of the back-end, reported for the line.
void hexToBytes(std::string_view hex, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (hex.size() % 2 != 0)
        throw AssemblerError(0);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            throw AssemblerError(0);
        // Example: "3E" gives 3*16+14 = 62.
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
}

int32_t hexValue(std::string_view hex)
{
    // More than 8 hex digits would exceed 32 bits. Up to 8 are gathered in a uint32_t and then
    // cast, so "FFFFFFFF" becomes -1 on two's-complement targets.
    if (hex.empty() || hex.size() > 8)
        throw AssemblerError(0);
    uint32_t v = 0;
    for (char c : hex) {
        const int d = hexDigit(c);
        if (d < 0)
            throw AssemblerError(0);
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return static_cast<int32_t>(v);
}

} // namespace

struct tm currentDateTime()
{
    struct tm result {};
    // A set SOURCE_DATE_EPOCH that is a whole decimal number fixes the date labels in UTC, so
    // repeated builds get the same values. Any trailing characters fall back to the local clock.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end && *end == '\0') {
            const time_t t = static_cast<time_t>(seconds);
            gmtime_r(&t, &result);
            return result;
        }
    }
    const time_t now = std::time(nullptr);
    localtime_r(&now, &result);
    return result;
}

// Any labelMode option other than 1 becomes 0.
TAssembly::TAssembly(const TAssemblySetup& setup)
    : setup_(setup),
      options_(setup.options),
      labelMode_(setup.options.labelMode == 1 ? 1 : 0),
      splitter_(setup.symbolChars),
      eval_(setup.symbolChars, labels_, macros_, parameterFile_, splitter_),
      files_(setup.searchPath, setup.app ? setup.app->sourceProvider() : nullptr),
      state_(files_, macros_),
      results_(state_, setup.options.warnings),
      segments_(results_, state_)
{
    // Labels record their definition line from linesHandled, which definedEarlier compares
    // against.
    labels_.setLineCounter(&state_.linesHandled);
    eval_.setDefinedQuery([this](std::string_view name) { return definedEarlier(name); });
}

TAssembly::~TAssembly() = default;

// ---------------------------------------------------------------------------------------------
// The run

int32_t TAssembly::run(const std::string& mainFile, TASMSpecialInfo& info)
{
    // A check-only run writes no output files, and therefore no listing.
    output_ = info.CheckOnly == 0;
    info.ListingWritten = options_.listing && output_ ? 1 : 0;
    info.LabelTableWritten = options_.labelTab ? 1 : 0;
    info.FoundLocation.clear();
    // The base from the name as given gives an early failure a result file name too.
    setOutputBase(paths::toSlashes(mainFile)); // until the main file is found
    // A failure before the result file exists is reported in it like every later one.
    std::exception_ptr early;
    try {
        // Without that entry, progress_ stays null and startProgress and progressCheck skip the
        // display.
        if (const auto create = reinterpret_cast<TCreateProgressDisplay>(engineDialogEntry(setup_.app, kProgressDisplayEntry)))
            progress_.reset(create(setup_.app->parentWindow(), setup_.language));
        labels_.create();
        defineRunLabels(info);
        macroDefs_.clear();
        conditionalMacros_.clear();
        findMainFile(mainFile);
    } catch (...) {
        early = std::current_exception();
    }
    info.OutputBase = outputBase_;
    // Segments are reset even after an early failure, so finishRun can read them.
    segments_.reset(setup_.defaultWordWidth, outputBase_ + ".BIN", output_, info.SearchAddress);

    // The .ERR file is created only once the output base is final.
    results_.create(outputBase_ + ".ERR");
    bool failed = false;
    try {
        // An early failure is rethrown here so it reaches the same handlers as a failure in a
        // pass.
        if (early)
            std::rethrow_exception(early);
        // mainFile_ stays empty when findMainFile could not resolve it.
        if (mainFile_.empty())
            throw EFileNotFound();
        registerReservedWords();
        defines_.clear();
        runPass0();
        runPass1();
        runPass2();
        if (results_.errors() == 0)
            results_.reportCompleted();
    } catch (const EUserBreak&) {
        results_.reportError(errnum::kUserBreak, false);
    } catch (const EInternalFailure& e) {
        results_.reportError(e.runLevelNumber(), false);
    } catch (const EFileNotFound& e) {
        results_.reportError(e.number(), false); // the main file itself is missing
    } catch (const ETooManyErrors&) {
    } catch (const ESearchedAddressFound&) {
        // Finding the searched address ends the run early and hands its location back to the host.
        info.FoundLocation = segments_.foundLocation();
    } catch (const std::bad_alloc&) {
        results_.reportError(errnum::kInternal, false); // a source that needs more memory than there is
    } catch (...) {
        // Thrown by a back-end (or the host) in a way no error number covers: the run ends here,
        // finished as usual, and the host learns the failure's text.
        results_.reportFailure(currentFailureText());
        failed = true;
    }
    finishRun(info);
    // The result is kFailed for a failure no number covers, otherwise errors plus warnings, so 0
    // means neither occurred.
    return failed ? assembleresult::kFailed : results_.errors() + results_.warnings();
}

void TAssembly::reportFailure(std::string_view text) { results_.reportFailure(text); }

// DEFINED(name): whether a DEFINE, label or macro of that name stands on an earlier line. Lines are
// counted the same way in passes 1 and 2 (file lines for DEFINEs, every handled line for labels and
// macros), so both passes give the same answer and a forward name is 0 in both.
bool TAssembly::definedEarlier(std::string_view name)
{
    // A name starting with '~' is local to the current expansion and is expanded first. The name
    // must not be empty, since its first character is read unchecked.
    const std::string key = name[0] == '~' ? macros_.expandLocal(name) : std::string(name);
    if (!defines_.empty()) {
        const int32_t line = defines_.definitionLine(key);
        // A DEFINE counts only when its recorded line is before the current file line.
        if (line > 0 && line < state_.linesRead)
            return true;
    }
    const TLabelEntry* e = labels_.find(key);
    if (!e)
        return false;
    // A reserved word cannot be asked about with DEFINED: it raises an error for the line.
    if (e->kind == TLabelKind::Reserved)
        throw ELabelReserved();
    return TLabelTab::definitionLine(*e) < state_.linesHandled;
}

void TAssembly::defineRunLabels(const TASMSpecialInfo& info)
{
    if (info.BuildNumber >= 0) {
        // Example: version 2.5 gives _VERSION = 2*256+5 = 517.
        labels_.defineLabel("_VERSION", info.VersionMajor * 256 + info.VersionMinor, false);
        labels_.defineLabel("_BUILD", info.BuildNumber, false);
    }
    const struct tm now = currentDateTime();
    // struct tm counts years from 1900 and months from 0.
    labels_.defineLabel("_DATEYEAR", now.tm_year + 1900, false);
    labels_.defineLabel("_DATEMONTH", now.tm_mon + 1, false);
    labels_.defineLabel("_DATEDAY", now.tm_mday, false);
    labels_.defineLabel("_TIMEHOUR", now.tm_hour, false);
    labels_.defineLabel("_TIMEMIN", now.tm_min, false);
    labels_.defineLabel("_TIMESEC", now.tm_sec, false);
    labels_.defineLabel("_READPAR", 0, false);
}

// Learns the full name of the main file and with it the base of every output name. A main file that
// cannot be found keeps the base of the name as given: its result file there reports error 81.
void TAssembly::findMainFile(const std::string& mainFile)
{
    try {
        mainFile_ = files_.resolve(mainFile);
    } catch (const EFileNotFound&) {
        // mainFile_ stays empty, and run then throws EFileNotFound once the result file exists.
        return;
    }
    setOutputBase(mainFile_);
}

void TAssembly::setOutputBase(const std::string& name)
{
    std::string base = paths::fileNameOf(name);
    // Only the last dot of the file name is cut: "a.b.asm" gives the base "a.b". A dot in the
    // directory is never seen, because only the file name is searched.
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos)
        base.resize(dot);
    outputBase_ = paths::directoryOf(name) + base;
}

void TAssembly::registerReservedWords()
{
    if (setup_.backend.bound()) {
        TStringList list;
        setup_.backend.fillCommandList(list);
        for (std::size_t i = 0; i < list.count(); ++i)
            labels_.defineReserved(list.line(i), directive::BackendBase + 1 + static_cast<int32_t>(i));
        list.clear();
        setup_.backend.fillPredefLabels(list);
        for (const std::string& entry : list) {
            const std::size_t eq = entry.find('=');
            int value = 0;
            // Entries have the form "NAME=value". One without '=' or with an unreadable value is
            // skipped. A name already defined keeps its earlier value.
            if (eq == std::string::npos || !options::intValue(std::string_view(entry).substr(eq + 1), value))
                continue;
            const std::string_view name = std::string_view(entry).substr(0, eq);
            if (!name.empty() && !labels_.find(name))
                labels_.defineLabel(name, value, false);
        }
    }
    // Registered on every run, after the labels were created anew in run.
    for (const TDirectiveWord& d : kDirectiveWords)
        labels_.defineReserved(d.word, d.number);
    for (const char* word : kOperatorWords)
        labels_.defineReserved(word, directive::OperatorWord);
}

void TAssembly::finishRun(TASMSpecialInfo& info)
{
    progress_.reset();
    files_.closeAll();
    macroDefs_.clear();
    macros_.reset();
    if (labels_.exists())
        labels_.discard();
    results_.finish();
    // A listing or label table that could not be written is not there for the host to open.
    info.ListingWritten = info.ListingWritten && lstFile_.committed() ? 1 : 0;
    info.LabelTableWritten = info.LabelTableWritten && tabFile_.committed() ? 1 : 0;
    info.ErrorsReported = results_.errors();
    info.WarningsReported = results_.warnings();
    const TSegment* first = segments_.first();
    info.CodeSize = first ? first->fileSize : 0;
    // Code size and start address come from the first segment; with no segment they are 0 and -1.
    info.StartAddress = first ? first->startAddress : -1;
    info.LinesProcessed = state_.totalLines;
    // File names are collected before release() discards the segments.
    codeFiles_.clear();
    for (const auto& seg : segments_.all())
        if (!seg->fileName.empty())
            codeFiles_.push_back(seg->fileName);
    segments_.release();
}

// ---------------------------------------------------------------------------------------------
// Passes

void TAssembly::pushMainFile()
{
    // Run under guarded, so a failure to open the main file is reported like a line's failure
    // unless it is one of the kinds guarded rethrows.
    guarded([this] { files_.push(mainFile_); });
}

void TAssembly::runPass0()
{
    state_.begin(0);
    conditions_.beginPass();
    macroDefs_.closeDefinition();
    recordingConditional_ = false;
    segments_.beginPass();
    // closeAll runs on every exit, including an exception, so no source file stays open after the
    // pass.
    ScopeExit atEnd([this] { files_.closeAll(); });
    startProgress(0, 0);
    pushMainFile();
    // Pass 0 reads only file lines, with no macro expansion: it records macro definitions and
    // DEFINEs and tracks conditionals.
    while (nextFileLine()) {
        progressCheck();
        guarded([this] { pass0Line(); });
    }
    // This line count sizes the progress ranges of passes 1 and 2.
    state_.totalLines = state_.linesRead;
    // Later passes truncate the definitions back to this count, dropping any added while those
    // passes ran.
    namedMacros_ = macroDefs_.count();
}

void TAssembly::runPass1()
{
    macros_.reset();
    repeatCounts_.clear();
    macroDefs_.truncate(namedMacros_);
    repeat_ = TRepeatRecording{};
    repeatedLines_ = 0;
    conditionalMacrosMet_ = 0;
    state_.begin(1);
    conditions_.beginPass();
    // Only pass 1 forgets the conditional decisions; pass 2 keeps whatever pass 1 left.
    conditions_.forgetDecisions();
    segments_.beginPass();
    ScopeExit atEnd([this] {
        commitTextFile(tabFile_);
        commitTextFile(symFile_);
        parameterFile_.close();
        files_.closeAll();
    });
    // Pass 1 spans 0 to twice the line count; pass 2 spans minus to plus the line count.
    startProgress(0, 2 * state_.totalLines);
    pushMainFile();
    // The label table is filled only in pass 1, by defineLabelAndList.
    if (options_.labelTab)
        createTextFile(tabFile_, ".TAB");
    while (nextLine()) {
        progressCheck();
        guarded([this] { processLine(); });
    }
}

void TAssembly::runPass2()
{
    macros_.reset();
    repeatsReplayed_ = 0;
    macroDefs_.truncate(namedMacros_);
    repeat_ = TRepeatRecording{};
    repeatedLines_ = 0;
    conditionalMacrosMet_ = 0;
    state_.begin(2);
    segments_.clearLineBytes();
    conditions_.beginPass();
    segments_.beginPass();
    ScopeExit atEnd([this] {
        segments_.closeFiles(options_.intelHex);
        commitTextFile(lstFile_);
        parameterFile_.close();
        files_.closeAll();
    });
    startProgress(-state_.totalLines, state_.totalLines);
    pushMainFile();
    segments_.openFiles(paths::directoryOf(mainFile_));
    // The listing is written only in pass 2, and only when output is wanted.
    if (options_.listing && output_)
        createTextFile(lstFile_, ".LST");
    while (nextLine()) {
        progressCheck();
        guarded([this] { processLine(); });
    }
}

// The listing, label table and symbol file: a file that cannot be written is an error of the run.
void TAssembly::createTextFile(TOutFile& file, const std::string& extension)
{
    if (!file.create(outputBase_ + extension))
        results_.reportOutputFailure(file.path(), file.error());
}

void TAssembly::commitTextFile(TOutFile& file)
{
    if (!file.commit())
        results_.reportOutputFailure(file.path(), file.error());
}

// Reports a failure of one line with its number; the pass goes on with the next line. Internal
// failures, and whatever else a line throws that no number covers, are reported here too but end
// the run.
template <typename F> void TAssembly::guarded(F&& step)
{
    try {
        step();
    } catch (const EInternalFailure&) {
        results_.reportError(errnum::kInternalInLine);
        throw;
    } catch (const EParserBase& e) {
        results_.reportError(e.number());
    } catch (const AssemblerError& e) {
        results_.reportError(e.code() ? errnum::kBackendBase + static_cast<unsigned char>(e.code())
                                      : errnum::kInternalInLine);
    } catch (const ERunEnded&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        results_.reportError(errnum::kInternalInLine, false); // the line that failed; the run reports why
        throw;
    }
}

// Every 123 handled lines (macro body lines included, so that a long expansion can be stopped too).
void TAssembly::progressCheck()
{
    // Every call counts a handled line, the same counter that definedEarlier and the label
    // definition lines use. Example: updates come at the 123rd, 246th and later lines.
    if (++state_.linesHandled % kProgressInterval != 0)
        return;
    if (progress_) {
        int32_t line, macroLine;
        const std::string* file;
        state_.locate(line, macroLine, file);
        progress_->showState(*file, line, state_.linesRead, results_.errors(), results_.warnings());
        progress_->setPosition(state_.linesRead);
        // progressCheck runs outside guarded in each pass loop, so EUserBreak goes straight to
        // run, which reports kUserBreak.
        if (progress_->aborted())
            throw EUserBreak();
    }
    if (setup_.app)
        setup_.app->processMessages();
}

void TAssembly::startProgress(int32_t minimum, int32_t maximum)
{
    if (!progress_)
        return;
    progress_->setTitle(kPassTitles[state_.pass()]);
    progress_->setMinimum(minimum);
    progress_->setMaximum(maximum);
    progress_->setPosition(0);
}

bool TAssembly::nextFileLine()
{
    std::string_view line;
    while (!files_.empty()) {
        if (files_.readLine(line)) {
            // Counts each physical line read; continued lines add their joined lines in
            // continuedStatement.
            ++state_.linesRead;
            if (files_.continued() && !continuedStatement())
                continue;
            lineText_.assign(line);
            lineFromMacro_ = false;
            return true;
        }
        // A source file that ends while a REPT recording is still open is checked before it is
        // popped.
        if (repeat_.open)
            checkRepeatEnd(true);
        // Popping resumes the file that included this one, if any.
        files_.pop();
    }
    return false;
}

// A statement made of continued lines counts all its lines. One that the file ends inside has no
// end: it is reported and left out (false).
bool TAssembly::continuedStatement()
{
    state_.linesRead += files_.linesJoined();
    if (!files_.continuedAtEnd())
        return true;
    // Throwing inside guarded reports the error with the current line number while the pass goes
    // on.
    guarded([] { throw EContinuationAtEnd(); });
    return false;
}

bool TAssembly::nextLine()
{
    while (!macros_.empty()) {
        // Lines of an open expansion come before the next file line. When one expansion runs out,
        // endOfExpansion is called and the loop tries the next one, if any.
        if (const std::string* body = macros_.nextBodyLine(macroDefs_)) {
            lineText_.assign(*body);
            lineFromMacro_ = true;
            return true;
        }
        endOfExpansion();
    }
    return nextFileLine();
}

// ---------------------------------------------------------------------------------------------
// One line

void TAssembly::pass0Line()
{
    // While a MACRO definition is being recorded, lines are stored rather than handled; only
    // MACRO, DEFINE and ENDMACRO are checked.
    if (macroDefs_.recordingOpen()) {
        splitter_.split(lineText_, labelMode_, line_);
        if (line_.command == "MACRO")
            throw ENestedMacros();
        if (line_.command == "DEFINE")
            throw EDefineInsideMacro();
        if (line_.command == "ENDMACRO") {
            macroDefs_.closeDefinition();
            recordingConditional_ = false;
            if (line_.params.count() != 0)
                throw ENoParameterExpected();
            return;
        }
        if (recordingConditional_) {
            conditionalBodyLine();
            if (!macroDefs_.recordingOpen())
                return;
        }
        macroDefs_.addBodyLine(lineText_);
        return;
    }
    // The command word decides; only the directives of this pass read their parameters, so only
    // their lines are split again with them.
    splitter_.split(lineText_, labelMode_, line_, false);
    const TLabelEntry* entry = labels_.find(line_.command);
    // A line whose command is not reserved needs nothing in pass 0.
    if (!entry || entry->kind != TLabelKind::Reserved)
        return;
    auto withParams = [this] { splitter_.split(lineText_, labelMode_, line_); };
    switch (entry->value) {
    case directive::IF:
    case directive::IFDEF:
    case directive::IFSTREQ:
    case directive::ELSEIF:
    case directive::ELSE:
    case directive::ENDIF:
        withParams();
        conditional(entry->value);
        break;
    case directive::INCLUDE:
    case directive::CAT:
    case directive::END:
        withParams();
        fileDirective(entry->value);
        break;
    case directive::MACRO:
        withParams();
        // A MACRO outside every conditional is defined at once; one inside a conditional goes
        // through conditionalMacroDefinition.
        if (conditions_.empty())
            macroDefinition();
        else
            conditionalMacroDefinition();
        break;
    case directive::ENDMACRO:
        // An ENDMACRO with no recording open is an error, unless the line lies in a skipped
        // branch.
        if (!conditions_.skipped())
            throw EUnexpectedENDMACRO();
        break;
    case directive::DEFINE:
        if (!conditions_.skipped()) {
            withParams();
            defineDirective();
        }
        break;
    default:
        break;
    }
}

void TAssembly::processLine()
{
    // These are captured before the statement runs, because it may move the address or switch the
    // listing. lineStart is both the listed address and the value of a line label.
    const bool fromMacro = lineFromMacro_;
    const bool listOffAtStart = state_.listOff;
    const int32_t lineStart = segments_.current().address;
    const int32_t lineStartOffset = segments_.current().byteOffset;
    eval_.setDollar(lineStart);
    segments_.clearLineBytes();

    std::string_view text = lineText_;
    // The substituted text goes into substituted_, while lineText_ keeps the line as written for
    // the listing.
    const bool substituted = !defines_.empty() && defines_.substitute(text, substituted_);
    if (substituted)
        text = substituted_;

    // Inside a REPT recording, lines are stored rather than executed, yet pass 2 still lists them.
    if (repeat_.open) {
        recordRepeatLine(text);
        if (state_.pass() == 2)
            writeListing(lineStart, listOffAtStart, fromMacro, substituted);
        return;
    }
    splitter_.split(text, labelMode_, line_);
    // While skippingMacroBody is set, every line up to ENDMACRO is ignored.
    if (state_.skippingMacroBody) {
        if (line_.command == "ENDMACRO")
            state_.skippingMacroBody = false;
    } else {
        if (!macros_.empty())
            replaceParameterReferences();
        if (!line_.command.empty())
            statement(lineStart, lineStartOffset);
        else if (state_.pass() == 1 && !line_.label.empty())
            defineLineLabel(lineStart, lineStartOffset);
    }
    if (state_.pass() == 2)
        writeListing(lineStart, listOffAtStart, fromMacro, substituted);
}

// Inside an expansion, a parameter (or command word) written "@n" is the n-th actual parameter. An
// actual parameter passed as a group ("<1,2>") gives as many parameters as it has pieces.
void TAssembly::replaceParameterReferences()
{
    bool lists = false;
    for (std::size_t i = 0; i < line_.params.count(); ++i) {
        std::string& p = line_.params.line(i);
        // Example: "@2" is replaced by the second actual parameter; "@" alone or "@x" stays as
        // written.
        if (p.size() > 1 && p[0] == '@' && isAllDigits(std::string_view(p).substr(1))) {
            p = macros_.param(parameterNumber(std::string_view(p).substr(1)));
            lists = true;
        }
    }
    // The re-split happens only when a reference was replaced and the top expansion has group
    // parameters. Each parameter is then split at its commas and the pieces appended in order.
    if (lists && macros_.topHasLists()) {
        TStringList pieces;
        for (const std::string& p : line_.params)
            splitAtCommas(p, pieces);
        line_.params = std::move(pieces);
    }
    std::string& c = line_.command;
    if (c.size() > 1 && c[0] == '@' && isAllDigits(std::string_view(c).substr(1)))
        c = macros_.param(parameterNumber(std::string_view(c).substr(1)));
}

void TAssembly::statement(int32_t lineStart, int32_t lineStartOffset)
{
    const TLabelEntry* entry = labels_.find(line_.command);
    int32_t number = -1;
    // number stays -1 when the command is not a reserved word.
    if (entry && entry->kind == TLabelKind::Reserved)
        number = entry->value;
    if (number > directive::BackendBase) {
        instruction(number, lineStart, lineStartOffset);
        return;
    }
    // In pass 1 a line label gets the line's start address, except with EQU and DEFL, which give
    // the label a value of their own, and EXPORT, which defines it itself.
    if (state_.pass() == 1 && number != directive::EQU && number != directive::DEFL) {
        if (number == directive::EXPORT)
            exportLabel(lineStart, lineStartOffset);
        else if (!line_.label.empty())
            defineLineLabel(lineStart, lineStartOffset);
    }
    if (number == -1) {
        // An unknown command in a skipped branch is ignored.
        if (conditions_.skipped())
            return;
        if (entry && entry->kind == TLabelKind::Macro)
            macroCall(entry->value);
        else
            throw ESyntaxError();
    } else if (number == directive::OperatorWord) {
        if (!conditions_.skipped())
            throw ESyntaxError();
    } else {
        directive(number);
    }
}

void TAssembly::instruction(int32_t number, int32_t lineStart, int32_t lineStartOffset)
{
    bytes_.clear();
    if (!conditions_.skipped()) {
        // An instruction must start on a whole address; a nonzero byteOffset, left by a partial
        // unit, is an error.
        if (segments_.current().byteOffset != 0)
            throw EAlignedAdrRequired();
        backendResult_.clear();
        setup_.backend.assemble(backendResult_, number - directive::BackendBase, line_.params,
                                static_cast<uint8_t>(state_.pass()));
        // A result starting with "LD" carries a hex value: "LD1F" defines the line's label as 31
        // in pass 1, and pass 2 emits nothing. The label is then cleared so the definition below
        // does not redefine it with the address.
        if (backendResult_.size() >= 2 && backendResult_[0] == 'L' && backendResult_[1] == 'D') {
            // The back-end asks for a label definition instead of code.
            if (state_.pass() == 1) {
                if (line_.label.empty())
                    throw ESyntaxError();
                const int32_t value = hexValue(std::string_view(backendResult_).substr(2));
                defineLabelAndList(macros_.expandLocal(line_.label), value, false);
                line_.label.clear();
            }
        } else {
            hexToBytes(backendResult_, bytes_);
        }
    }
    // In a skipped branch bytes_ stays empty, but the line label is still defined in pass 1.
    if (state_.pass() == 1 && !line_.label.empty())
        defineLineLabel(lineStart, lineStartOffset);
    if (!bytes_.empty())
        emitBytes(bytes_);
}

void TAssembly::defineLineLabel(int32_t lineStart, int32_t lineStartOffset)
{
    if (lineStartOffset != 0)
        throw EAlignedAdrRequired();
    defineLabelAndList(macros_.expandLocal(line_.label), lineStart, false);
}

void TAssembly::exportLabel(int32_t lineStart, int32_t lineStartOffset)
{
    // In a skipped branch EXPORT raises no parameter errors, and its label is still defined, but
    // no symbol line is written.
    if (!conditions_.skipped()) {
        if (line_.params.count() != 0)
            throw ETooManyParameters();
        if (line_.label.empty())
            throw ENothingToExport();
    }
    if (line_.label.empty())
        return;
    if (lineStartOffset != 0)
        throw EAlignedAdrRequired();
    const std::string name = macros_.expandLocal(line_.label);
    defineLabelAndList(name, lineStart, false);
    if (!conditions_.skipped())
        writeSymbolLine(name, lineStart);
}

void TAssembly::writeListing(int32_t lineStart, bool listOffAtStart, bool fromMacro, bool substituted)
{
    // Nothing is listed when the listing file is closed, the listing was off when the line
    // started, or the line comes from a macro while listingMacros is off.
    if (!lstFile_.isOpen() || listOffAtStart || (fromMacro && !options_.listingMacros))
        return;
    const TSplitLine* shown = &line_;
    if (substituted) {
        // A line changed by DEFINE is listed as written.
        try {
            splitter_.split(lineText_, labelMode_, listingLine_);
            shown = &listingLine_;
        } catch (const ELineSplitterError&) {
        }
    }
    composeListingLines(lineStart, segments_.lineBytes(), segments_.outputOff(), *shown, listFirst_, listSecond_);
    if (!listFirst_.empty())
        lstFile_.writeLine(listFirst_);
    lstFile_.writeLine(listSecond_);
}

// ---------------------------------------------------------------------------------------------
// Label table and symbol file

void TAssembly::writeLabelTableLine(const std::string& name, int32_t value)
{
    if (!tabFile_.isOpen())
        return;
    // Example: a label START worth 256 gives "START=256:" followed by the location text.
    tabFile_.writeLine(name + "=" + std::to_string(value) + ":" + state_.locationText(':'));
}

void TAssembly::writeSymbolLine(const std::string& name, int32_t value)
{
    // Creating the .SYM file only when the first symbol arrives means a run without EXPORT creates
    // none.
    if (symFile_.path().empty())
        createTextFile(symFile_, ".SYM"); // at the first exported label of the run
    symFile_.writeLine(name + ": EQU " + std::to_string(value));
}

void TAssembly::defineLabelAndList(const std::string& name, int32_t value, bool redefinable)
{
    labels_.defineLabel(name, value, redefinable);
    // Label table lines are written only in pass 1, so each definition appears once.
    if (state_.pass() == 1)
        writeLabelTableLine(name, value);
}
