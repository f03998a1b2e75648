// Finding a text in lines: separators, case, whole words, direction, ranges, the proposed text.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "EditDocument.h"
#include "TextSearch.h"

namespace {

using namespace searchopt;

// Replaces every line of the document at once, so each case starts from exactly its own lines and
// keeps nothing from a previous case.
void fill(TEditDocument& document, const std::vector<std::string>& lines) { document.ReplaceLines(lines); }

} // namespace

TEST(TextSearch, SeparatorsAreExactlyTheListedCodes)
{
    // The expected separators are four single codes plus the ranges 39–47, 58–63, 91–94 and
    // 123–126, which makes 27 codes in all; every other code from 0 to 255 must be rejected.
    std::set<int> separators = {32, 33, 34, 96};
    for (int c = 39; c <= 47; ++c)
        separators.insert(c);
    for (int c = 58; c <= 63; ++c)
        separators.insert(c);
    for (int c = 91; c <= 94; ++c)
        separators.insert(c);
    for (int c = 123; c <= 126; ++c)
        separators.insert(c);
    // Where char is signed, the cast turns codes 128–255 into negative values, so the loop also
    // checks that such bytes are never taken for separators.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(isSearchSeparator(static_cast<char>(c)), separators.count(c) == 1) << "code " << c;
}

// One row of the find table: the lines, the search text and its option bits, where the search may
// start, and the expected result.
struct TFindCase {
    const char* name;
    std::vector<std::string> lines;
    std::string text;
    int options;
    // Its four numbers are a start and an end position, each as line then column. The range
    // excludes the end and is put in order when the end comes first.
    TSearchRange selection; // used with kSelection
    // The caret counts only with kFromCaret. kAll ignores it: a caret at (1,1) still finds (0,0).
    int caretLine, caretCol;
    bool found;
    // The zero-based position of the match's first character, compared only when found is true.
    int line, col;
};

class FindCases : public ::testing::TestWithParam<TFindCase> {};

TEST_P(FindCases, FindsTheExpectedOccurrence)
{
    const TFindCase& c = GetParam();
    TEditDocument document;
    fill(document, c.lines);
    // Both outputs start at -1, a value no case expects, so a match reported without a written
    // position fails the checks.
    int line = -1, col = -1;
    // RangeFromOptions turns the option bits, the selection and the caret into one range. FindText
    // searches only that range and writes the first match in the search direction.
    const bool found = FindText(document, c.text, c.options,
                                RangeFromOptions(document, c.options, c.selection, c.caretLine, c.caretCol), line, col);
    ASSERT_EQ(found, c.found) << c.name;
    if (found) {
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_EQ(col, c.col) << c.name;
    }
}

constexpr int kAll = kForward | kWholeText | kFromBeginning;
// From the caret forward: with the caret at (0,1) in "abc abc", the match at column 0 is already
// passed, so the result is (0,4). With "abc" on two lines the result is (1,0).
constexpr int kHere = kForward | kWholeText | kFromCaret;
// From the caret backward: with "a1", "a2", "a3" and the caret at (2,0), the result is (1,0). On
// "x a a", caret columns 5 and 3 both give (0,2), the leftmost match of the line. With the caret
// at (0,0) nothing lies before it.
constexpr int kBack = kBackward | kWholeText | kFromCaret;

