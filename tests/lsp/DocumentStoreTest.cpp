// Open documents: URIs, full and incremental changes in UTF-16 positions.
#include <gtest/gtest.h>

#include "DocumentStore.h"

using nlohmann::json;

// The table maps each URI to a decoded absolute path or to none. It covers percent escapes, a
// localhost authority, an escaped UTF-8 byte pair, dot segments, broken or NUL escapes, other
// hosts and other schemes.
TEST(LspDocuments, FileUrisAndPaths)
{
    const struct {
        const char* uri;
        const char* path; // "" = not a file
    } cases[] = {
        {"file:///home/u/prog.asm", "/home/u/prog.asm"},
        {"file:///home/u/My%20Files/a%2Bb.asm", "/home/u/My Files/a+b.asm"},
        {"file://localhost/tmp/x.asm", "/tmp/x.asm"},
        {"file:///tmp/%C3%A4.asm", "/tmp/\xC3\xA4.asm"},
        {"file:///tmp/sub/../x.asm", "/tmp/x.asm"},
        {"file:///tmp/bad%2", ""},
        {"file:///tmp/bad%zz", ""},
        {"file:///tmp/nul%00", ""},
        {"file://server/share/x.asm", ""},
        {"untitled:Untitled-1", ""},
        {"https://example.org/x.asm", ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> path = pathOfUri(c.uri);
        // value_or("") turns a rejected URI into an empty string, so one comparison checks
        // accepted and rejected cases alike, and the URI goes into the failure message.
        EXPECT_EQ(path.value_or(""), c.path) << c.uri;
    }
    // Round trip: uriOfPath has to escape blanks, plus signs, a literal percent and non-ASCII
    // bytes, so that pathOfUri gives back exactly the same bytes.
    for (const char* path : {"/home/u/My Files/a+b.asm", "/tmp/\xC3\xA4%.asm", "/a/b.asm"})
        EXPECT_EQ(pathOfUri(uriOfPath(path)).value_or(""), path);
    // A blank becomes %20 and '#' becomes %23, since an unescaped '#' would begin a URI fragment.
    EXPECT_EQ(uriOfPath("/a b/c#.asm"), "file:///a%20b/c%23.asm");
}

TEST(LspDocuments, FullAndIncrementalChanges)
{
    TDocumentStore store;
    // open refuses a URI that is not a file URI and returns false.
    EXPECT_FALSE(store.open("untitled:1", "x", 1));
    ASSERT_TRUE(store.open("file:///p/a.asm", "line one\n\xC3\xA4\xF0\x9F\x98\x80x\nend", 1));
    // A change to a document that was never opened is refused.
    EXPECT_FALSE(store.change("file:///p/other.asm", json::array({{{"text", "x"}}}), 2));
    const struct {
        const char* change;
        const char* text;
    } cases[] = {
        // after ä (1 unit) and the emoji (2 units): insert before x
        {R"({"range":{"start":{"line":1,"character":3},"end":{"line":1,"character":3}},"text":"-"})",
         "line one\n\xC3\xA4\xF0\x9F\x98\x80-x\nend"},
        // across a line end
        {R"({"range":{"start":{"line":0,"character":4},"end":{"line":1,"character":1}},"text":""})",
         "line\xF0\x9F\x98\x80-x\nend"},
        // columns past the end of a line stop at its end; lines past the end at the text's end
        {R"({"range":{"start":{"line":1,"character":99},"end":{"line":7,"character":0}},"text":"!"})",
         "line\xF0\x9F\x98\x80-x\nend!"},
        {R"({"text":"new"})", "new"},
    };
    // The four changes carry versions 2 to 5, one each.
    int version = 2;
    for (const auto& c : cases) {
        // ASSERT ends the test at the first refused change, because each case edits the text the
        // previous case left.
        ASSERT_TRUE(store.change("file:///p/a.asm", json::array({json::parse(c.change)}), version++));
        EXPECT_EQ(store.find("file:///p/a.asm")->text, c.text) << c.change;
    }
    // The last change carried version 5, so that is the stored version.
    EXPECT_EQ(store.find("file:///p/a.asm")->version, 5);
    // lineLength counts UTF-16 units without the line end: the emoji's 2 units plus 1 for the
    // two-byte character give 3, and the \r\n is not counted.
    EXPECT_EQ(lineLength("ab\n\xF0\x9F\x98\x80\xC3\xA4\r\n", 1), 3);
    store.close("file:///p/a.asm");
    // After close the URI is unknown and find returns nullptr.
    EXPECT_EQ(store.find("file:///p/a.asm"), nullptr);
}
