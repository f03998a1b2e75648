// The engine's failure classes. Each class that can reach the user carries its error number; the
// per-line handler of a pass reports that number and goes on with the next line.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// Root of every engine failure.
class EParserBase : public std::exception {
public:
    explicit EParserBase(int32_t number) : number_(number) {}
    int32_t number() const { return number_; }
    const char* what() const noexcept override { return "engine error"; }

private:
    int32_t number_;
};

// Failures that end the run: reported as 500 for the line, then the run reports runLevelNumber().
class EInternalFailure : public EParserBase {
public:
    EInternalFailure(int32_t runLevelNumber) : EParserBase(500), runLevel_(runLevelNumber) {}
    int32_t runLevelNumber() const { return runLevel_; }

private:
    int32_t runLevel_;
};

#define ORBIL_ERROR_BASE(Name)                                        \
    class Name : public EParserBase {                                 \
    public:                                                           \
        explicit Name(int32_t number) : EParserBase(number) {}        \
    };
#define ORBIL_ERROR(Name, Base, Number)            \
    class Name : public Base {                     \
    public:                                        \
        Name() : Base(Number) {}                   \
    };

ORBIL_ERROR_BASE(EParserError)
ORBIL_ERROR_BASE(EExpressionError)
ORBIL_ERROR_BASE(ELabelTabError)
ORBIL_ERROR_BASE(ELineSplitterError)
ORBIL_ERROR_BASE(EMacroError)
ORBIL_ERROR_BASE(EFileStackError)

ORBIL_ERROR(ETooManyParameters, EParserError, 1)
ORBIL_ERROR(EParameterExpected, EParserError, 2)
ORBIL_ERROR(EExprEvalPass1, EParserError, 3)
ORBIL_ERROR(EELSEWithoutIF, EParserError, 4)
ORBIL_ERROR(ENoParameterExpected, EParserError, 5)
ORBIL_ERROR(EELSEtwice, EParserError, 6)
ORBIL_ERROR(EENDIFWithoutIF, EParserError, 7)
ORBIL_ERROR(EMacroInsideIFStatement, EParserError, 8)
ORBIL_ERROR(EMacroParCountEval, EParserError, 9)
ORBIL_ERROR(EIncludeInsideIFStatement, EParserError, 10)
ORBIL_ERROR(ECATInsideIFStatement, EParserError, 11)
ORBIL_ERROR(EENDInsideIFStatement, EParserError, 12)
ORBIL_ERROR(ESecondOrgAdrFail, EParserError, 13)
ORBIL_ERROR(EExprOutOfRange, EParserError, 14)
ORBIL_ERROR(ENestedMacros, EParserError, 15)
ORBIL_ERROR(ETooManyNestedMacros, EParserError, 16)
ORBIL_ERROR(EUnexpectedENDMACRO, EParserError, 17)
ORBIL_ERROR(ESyntaxError, EParserError, 19)
ORBIL_ERROR(EUserBreak, EParserError, 20)
ORBIL_ERROR(EDefineInsideIFStatement, EParserError, 22)
ORBIL_ERROR(EDefineMisplacedChar, EParserError, 23)
ORBIL_ERROR(EDefAlreadyRedefined, EParserError, 24)
ORBIL_ERROR(EDefTargetAlreadyUsed, EParserError, 25)
ORBIL_ERROR(ECannotDefineThis, EParserError, 26)
ORBIL_ERROR(EDefineInsideMacro, EParserError, 27)
ORBIL_ERROR(ESegDefTooLate, EParserError, 28)
ORBIL_ERROR(ESegDefFilenameTwice, EParserError, 29)
ORBIL_ERROR(ESegDefNameTwice, EParserError, 30)
ORBIL_ERROR(EUnknownSegment, EParserError, 31)
ORBIL_ERROR(EAlignedAdrRequired, EParserError, 32)
ORBIL_ERROR(EFmtStringError, EParserError, 33)
ORBIL_ERROR(EExportExpected, EParserError, 34)
ORBIL_ERROR(ENothingToExport, EParserError, 35)
ORBIL_ERROR(EUserError, EParserError, 36)
ORBIL_ERROR(ENoParameterFile, EParserError, 37)
ORBIL_ERROR(ENoDataStorage, EParserError, 38)
ORBIL_ERROR(EELSEIFAfterELSE, EParserError, 39)
ORBIL_ERROR(EELSEIFWithoutIF, EParserError, 40)
ORBIL_ERROR(EREPTWithoutENDREPT, EParserError, 41)
ORBIL_ERROR(EENDREPTWithoutREPT, EParserError, 42)
ORBIL_ERROR(ETooManyRepeatedLines, EParserError, 43)
ORBIL_ERROR(EContinuationAtEnd, EParserError, 50)

