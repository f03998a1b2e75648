// Reading result-file lines and found-address locations as every front end does.
#include <gtest/gtest.h>

#include "FoundLocation.h"
#include "ResultFile.h"
#include "TestSupport.h"

namespace {

// The fields are compared even for lines that fail to parse, so a row also pins down what a
// partial parse leaves in the record.
struct TLineCase {
    const char* line;
    bool wellFormed;
    int32_t pass;
    char kind;
    int32_t number, line_, macroLine;
    const char* file;
    const char* text;
};

// Fields are separated by blanks, and the file name runs to a tab or to the end of the line, so
// "/src/my prog.asm" keeps its space and the trailing CR is dropped. In the last two rows, "1 EE
// 5" still fills pass, kind and number before it fails, and the empty line leaves kind W.
const TLineCase kLines[] = {
    {"2 E 52 12 0 /src/my prog.asm", true, 2, 'E', 52, 12, 0, "/src/my prog.asm", ""},
    {"1 W 1001 5 3 /src/a.asm\r", true, 1, 'W', 1001, 5, 3, "/src/a.asm", ""},
    {"2 O 1002 0 0 ?", true, 2, 'O', 1002, 0, 0, "?", ""},
    {"2 C 0 7 0 /src/a.asm\tECHO: 5 Hi ", true, 2, 'C', 0, 7, 0, "/src/a.asm", "ECHO: 5 Hi "},
    {"2 E 113 0 0 /out/a.BIN\tNo space left on device", true, 2, 'E', 113, 0, 0, "/out/a.BIN", "No space left on device"},
    {"2   e  52  4 0   /a.asm", true, 2, 'E', 52, 4, 0, "/a.asm", ""}, // runs of blanks, kind upper-cased
    {"2 E x 4 0 /a.asm", false, 2, 'E', 0, 4, 0, "/a.asm", ""},
    {"", false, 0, 'W', 0, 0, 0, "", ""},
    {"1 EE 5", false, 1, 'E', 5, 0, 0, "", ""},
};

} // namespace

TEST(ResultFile, ParsesLinesAsAnEditorShowsThem)
{
    for (const TLineCase& c : kLines) {
        SCOPED_TRACE(c.line);
        // A fresh record for each line, so the values expected for malformed lines come from that
        // parse alone.
        TResultRecord r;
        EXPECT_EQ(parseResultLine(c.line, r), c.wellFormed);
        EXPECT_EQ(r.pass, c.pass);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.line, c.line_);
        EXPECT_EQ(r.macroLine, c.macroLine);
        EXPECT_EQ(r.file, c.file);
        EXPECT_EQ(r.text, c.text);
    }
}

TEST(ResultFile, ReadsTheWellFormedLinesOfAFile)
{
    TTempDir dir;
    writeFile(dir.file("a.ERR"), "1 E 52 3 0 /a.asm\r\nnot a line\r\n2 C 0 4 0 /a.asm\tECHO: x \r\n");
    std::vector<TResultRecord> records;
    // The malformed middle line is skipped without failing the read, so two records remain.
    ASSERT_TRUE(readResultFile(dir.file("a.ERR"), records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].text, "ECHO: x ");
    EXPECT_FALSE(readResultFile(dir.file("missing.ERR"), records));
    // A folder fails to read, as a missing file does.
    EXPECT_FALSE(readResultFile(dir.path(), records)); // a folder is no result file
}

TEST(FoundLocation, LineMacroLineAndFile)
{
    TFoundLocation where;
    // The file is everything after the second colon, so a colon inside the name survives.
    ASSERT_TRUE(parseFoundLocation("12:3:/src/a:b.asm", where));
    EXPECT_EQ(where.line, 12);
    EXPECT_EQ(where.macroLine, 3);
    EXPECT_EQ(where.file, "/src/a:b.asm");
    ASSERT_TRUE(parseFoundLocation("0:0:?", where));
    EXPECT_EQ(where.file, "?");
    // A missing part, an empty file name, a non-number or a negative macro line each make the
    // parse fail.
    for (const char* bad : {"", "12", "12:3", "12:3:", "x:3:/a", "1:-2:/a"})
        EXPECT_FALSE(parseFoundLocation(bad, where)) << bad;
}
