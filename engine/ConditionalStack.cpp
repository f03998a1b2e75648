// The conditional stack.
#include "ConditionalStack.h"

#include "ParserExceptions.h"

void TConditionalStack::beginPass()
{
    levels_.clear();
    skipLevels_ = 0;
    replayed_ = 0;
}

void TConditionalStack::forgetDecisions()
{
    decisions_.clear();
    replayed_ = 0;
}

void TConditionalStack::push(char state)
{
    levels_.push_back(state);
    if (state == 'f' || state == 'x')
        ++skipLevels_;
}

void TConditionalStack::pushDecision(bool taken)
{
    decisions_.push_back(taken ? 'T' : 'F');
    push(taken ? 't' : 'f');
}

void TConditionalStack::replayDecision()
{
    if (replayed_ >= decisions_.size())
        throw EInternalParserError(); // pass 2 met an IF that pass 1 did not decide
    push(decisions_[replayed_++] == 'T' ? 't' : 'f');
}

void TConditionalStack::elseBranch()
{
    if (levels_.empty())
        throw EELSEWithoutIF();
    char& top = levels_.back();
    if (top == 'e' || top == 'x')
        throw EELSEtwice();
    if (top == 't') {
        top = 'x';
        ++skipLevels_;
    } else {
        top = 'e';
        --skipLevels_;
    }
}

void TConditionalStack::endif()
{
    if (levels_.empty())
        throw EENDIFWithoutIF();
    const char top = levels_.back();
    levels_.pop_back();
    if (top == 'f' || top == 'x')
        --skipLevels_;
}
