// Reading text files into lines, and the label table (.TAB) of a run.
#include <gtest/gtest.h>

#include "LabelTableFile.h"
#include "TestSupport.h"
#include "TextFile.h"

TEST(TextFile, LinesEndAtCrLfLfOrCr)
{
    TTempDir dir;
    // file contents -> lines
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},          // a line end at the very end adds no line
        {"a\r\n\r\n", {"a", ""}},
        {"\n\r\r\n", {"", "", ""}}, // LF, CR, CR LF
        {"", {}},
        {std::string("x\0y\xE4", 4), {std::string("x\0y\xE4", 4)}}, // bytes kept as they are
    };
    for (const auto& [contents, expected] : cases) {
        writeFile(dir.file("t.asm"), contents);
        // lines and error start out filled, so the checks show that loading replaces them rather
        // than appending to them.
        std::vector<std::string> lines{"stale"};
        std::string error = "stale";
        EXPECT_TRUE(loadTextLines(dir.file("t.asm"), lines, error));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(error, "");
    }
}

TEST(TextFile, UnreadableFilesGiveTheSystemsReason)
{
    TTempDir dir;
    std::vector<std::string> lines{"stale"};
    std::string error;
    // A missing file fails. The error text is the system's message for the failing open, and lines
    // is cleared.
    EXPECT_FALSE(loadTextLines(dir.file("missing.asm"), lines, error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_TRUE(lines.empty());
    // A folder is refused too, with the message for EISDIR.
    EXPECT_FALSE(loadTextLines(dir.path(), lines, error));
    EXPECT_EQ(error, "Is a directory");
}

TEST(LabelTableFile, ParsesNameValueAndLocation)
{
    TLabelRecord r;
    // The format is NAME=value:line:macro line:file. The file is everything after the third colon,
    // so "/src/my:prog.asm" keeps its colon and the trailing CR is dropped.
    ASSERT_TRUE(parseLabelLine("START=256:12:0:/src/my:prog.asm\r", r));
    EXPECT_EQ(r.name, "START");
    // valueText keeps the value as written, next to its numeric form.
    EXPECT_EQ(r.valueText, "256");
    EXPECT_EQ(r.value, 256);
    EXPECT_EQ(r.location.line, 12);
    EXPECT_EQ(r.location.macroLine, 0);
    EXPECT_EQ(r.location.file, "/src/my:prog.asm");
    ASSERT_TRUE(parseLabelLine("neg=-3:4:2:/a.asm", r));
    EXPECT_EQ(r.value, -3);
    EXPECT_EQ(r.location.macroLine, 2);
    // Each bad line lacks a part, has an empty name or file, or has a non-number. A failed parse
    // must leave the record untouched, which the check of the name "neg" shows.
    for (const char* bad : {"", "=1:2:0:/a.asm", "NAME", "NAME=1", "NAME=1:x:0:/a.asm", "NAME=1:2:0:"}) {
        TLabelRecord kept = r;
        EXPECT_FALSE(parseLabelLine(bad, kept)) << bad;
        EXPECT_EQ(kept.name, "neg") << bad; // unchanged by a line that does not parse
    }
}

TEST(LabelTableFile, ReadsTheWellFormedLines)
{
    TTempDir dir;
    writeFile(dir.file("p.TAB"), "A=1:1:0:/p.asm\r\ngarbage\r\nB=2:3:0:/p.asm\r\n");
    std::vector<TLabelRecord> records;
    // The "garbage" line is skipped, and the read still succeeds with the two good records.
    ASSERT_TRUE(readLabelTableFile(dir.file("p.TAB"), records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "A");
    EXPECT_EQ(records[1].location.line, 3);
    // A missing table fails and empties the list, so no records from the earlier read remain.
    EXPECT_FALSE(readLabelTableFile(dir.file("none.TAB"), records));
    EXPECT_TRUE(records.empty());
}
