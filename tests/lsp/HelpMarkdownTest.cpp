// Help markup to Markdown and to plain text.
#include <gtest/gtest.h>

#include "HelpMarkdown.h"

TEST(HelpMarkdown, MarkupToMarkdown)
{
    const struct {
        const char* markup;
        const char* markdown;
    } cases[] = {
        {"\\H\\BLD - Laden\\b\\h\\\\Text", "#### **LD - Laden**\n\nText"},
        // Emphasis hugs its text; blanks stay outside the markers.
        {"a\\B bold \\bb", "a **bold** b"},
        {"\\Ii\\B bi\\i b\\b", "_i **bi**_ **b**"},
        {"\\B\\b\\Iempty\\i", "_empty_"},
        // Code spans keep their text as it is; Markdown's own characters elsewhere are escaped.
        {"\\LLD (HL),*n\\l and *n* [x] a|b", "`LD (HL),*n` and \\*n\\* \\[x\\] a\\|b"},
        {"- no list\\\\# no heading", "\\- no list\n\n\\# no heading"},
        // Links keep their text; colours, sizes, underlining and indents leave nothing.
        {"see \\AEQU|EQU\\a, \\3red\\.\\U u\\u\\S\\d x", "see EQU, red u x"},
        {"a\\/b \\c done", "a\\\\b \xE2\x9C\x93 done"},
        // Symbol runs, and Windows-1252 text as UTF-8.
        {"\\Yabp\\y \xE4\xDF", "\xCE\xB1\xCE\xB2\xCF\x80 \xC3\xA4\xC3\x9F"},
        // A table: the first row is the header; cells keep their emphasis, code and pipes.
        {"Forms\\\\\\T0202\\-\\=\\BForm\\b\\,\\C\\BBytes\\b\\,\\LLD A|B\\l\\,\\C1\\,\\tAfter",
         "Forms\n\n| **Form** | **Bytes** |\n|---|---|\n| `LD A\\|B` | 1 |\n\nAfter"},
        // Paragraphs that are all code make one code block and keep their indents.
        {"Example:\\\\\\Lx: DEFB 1\\\\    NOP\\l\\\\After", "Example:\n\n```\nx: DEFB 1\n    NOP\n```\n\nAfter"},
        // Damaged markup: an unterminated table, a missing link bar, a trailing backslash.
        {"x\\T12", "x"},
        {"x\\Anowhere", "x"},
        {"x\\", "x\\\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpToMarkdown(c.markup), c.markdown) << c.markup;
}

TEST(HelpMarkdown, PlainText)
{
    EXPECT_EQ(helpToMarkdown("\\H\\BLD\\b\\h\\\\a *b* \\LLD\\l\\\\\\T0202x\\,y\\,1\\,2\\,\\t", false),
              "LD\na *b* LD\nx\ty\n1\t2");
}
