// Include file stack: resolution order, circular references, line counting, texts the host provides.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <unistd.h>

#include "FileStack.h"
#include "ParserExceptions.h"
#include "TestSupport.h"

TEST(FileStack, SearchPathEntries)
{
    TFileStack s(" a ;\\b\\;; \"c;d\" ;e/");
    EXPECT_EQ(s.searchPath(), (std::vector<std::string>{"a/", "/b/", "c;d/", "e/"}));
}

TEST(FileStack, IncludingFolderBeforeSearchPathThenCaseInsensitive)
{
    TTempDir dir;
    writeFile(dir.file("src/main.asm"), "x\n");
    writeFile(dir.file("src/inc.asm"), "local\n");
    writeFile(dir.file("lib/inc.asm"), "library\n");
    writeFile(dir.file("lib/Only.Asm"), "only\n");
    TFileStack s(dir.file("lib"));
    s.push(dir.file("src/main.asm"));
    EXPECT_EQ(s.resolve("inc.asm"), dir.file("src/inc.asm"));
    EXPECT_EQ(s.resolve("\"ONLY.ASM\""), dir.file("lib/Only.Asm"));
    EXPECT_EQ(s.resolve("..\\lib\\inc.asm"), dir.file("src/../lib/inc.asm"));
    EXPECT_EQ(s.resolve(dir.file("lib/inc.asm")), dir.file("lib/inc.asm"));
    EXPECT_THROW(s.resolve("missing.asm"), EFileNotFound);
    EXPECT_THROW(s.resolve(" \"\" "), EFileNotFound);
}

TEST(FileStack, LinesCountedPerFileAndAllLineEndings)
{
    TTempDir dir;
    writeFile(dir.file("a.asm"), "one\r\ntwo\rthree\nfour");
    writeFile(dir.file("b.asm"), "b1\n");
    TFileStack s("");
    s.push(dir.file("a.asm"));
    std::string_view line;
    ASSERT_TRUE(s.readLine(line));
    EXPECT_EQ(line, "one");
    s.push("b.asm");
    ASSERT_TRUE(s.readLine(line));
    EXPECT_EQ(line, "b1");
    EXPECT_EQ(s.currentLine(), 1);
    EXPECT_FALSE(s.readLine(line));
    s.pop();
    std::vector<std::string> rest;
    while (s.readLine(line))
        rest.emplace_back(line);
    EXPECT_EQ(rest, (std::vector<std::string>{"two", "three", "four"}));
    EXPECT_EQ(s.currentLine(), 4);
}

TEST(FileStack, CircularInclusionIsRefused)
{
    TTempDir dir;
    writeFile(dir.file("a.asm"), "x\n");
    writeFile(dir.file("b.asm"), "y\n");
    writeFile(dir.file("c.asm"), "z\n");
    ASSERT_EQ(::symlink(dir.file("a.asm").c_str(), dir.file("alias.asm").c_str()), 0);
    TFileStack s("");
    s.push(dir.file("a.asm"));
    EXPECT_THROW(s.push("a.asm"), ECircularReference);
    EXPECT_THROW(s.push("./a.asm"), ECircularReference);
    EXPECT_THROW(s.push("alias.asm"), ECircularReference); // the same file by another name
    EXPECT_EQ(s.depth(), 1u);
    // CAT: a chain that comes back to a file it replaced would never end.
    s.push("b.asm");
    s.replaceTop("c.asm");
    EXPECT_THROW(s.replaceTop("b.asm"), ECircularReference);
    EXPECT_THROW(s.replaceTop("alias.asm"), ECircularReference);
    EXPECT_EQ(s.currentFileName(), dir.file("c.asm")); // a refused CAT leaves the file open
    // Only files that were opened count as read, each once; the list is the run's, not the pass's.
    s.closeAll();
    s.push(dir.file("a.asm"));
    s.noteRead(dir.file("d.bin"));
    s.noteRead(dir.file("d.bin"));
    EXPECT_EQ(s.filesRead(), (std::vector<std::string>{dir.file("a.asm"), dir.file("b.asm"), dir.file("c.asm"),
                                                       dir.file("d.bin")}));
}

namespace {

// Texts held in memory by full name, as an editor holds unsaved files.
class TMapProvider : public TSourceProvider {
public:
    std::map<std::string, std::string> texts;
    const std::string* sourceText(const std::string& fullName) const override
    {
        const auto it = texts.find(fullName);
        return it == texts.end() ? nullptr : &it->second;
    }
};

std::string firstLine(TFileStack& s)
{
    std::string_view line;
    return s.readLine(line) ? std::string(line) : std::string("<end>");
}

} // namespace