ORBIL_ERROR(EStringOverflow, EExpressionError, 101)
ORBIL_ERROR(EConstantOverflow, EExpressionError, 102)
ORBIL_ERROR(EMisplacedChar, EExpressionError, 103)
ORBIL_ERROR(EMisplacedOperator, EExpressionError, 104)
ORBIL_ERROR(EMissingBracket, EExpressionError, 106)
ORBIL_ERROR(EUnexpectedExprEnd, EExpressionError, 107)
ORBIL_ERROR(EOperatorMissing, EExpressionError, 108)
ORBIL_ERROR(EIntOverflow, EExpressionError, 109)
ORBIL_ERROR(EDivByZero, EExpressionError, 111)
ORBIL_ERROR(EInvalidMacroParam, EExpressionError, 112)

ORBIL_ERROR(ELabelAlreadyDefined, ELabelTabError, 51)
ORBIL_ERROR(EUndefinedLabel, ELabelTabError, 52)
ORBIL_ERROR(ELabelReserved, ELabelTabError, 53)
ORBIL_ERROR(ELabelMacro, ELabelTabError, 54)
ORBIL_ERROR(EMacroReserved, ELabelTabError, 55)
ORBIL_ERROR(EMacroAlreadyDefined, ELabelTabError, 56)
ORBIL_ERROR(EUnexpectedMacro, ELabelTabError, 57)
// Failed lookups while classifying a command word; handled by the engine, never reported.
ORBIL_ERROR(EUndefinedReserved, ELabelTabError, 18)
ORBIL_ERROR(EUndefinedMacro, ELabelTabError, 18)

ORBIL_ERROR(EUnexpectedColon, ELineSplitterError, 71)
ORBIL_ERROR(EStringNotTerminated, ELineSplitterError, 72)
ORBIL_ERROR(EMisplacedLabelChar, ELineSplitterError, 73)

ORBIL_ERROR(ETildeOutsideMacro, EMacroError, 91)

ORBIL_ERROR(EFileNotFound, EFileStackError, 81)
ORBIL_ERROR(ECircularReference, EFileStackError, 82)

// Internal failures: reported as 500 for the line, then the run ends with 105 or 18.
class EInternalError : public EInternalFailure {
public:
    EInternalError() : EInternalFailure(105) {}
};
class EInternalParserError : public EInternalFailure {
public:
    EInternalParserError() : EInternalFailure(18) {}
};
class ENotInitialized : public EInternalFailure {
public:
    ENotInitialized() : EInternalFailure(18) {}
};
class EMacroNotOpen : public EInternalFailure {
public:
    EMacroNotOpen() : EInternalFailure(18) {}
};

// End the run early without a line error of their own: too many errors (already reported) and the
// searched address found.
class ERunEnded : public std::exception {
public:
    const char* what() const noexcept override { return "run ended"; }
};
class ETooManyErrors : public ERunEnded {};
class ESearchedAddressFound : public ERunEnded {};

// A back-end library cannot be loaded ("A - ...") or lacks an entry point ("B - ...").
class EASMDLLFailure : public std::exception {
public:
    explicit EASMDLLFailure(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    bool missingEntryPoint() const { return !message_.empty() && message_[0] == 'B'; }

private:
    std::string message_;
};

// Error numbers that are not raised by a class of their own.
namespace errnum {
constexpr int32_t kInternalParser = 18;
constexpr int32_t kUserBreak = 20;
constexpr int32_t kTooManyErrors = 21;
constexpr int32_t kInternal = 105;
constexpr int32_t kOutputFile = 113;
constexpr int32_t kInternalInLine = 500;
constexpr int32_t kBackendNotLoadable = 501;
constexpr int32_t kBackendDamaged = 502;
constexpr int32_t kBackendTooNew = 503;
constexpr int32_t kProcessorUnavailable = 504;
constexpr int32_t kBusy = 505;
constexpr int32_t kSetupFailed = 506;
constexpr int32_t kIfdefWarning = 1000;
constexpr int32_t kSecondOrg = 1001;
constexpr int32_t kCompleted = 1002;
constexpr int32_t kFillBytes = 1003;
constexpr int32_t kSegmentSize = 1004;
constexpr int32_t kBackendBase = 10000;
} // namespace errnum

// Text of an engine error, warning or hint number (below 10000); language 1 = German.
const char* errorText(int32_t number, int32_t language);
// Text for back-end numbers while no back-end is bound.
const char* unboundBackendErrorText();
// The text of the exception being handled (call only inside a catch block): what() of a
// std::exception, "" for anything else.
std::string currentFailureText();

#undef ORBIL_ERROR
#undef ORBIL_ERROR_BASE
