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
    // ENDIF: error 7 without an open level.
    void endif();

private:
    void push(char state);

    std::string levels_;    // t: IF true, f: IF false or skipped, x: ELSE after true, e: ELSE after false
    int skipLevels_ = 0;    // levels that are f or x
    std::string decisions_; // T/F of every IF decided in pass 1
    std::size_t replayed_ = 0;
};
