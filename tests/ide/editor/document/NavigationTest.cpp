// Word steps and tab stops over a text model.
#include <gtest/gtest.h>

#include "EditDocument.h"
#include "EditorNavigation.h"

TEST(Navigation, WordSteps)
{
    TEditDocument e;
    e.ReplaceLines({"  LD A,(IX+5) ; comment", "next_word", "", "x"});
    const struct {
        int line, col;
        bool right;
        int toLine, toCol;
    } cases[] = {
        {0, 0, true, 0, 4},    // over the blanks and "LD"
        {0, 4, true, 0, 6},    // " A"
        {0, 6, true, 0, 10},   // ",(IX"
        {0, 23, true, 1, 9},   // at the line end: the next line, then its word
        {0, 50, true, 1, 9},   // beyond the end counts as the end
        {3, 1, true, 3, 1},    // the end of the last line stays
        {0, 10, false, 0, 8},  // back to the start of "IX"
        {0, 4, false, 0, 2},   // "LD"
        {1, 0, false, 0, 16},  // past column 0 once: the previous line's last word
        {1, 5, false, 1, 0},
        {0, 2, false, 0, 0},
    };
    for (const auto& c : cases) {
        int line = c.line, col = c.col;
        if (c.right)
            WordRight(e, line, col);
        else
            WordLeft(e, line, col);
        EXPECT_EQ(std::make_pair(line, col), std::make_pair(c.toLine, c.toCol))
            << (c.right ? "right" : "left") << " from " << c.line << ":" << c.col;
    }
}

TEST(Navigation, TabStopsFollowTheLinesAbove)
{
    TEditDocument e;
    e.ReplaceLines({
        "start:  LD      A,5     ; x",
        "",
        "        yy", // a word that begins on the last character would be no stop
        "",
    });
    const struct {
        int col, line;
        bool fixed;
        int next;
    } nextCases[] = {
        {-1, 3, false, 8},  // a new line after an indented one: its indentation
        {-1, 3, true, 0},   // fixed tabs: column 0
        {0, 1, false, 8},   // the stops of the line above: 0, 8, 16, 24
        {8, 1, false, 16},
        {20, 1, false, 24},
        {24, 1, false, 30}, // past every stop: the next multiple of TabLength (10)
        {3, 1, true, 10},
        {10, 3, false, 16}, // the line above (2) has no stop at or after 10: line 0 is asked
        {0, 0, false, 8},   // line 0 is its own reference
    };
    for (const auto& c : nextCases)
        EXPECT_EQ(NextTabStop(e, c.col, c.line, c.fixed, 10), c.next) << c.col << " on " << c.line;

    const struct {
        int col, line;
        bool fixed;
        int previous;
    } previousCases[] = {
        {20, 1, false, 16},
        {17, 1, false, 16},
        {9, 1, false, 8},
        {1, 1, false, 0},  // no stop at column -1 or less: fixed stops
        {15, 1, true, 10},
        {10, 1, true, 0},
        {0, 1, true, 0},
        {12, 3, false, 8}, // line 2 has its stop 8 at 10 or less
    };
    for (const auto& c : previousCases)
        EXPECT_EQ(PreviousTabStop(e, c.col, c.line, c.fixed, 10), c.previous) << c.col << " on " << c.line;
}
