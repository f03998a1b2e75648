// A back-end for tests only, never installed: made-up instructions that exercise every part of the
// engine's binding. Variants (compile definitions) leave out entry points or change answers.
//
//   TNOP            -> 00                 TBYTE e   -> one byte (range -128..255, "D")
//   TWORD e         -> two bytes, low first
//   TDATA e, ...    -> one byte each      TSETV e   -> "LD" + value: defines the line's label
//   TERR X          -> error letter X     TBROKEN   -> an error without a code
//   TERR CRASH      -> a std::runtime_error (a back-end failing in a way the engine does not know)
//   R0, R1          -> register names after the mnemonics: error "A" as instructions
//   option CRASH=1; -> ASM_SETUPOPTIONS throws the same std::runtime_error
#include <cstdint>
#include <stdexcept>
#include <string>

#include "AssemblerError.h"
#include "BackendExports.h"
#include "OptionString.h"

#ifndef TEST_FAMILY
#define TEST_FAMILY "Test"
#endif
#ifndef TEST_NEEDED_VERSION
#define TEST_NEEDED_VERSION 1
#endif

namespace {

TEvalFunction evaluate = nullptr;
int32_t testValue = 0; // option TESTVAL, predefined as label TESTVAL

enum Command { TNOP = 1, TBYTE, TWORD, TDATA, TSETV, TERR, TBROKEN };
const char* const kCommands[] = {"TNOP", "TBYTE", "TWORD", "TDATA", "TSETV", "TERR", "TBROKEN", "R0", "R1"};

std::string hexByte(int32_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(v >> 4) & 15], digits[v & 15]};
}

int32_t byteValue(const std::string& text, uint8_t pass)
{
    if (pass == 1)
        return 0;
    const int32_t v = evaluate(text);
    if (v < -128 || v > 255)
        throw AssemblerError('D');
    return v;
}

void expectCount(const TStringList& ops, std::size_t n)
{
    if (ops.count() < n)
        throw AssemblerError('C');
    if (ops.count() > n)
        throw AssemblerError(n == 0 ? 'B' : 'F');
}

} // namespace

ASM_EXPORT int32_t ASM_GETNEEDEDPARSERVERSION() { return TEST_NEEDED_VERSION; }

#ifndef TEST_NO_FAMILY
ASM_EXPORT void ASM_FAMILY(std::string& family) { family = TEST_FAMILY; }
#endif

#ifdef TEST_WORD_WIDTH
ASM_EXPORT int32_t ASM_WORDWIDTH() { return TEST_WORD_WIDTH; }
#endif

ASM_EXPORT void ASM_SETUPOPTIONS(const std::string& text)
{
    options::forEachItem(text, [](std::string_view key, std::string_view value) {
        if (key == "TESTVAL")
            options::intValue(value, testValue);
        if (key == "CRASH" && value == "1")
            throw std::runtime_error("test back-end failure");
    });
}

ASM_EXPORT void ASM_PREPARE() {}

ASM_EXPORT void ASM_SETUPEVALFUNCTION(TEvalFunction eval) { evaluate = eval; }

ASM_EXPORT void ASM_CONFIGURE(std::string&, THostApplication*, int32_t) {}

ASM_EXPORT void ASM_FILLCOMMANDLIST(TStringList& list)
{
    for (const char* c : kCommands)
        list.add(c);
}

ASM_EXPORT void ASM_FILLPREDEFLABELS(TStringList& list)
{
    list.add("TESTCONST=1234");
    list.add("TESTNEG=-5");
    list.add("BADVALUE=12AB");
    list.add("TNOP=7");
    list.add("TESTVAL=" + std::to_string(testValue));
}

ASM_EXPORT void ASM_GETERRORTEXT(std::string& text, int32_t language, int32_t code)
{
    static const char* const english[] = {"Syntax error", "No parameter expected", "Parameter expected",
                                          "Expression out of range", "Second parameter expected",
                                          "Too many parameters", "Invalid argument", "Test error H"};
    static const char* const german[] = {"Syntaxfehler", "Kein Parameter erwartet", "Parameter erwartet",
                                         ("Ausdruck au\xDF" "erhalb des zul\xE4ssigen Wertebereichs"),
                                         "Zweiter Parameter erwartet", "Zu viele Parameter",
                                         "Argument hier nicht zul\xE4ssig", "Testfehler H"};
    if (code >= 'A' && code <= 'H')
        text = language == 1 ? german[code - 'A'] : english[code - 'A'];
    else
        text = language == 1 ? "Unbekannte Fehlernummer - Interner Fehler" : "Unknown error code - internal error";
}

ASM_EXPORT void ASM_ASSEMBLE(std::string& result, int32_t command, const TStringList& ops, uint8_t pass)
{
    result.clear();
    switch (command) {
    case TNOP:
        expectCount(ops, 0);
        result = "00";
        break;
    case TBYTE:
        expectCount(ops, 1);
        result = hexByte(byteValue(ops.line(0), pass));
        break;
    case TWORD: {
        expectCount(ops, 1);
        int32_t v = 0;
        if (pass == 2) {
            v = evaluate(ops.line(0));
            if (v < -32768 || v > 65535)
                throw AssemblerError('D');
        }
        result = hexByte(v) + hexByte(v >> 8);
        break;
    }
    case TDATA:
        if (ops.count() == 0)
            throw AssemblerError('C');
        for (const std::string& op : ops)
            result += hexByte(byteValue(op, pass));
        break;
    case TSETV: {
        expectCount(ops, 1);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "LD%X", static_cast<unsigned>(evaluate(ops.line(0))));
        result = buffer;
        break;
    }
    case TERR:
        expectCount(ops, 1);
        if (ops.line(0) == "CRASH")
            throw std::runtime_error("test back-end failure");
        throw AssemblerError(ops.line(0).empty() ? 'A' : ops.line(0)[0]);
    case TBROKEN:
        throw AssemblerError(0);
    default:
        throw AssemblerError('A');
    }
}
