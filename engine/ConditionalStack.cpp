// The conditional stack.
#include "ConditionalStack.h"

#include "ParserExceptions.h"

// Clears the open levels, the skip count and the replay position, but keeps decisions_, so that
// pass 2 replays the decisions of pass 1 from the first one.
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

// Only f, d and x levels count toward skipLevels_, so skipped() holds while at least one such
// level is open anywhere in the stack.
void TConditionalStack::push(char state)
{
    levels_.push_back(state);
    if (state == 'f' || state == 'd' || state == 'x')
        ++skipLevels_;
}

bool TConditionalStack::nextReplayed()
{
    // Decisions are consumed strictly in source order; pass 2 must meet exactly the IFs and
    // decided ELSEIFs that pass 1 met.
    if (replayed_ >= decisions_.size())
        throw EInternalParserError(); // pass 2 met a condition that pass 1 did not decide
    return decisions_[replayed_++] == 'T';
}

void TConditionalStack::pushDecision(bool taken)
{
    decisions_.push_back(taken ? 'T' : 'F');
    push(taken ? 't' : 'f');
}

void TConditionalStack::replayDecision() { push(nextReplayed() ? 't' : 'f'); }

bool TConditionalStack::elseIf()
{
    if (levels_.empty())
        throw EELSEIFWithoutIF();
    char& top = levels_.back();
    if (top == 'e' || top == 'x')
        throw EELSEIFAfterELSE();
    // A level that has already taken a branch turns into d, which adds a skipping level for the
    // rest of the block.
    if (top == 't') {
        top = 'd';
        ++skipLevels_;
        return false;
    }
    // A count of exactly 1 means this f level is the only skipping one. For example, with outer t
    // and inner f the count is 1 and the ELSEIF is decided; with outer f and inner f it is 2, and
    // it is not.
    return top == 'f' && skipLevels_ == 1;
}

// Called only when elseIf() returned true, so the top is f, and dropping the count undoes what
// push counted.
void TConditionalStack::takeTop()
{
    levels_.back() = 't';
    --skipLevels_;
}

void TConditionalStack::decideElseIf(bool taken)
{
    decisions_.push_back(taken ? 'T' : 'F');
    if (taken)
        takeTop();
}

void TConditionalStack::replayElseIf()
{
    if (nextReplayed())
        takeTop();
}

void TConditionalStack::elseBranch()
{
    if (levels_.empty())
        throw EELSEWithoutIF();
    char& top = levels_.back();
    if (top == 'e' || top == 'x')
        throw EELSEtwice();
    // d to x and t to x both end up skipping: d was already counted, t was not. An f that turns
    // into e stops skipping.
    if (top == 'd') {
        top = 'x';
    } else if (top == 't') {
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
    // A level only gives back its skip count when it was counted as skipping; t and e never were.
    if (top == 'f' || top == 'd' || top == 'x')
        --skipLevels_;
}
