// Conditional assembly: IF, IFDEF, IFSTREQ, ELSEIF, ELSE and ENDIF, decided in pass 1 and replayed in pass 2.
#include <string>
#include <string_view>

#include "Ansi.h"
#include "Assembly.h"
#include "ParserExceptions.h"


void TAssembly::conditional(int32_t number)
{
    if (number == directive::ELSE) {
        if (conditions_.empty())
            throw EELSEWithoutIF();
        expectParams(0, 0);
        conditions_.elseBranch();
        return;
    }
    if (number == directive::ENDIF) {
        expectParams(0, 0);
        conditions_.endif();
        return;
    }
    if (number == directive::ELSEIF) {
        elseIfDirective();
        return;
    }
    if (conditions_.skipped()) {
        conditions_.pushSkipped();
        return;
    }
    if (state_.pass() == 0) {
        conditions_.pushTaken();
        return;
    }
    expectParams(number == directive::IFSTREQ ? 2 : 1, number == directive::IFSTREQ ? 2 : 1);
    if (state_.pass() == 2) {
        conditions_.replayDecision();
        return;
    }
    bool result = false;
    try {
        result = number == directive::IF ? evaluateIf() : number == directive::IFDEF ? evaluateIfdef() : evaluateIfstreq();
    } catch (const EInternalFailure&) {
        throw;
    } catch (...) {
        conditions_.pushDecision(false);
        throw;
    }
    conditions_.pushDecision(result);
}

// ELSEIF takes part in the pass-1 decisions that pass 2 replays, but only when its level has taken
// no branch yet inside a region that is assembled; otherwise its condition is not looked at.
void TAssembly::elseIfDirective()
{
    if (!conditions_.elseIf() || state_.pass() == 0)
        return;
    expectParams(1, 1);
    if (state_.pass() == 2) {
        conditions_.replayElseIf();
        return;
    }
    bool result = false;
    try {
        result = evaluateIf();
    } catch (const EInternalFailure&) {
        throw;
    } catch (...) {
        conditions_.decideElseIf(false);
        throw;
    }
    conditions_.decideElseIf(result);
}

// An undefined symbol in the condition is error 3; any other failure keeps its own number.
bool TAssembly::evaluateIf()
{
    try {
        return eval_.evaluate(line_.params.line(0)) != 0;
    } catch (const EUndefinedLabel&) {
        throw EExprEvalPass1();
    }
}

bool TAssembly::evaluateIfdef()
{
    results_.reportWarning(errnum::kIfdefWarning);
    const std::string& symbol = line_.params.line(0);
    try {
        eval_.evaluate(symbol);
        return true;
    } catch (const ELabelTabError&) {
        const TLabelEntry* e = labels_.find(symbol);
        return e && (e->kind == TLabelKind::Reserved || e->kind == TLabelKind::Macro);
    } catch (const EInternalFailure&) {
        throw;
    } catch (const EParserBase&) {
        return false;
    }
}

namespace {
std::string unquoted(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.size() > 1 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return std::string(s);
}
} // namespace

bool TAssembly::evaluateIfstreq()
{
    return ansi::equalNoCase(unquoted(line_.params.line(0)), unquoted(line_.params.line(1)));
}
