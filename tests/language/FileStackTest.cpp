// Include file stack: resolution order, circular references, line counting.
#include <gtest/gtest.h>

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
}
