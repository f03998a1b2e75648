// Conditional assembly: one level per open IF, and the decisions of pass 1, which pass 2 replays so
// that both passes assemble the same branches even when symbols change meaning in between.
#pragma once

#include <cstdint>
#include <string>

class TConditionalStack {
public:
    // A new pass: no open level. The decisions recorded in pass 1 are kept for pass 2 to replay.
    void beginPass();
    // Pass 1 records anew.
    void forgetDecisions();

    bool empty() const { return levels_.empty(); }
    // Lines are skipped while any level is a false IF or the ELSE of a true one.
    bool skipped() const { return skipLevels_ > 0; }

    // An IF inside a skipped region (and every IF of pass 0, which only tracks nesting).
    void pushSkipped() { push('f'); }
    void pushTaken() { push('t'); }
    // Pass 1: records the decision and opens the level.
    void pushDecision(bool taken);
    // Pass 2: opens the level as pass 1 decided; EInternalParserError when pass 1 decided no more IFs.
    void replayDecision();
    // ELSE (error 4 without an open level is checked by the caller with empty()): error 6 when the
    // level already had its ELSE.
    void elseBranch();
    // ELSEIF: error 40 without an open level, 39 after the level's ELSE. A level that has taken a
    // branch skips from here on; true when the condition must be decided, that is when the level has
    // taken no branch yet and no outer level skips.
    bool elseIf();
    // Pass 1: records the decision of an ELSEIF for which elseIf() was true; a true one is taken.
    void decideElseIf(bool taken);
    // Pass 2: the ELSEIF as pass 1 decided it.
    void replayElseIf();
    // ENDIF: error 7 without an open level.
    void endif();

private:
    void push(char state);
    bool nextReplayed();
    void takeTop();

    // t: IF or ELSEIF true, f: IF false or skipped (no branch taken yet), d: ELSEIF after a taken
    // branch, x: ELSE after a taken branch, e: ELSE after none
    std::string levels_;
    int skipLevels_ = 0;    // levels that are f, d or x
    std::string decisions_; // T/F of every IF and decided ELSEIF of pass 1, in source order
    std::size_t replayed_ = 0;
};