TEST(FileStack, ProvidedTextComesBeforeTheDisk)
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), "disk main\n");
    writeFile(dir.file("inc.asm"), "disk inc\n");
    writeFile(dir.file("Case.asm"), "disk case\n");
    writeFile(dir.file("plain.asm"), "disk plain\n");
    TMapProvider provider;
    provider.texts[dir.file("main.asm")] = "\xEF\xBB\xBFprovided main\r\n";
    provider.texts[dir.file("inc.asm")] = "provided inc";
    provider.texts[dir.file("Case.asm")] = "provided case";
    TFileStack s("", &provider);
    s.push(dir.file("./main.asm"));
    EXPECT_EQ(s.currentFileName(), dir.file("main.asm"));
    EXPECT_EQ(firstLine(s), "provided main"); // the byte-order mark skipped as on disk
    // name written in the source -> the line read
    const std::pair<const char*, const char*> cases[] = {
        {"inc.asm", "provided inc"},
        {"CASE.ASM", "provided case"}, // found on disk without regard to case, read from the host
        {"plain.asm", "disk plain"},   // not provided: the disk's text
    };
    for (const auto& [name, text] : cases) {
        s.push(name);
        EXPECT_EQ(firstLine(s), text) << name;
        s.pop();
    }
    EXPECT_EQ(readFile(dir.file("inc.asm")), "disk inc\n");
}

TEST(FileStack, ProvidedFilesNeedNoFileOnDisk)
{
    TTempDir dir;
    writeFile(dir.file("src/both.asm"), "disk\n");
    TMapProvider provider;
    provider.texts[dir.file("src/main.asm")] = "main";
    provider.texts[dir.file("src/inc.asm")] = "inc";
    provider.texts[dir.file("lib/only.asm")] = "only";
    provider.texts[dir.file("lib/both.asm")] = "library";
    TFileStack s(dir.file("lib"), &provider);
    s.push(dir.file("src/main.asm"));
    EXPECT_EQ(firstLine(s), "main");
    EXPECT_EQ(s.resolve("inc.asm"), dir.file("src/inc.asm"));
    EXPECT_EQ(s.resolve(".\\sub/..//inc.asm"), dir.file("src/inc.asm")); // asked for in normal form
    EXPECT_EQ(s.resolve("only.asm"), dir.file("lib/only.asm"));          // through the search path
    EXPECT_EQ(s.resolve("both.asm"), dir.file("src/both.asm"));          // the including folder first
    EXPECT_THROW(s.resolve("INC.ASM"), EFileNotFound); // provided names are matched exactly
    EXPECT_THROW(s.resolveOnDisk("inc.asm"), EFileNotFound); // INCLUDEBINARY, PARAMETERFILE
    s.push("only.asm");
    EXPECT_EQ(firstLine(s), "only");
    EXPECT_EQ(s.currentFileName(), dir.file("lib/only.asm"));
}

TEST(FileStack, CircularInclusionOfProvidedFiles)
{
    TTempDir dir;
    TMapProvider provider;
    for (const char* name : {"a.asm", "b.asm", "c.asm", "d.asm"})
        provider.texts[dir.file(name)] = name;
    TFileStack s("", &provider);
    s.push(dir.file("a.asm"));
    EXPECT_THROW(s.push("a.asm"), ECircularReference);
    EXPECT_THROW(s.push("./a.asm"), ECircularReference);
    s.push("b.asm"); // another file that the disk does not have either: not the same file
    EXPECT_EQ(s.depth(), 2u);
    s.replaceTop("c.asm");
    s.replaceTop("d.asm");
    EXPECT_THROW(s.replaceTop("b.asm"), ECircularReference);
    EXPECT_THROW(s.replaceTop("c.asm"), ECircularReference);
    EXPECT_THROW(s.replaceTop("a.asm"), ECircularReference);
    EXPECT_EQ(s.currentFileName(), dir.file("d.asm"));
}

TEST(FileStack, ContinuedLinesMakeOneStatementAtTheirFirstLine)
{
    TTempDir dir;
    TMapProvider provider;
    provider.texts[dir.file("main.asm")] = "a\n"
                                           " DEFB 1,2,\\\r\n"
                                           "    3,4 \\ \t\n"
                                           "\t5\n"
                                           " DEFM \"x\\\"\n"
                                           " DEFM \"open\\\n"
                                           " LD A,AF' \\\n"
                                           "B\n"
                                           " NOP ; note \\\n"
                                           " DEFB 'a',\\\n"
                                           "\\\n"
                                           "'b'\n"
                                           "last \\\n";
    TFileStack s("", &provider);
    s.push(dir.file("main.asm"));
    // statement read -> its first line, the lines joined to it, the file ended after a continuation
    const std::tuple<const char*, int32_t, int32_t, bool> expected[] = {
        {"a", 1, 0, false},
        {" DEFB 1,2,3,4 5", 2, 2, false},
        {" DEFM \"x\\\"", 5, 0, false},    // the backslash inside a string
        {" DEFM \"open\\", 6, 0, false},   // an open string never continues
        {" LD A,AF' B", 7, 1, false},      // a lone ' opens no string
        {" NOP ; note \\", 9, 0, false},   // nor does a comment
        {" DEFB 'a','b'", 10, 2, false},   // a line of a backslash alone
        {"last ", 13, 0, true},
    };
    for (const auto& [text, line, joined, atEnd] : expected) {
        EXPECT_EQ(firstLine(s), text);
        EXPECT_EQ(s.currentLine(), line) << text;
        EXPECT_EQ(s.linesJoined(), joined) << text;
        EXPECT_EQ(s.continued(), joined > 0 || atEnd) << text;
        if (s.continued()) {
            EXPECT_EQ(s.continuedAtEnd(), atEnd) << text;
        }
    }
    EXPECT_EQ(firstLine(s), "<end>");
}
