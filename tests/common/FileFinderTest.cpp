// Finding the files sources name: exact first, then every component without regard to letter case.
#include <gtest/gtest.h>

#include "FileFinder.h"
#include "TestSupport.h"

TEST(FileFinder, EveryComponentIsMatchedWithoutRegardToCase)
{
    TTempDir dir;
    writeFile(dir.file("Sub/Deeper/x.asm"), "x");
    writeFile(dir.file("Sub/Y.Asm"), "y");
    writeFile(dir.file("lib/z.asm"), "z");
    std::filesystem::create_directories(dir.file("lib/folder.asm"));
    TFileFinder finder;
    const struct {
        std::string name, found;
    } cases[] = {
        {dir.file("Sub/Deeper/x.asm"), dir.file("Sub/Deeper/x.asm")}, // as written
        {dir.file("SUB/DEEPER/X.ASM"), dir.file("Sub/Deeper/x.asm")}, // unquoted names come upper-cased
        {dir.file("sub/y.asm"), dir.file("Sub/Y.Asm")},
        {dir.file("sub//y.asm"), dir.file("Sub/Y.Asm")},
        {dir.file("Sub/../LIB/Z.ASM"), dir.file("Sub/../lib/z.asm")}, // the path stays as written
        {dir.file("sub/none.asm"), ""},
        {dir.file("lib/folder.asm"), ""}, // a folder is no file
        {dir.file("SUB/DEEPER"), ""},
        {dir.file("nowhere/x.asm"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finder.find(c.name), c.found) << c.name;
}

TEST(FileFinder, ExactNameWinsOverOtherSpellings)
{
    TTempDir dir;
    writeFile(dir.file("a.asm"), "lower");
    writeFile(dir.file("A.ASM"), "upper");
    writeFile(dir.file("B.asm"), "B");
    writeFile(dir.file("b.ASM"), "b");
    TFileFinder finder;
    EXPECT_EQ(finder.find(dir.file("A.ASM")), dir.file("A.ASM"));
    EXPECT_EQ(finder.find(dir.file("a.asm")), dir.file("a.asm"));
    EXPECT_EQ(finder.find(dir.file("B.ASM")), dir.file("B.asm")); // the first in sorted order
}