INSTANTIATE_TEST_SUITE_P(
    Table, FindCases,
    ::testing::Values(
        TFindCase{"case ignored", {"nop", "ld a,b"}, "LD A", kAll, {}, 0, 0, true, 1, 0},
        TFindCase{"case matters", {"ld a", "LD b"}, "LD", kAll | kMatchCase, {}, 0, 0, true, 1, 0},
        TFindCase{"umlaut in either case", {"x", "gr\xC4" "n"}, "gr\xE4", kAll, {}, 0, 0, true, 1, 0},
        TFindCase{"umlaut when case matters", {"gr\xC4" "n"}, "gr\xE4", kAll | kMatchCase, {}, 0, 0, false, 0, 0},
        TFindCase{"rejected word skips the line", {"xab ab", "ab"}, "ab", kAll | kWholeWords, {}, 0, 0, true, 1, 0},
        TFindCase{"$10 is a word", {"LD A,$100", "LD A,$10"}, "$10", kAll | kWholeWords, {}, 0, 0, true, 1, 5},
        TFindCase{"underscore and hash are word characters", {"a_b", "x#a", "(a)"}, "a", kAll | kWholeWords, {}, 0,
                  0, true, 2, 1},
        TFindCase{"apostrophe, colon, question mark separate", {"'a:", "?a?"}, "a", kAll | kWholeWords, {}, 0, 0,
                  true, 0, 1},
        TFindCase{"digits belong to the word", {"a1 1a"}, "a", kAll | kWholeWords, {}, 0, 0, false, 0, 0},
        TFindCase{"line ends pass", {"ab"}, "ab", kAll | kWholeWords, {}, 0, 0, true, 0, 0},
        TFindCase{"from the caret forward", {"abc abc"}, "abc", kHere, {}, 0, 1, true, 0, 4},
        TFindCase{"from the caret on the next line", {"abc", "abc"}, "abc", kHere, {}, 0, 1, true, 1, 0},
        TFindCase{"backward from the caret", {"a1", "a2", "a3"}, "a", kBack, {}, 2, 0, true, 1, 0},
        TFindCase{"backward takes the leftmost of a line", {"x a a"}, "a", kBack, {}, 0, 5, true, 0, 2},
        TFindCase{"backward stops at the caret", {"x a a"}, "a", kBack, {}, 0, 3, true, 0, 2},
        TFindCase{"backward finds nothing before", {"a", "x"}, "a", kBack, {}, 0, 0, false, 0, 0},
        TFindCase{"whole text from the beginning ignores the caret", {"a", "x"}, "a", kAll, {}, 1, 1, true, 0, 0},
        TFindCase{"whole text backward ends at the last line", {"a", "a"}, "a", kBackward | kWholeText | kFromBeginning,
                  {}, 0, 0, true, 1, 0},
        TFindCase{"selection start", {"aa", "aa", "aa"}, "a", kForward | kSelection | kFromBeginning, {1, 2, 2, 1},
                  0, 0, true, 2, 0},
        TFindCase{"selection end", {"xa", "a"}, "a", kForward | kSelection | kFromBeginning, {0, 0, 0, 1}, 1, 0,
                  false, 0, 0},
        TFindCase{"selection reversed", {"xa", "a"}, "a", kForward | kSelection | kFromBeginning, {1, 0, 0, 0}, 0, 0,
                  true, 0, 1},
        TFindCase{"columns clipped", {"ab", "ab"}, "b", kForward | kSelection | kFromBeginning, {0, 9, 1, 9}, 0, 0,
                  true, 1, 1},
        TFindCase{"not found", {"abc"}, "abd", kAll, {}, 0, 0, false, 0, 0}),
    [](const ::testing::TestParamInfo<TFindCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_': "$10 is a word" becomes "_10_is_a_word". The unsigned char cast keeps
        // isalnum defined for bytes above 127.
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(TextSearch, ASearcherGoesOnAfterAnOccurrenceOrAReplacement)
{
    TEditDocument document;
    fill(document, {"a a", "a"});
    TTextSearcher searcher(document, "a", kAll, NormalisedRange(document, {0, 0, 1, 1}));
    int line = 0, col = 0;
    // Each Next resumes just after the match it reported before, so the matches come in order:
    // (0,0), then (0,2), then (1,0).
    ASSERT_TRUE(searcher.Next(line, col));
    EXPECT_EQ(std::make_pair(line, col), std::make_pair(0, 0));
    ASSERT_TRUE(searcher.Next(line, col));
    EXPECT_EQ(std::make_pair(line, col), std::make_pair(0, 2));
    ASSERT_TRUE(searcher.Next(line, col));
    EXPECT_EQ(std::make_pair(line, col), std::make_pair(1, 0));
    EXPECT_FALSE(searcher.Next(line, col));
    EXPECT_EQ(searcher.StopLine(), 2); // one line past the range
    EXPECT_EQ(searcher.StopCol(), 0);  // left of the text examined last (after the occurrence)
}

struct TProposalCase {
    const char* name;
    std::vector<std::string> lines;
    bool selection;
    TSearchRange range;
    int caretLine, caretCol;
    std::string expected;
};

class ProposalCases : public ::testing::TestWithParam<TProposalCase> {};

TEST_P(ProposalCases, ProposesTheText)
{
    const TProposalCase& c = GetParam();
    TEditDocument document;
    fill(document, c.lines);
    // ProposedSearchText takes a selection that lies within one line, clipped to that line;
    // otherwise it takes the word at the caret.
    EXPECT_EQ(ProposedSearchText(document, c.selection, c.range, c.caretLine, c.caretCol), c.expected) << c.name;
}

// Blanks bound the words: in " ld a,(hl) x" the caret at column 6 yields "a,(hl)", comma and
// parentheses included. A caret at a word's end, or on the blank behind it, still yields that
// word. A caret past the line end yields "". The selection (0,3)-(0,40) is clipped to "a,b". A
// selection over two lines gives "nop", the word at the caret (1,1).
INSTANTIATE_TEST_SUITE_P(
    Table, ProposalCases,
    ::testing::Values(TProposalCase{"word around the caret", {" ld a,(hl) x"}, false, {}, 0, 6, "a,(hl)"},
                      TProposalCase{"caret at the word end", {"nop"}, false, {}, 0, 3, "nop"},
                      TProposalCase{"caret on a blank after a word", {"ld a"}, false, {}, 0, 2, "ld"},
                      TProposalCase{"caret beyond the line end", {"nop"}, false, {}, 0, 5, ""},
                      TProposalCase{"selection in one line", {"ld a,b"}, true, {0, 3, 0, 5}, 0, 5, "a,"},
                      TProposalCase{"selection clipped", {"ld a,b"}, true, {0, 3, 0, 40}, 0, 40, "a,b"},
                      TProposalCase{"selection over lines gives the word", {"ld a", "nop"}, true, {0, 3, 1, 1}, 1, 1,
                                    "nop"}));
