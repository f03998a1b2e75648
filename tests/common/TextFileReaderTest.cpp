// Reading a text file through a small buffer: the same lines as splitting the whole text, wherever
// the buffer's ends fall.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "TextFile.h"
#include "TextFileReader.h"

namespace {

std::vector<std::string> wholeTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t position = 0;
    std::string_view line;
    while (nextTextLine(text, position, line))
        lines.emplace_back(line);
    return lines;
}

std::vector<std::string> readerLines(const std::string& path, std::size_t bufferSize)
{
    TTextFileReader reader(bufferSize);
    EXPECT_TRUE(reader.open(path));
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.nextLine(line))
        lines.emplace_back(line);
    EXPECT_FALSE(reader.failed());
    return lines;
}

} // namespace

TEST(TextFileReader, SameLinesAsTheWholeTextForEveryBufferSize)
{
    TTempDir dir;
    const std::string texts[] = {
        "a\r\nb\nc\rd",
        "a\r\n",
        "a\r\n\r\n",
        "\n\r\r\n",
        "",
        "x\r",
        "\r\n",
        "a line longer than the smallest buffers\r\nshort\rlast line without an end",
        std::string("x\0y\xE4\r\n", 6),
    };
    for (const std::string& text : texts) {
        writeFile(dir.file("t.asm"), text);
        for (std::size_t size : {1u, 2u, 3u, 5u, 64u})
            EXPECT_EQ(readerLines(dir.file("t.asm"), size), wholeTextLines(text)) << "buffer " << size << ": " << text;
    }
}

TEST(TextFileReader, ByteOrderMarkSkippedOnlyWhereItIs)
{
    TTempDir dir;
    // contents -> whether the prefix is skipped, first line
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"\xEF\xBB\xBFone\ntwo", true, "one"},
        {"\xEF\xBBone", false, "\xEF\xBBone"},
        {"\xEF\xBB", false, "\xEF\xBB"},
        {"one", false, "one"},
    };
    for (const auto& [contents, skipped, first] : cases) {
        writeFile(dir.file("b.asm"), contents);
        TTextFileReader reader(2);
        ASSERT_TRUE(reader.open(dir.file("b.asm")));
        EXPECT_EQ(reader.skipPrefix("\xEF\xBB\xBF"), skipped);
        std::string_view line;
        ASSERT_TRUE(reader.nextLine(line));
        EXPECT_EQ(line, first);
    }
}

TEST(TextFileReader, RefusesWhatIsNoRegularFile)
{
    TTempDir dir;
    TTextFileReader reader;
    EXPECT_FALSE(reader.open(dir.file("missing.asm")));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(reader.open(dir.path()));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(reader.isOpen());
    std::string_view line;
    EXPECT_FALSE(reader.nextLine(line));
    // A reader moved elsewhere goes on where the first one stood.
    writeFile(dir.file("m.asm"), "1\n2\n");
    ASSERT_TRUE(reader.open(dir.file("m.asm")));
    ASSERT_TRUE(reader.nextLine(line));
    TTextFileReader moved(std::move(reader));
    ASSERT_TRUE(moved.nextLine(line));
    EXPECT_EQ(line, "2");
    EXPECT_FALSE(moved.nextLine(line));
}

namespace {

std::size_t openDescriptors()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

} // namespace

// A chain of includes keeps a reader open per level: a file that fit into the buffer has been read
// to its end and holds no descriptor, a longer one holds its own until its end is read.
TEST(TextFileReader, HoldsADescriptorOnlyUntilTheEndIsRead)
{
    TTempDir dir;
    writeFile(dir.file("small.asm"), "1\n2\n");
    writeFile(dir.file("long.asm"), std::string(100, 'x') + "\n" + std::string(100, 'y'));
    const std::size_t before = openDescriptors();
    std::vector<TTextFileReader> readers;
    for (int i = 0; i < 300; ++i) {
        readers.emplace_back(64);
        ASSERT_TRUE(readers.back().open(dir.file("small.asm")));
    }
    EXPECT_EQ(openDescriptors(), before);
    TTextFileReader longer(16);
    ASSERT_TRUE(longer.open(dir.file("long.asm")));
    EXPECT_EQ(openDescriptors(), before + 1);
    std::string_view line;
    std::string last;
    while (longer.nextLine(line))
        last = line;
    EXPECT_EQ(last, std::string(100, 'y'));
    EXPECT_EQ(openDescriptors(), before);
    for (TTextFileReader& r : readers) {
        ASSERT_TRUE(r.nextLine(line));
        EXPECT_EQ(line, "1");
    }
}
