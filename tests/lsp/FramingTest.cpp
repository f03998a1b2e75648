// Content-Length framing over a byte stream fed in pieces.
#include <gtest/gtest.h>

#include <deque>

#include "Framing.h"

namespace {

// Hands out the given chunks one per read, then reports the end (or a timeout, if asked).
class TChunkSource : public TByteSource {
public:
    TChunkSource(std::deque<std::string> chunks, bool timeoutAtEnd = false)
        : chunks_(std::move(chunks)), timeoutAtEnd_(timeoutAtEnd)
    {
    }
    long read(char* buffer, std::size_t size, int) override
    {
        if (chunks_.empty())
            return timeoutAtEnd_ ? -1 : 0;
        std::string& front = chunks_.front();
        const std::size_t n = std::min(size, front.size());
        front.copy(buffer, n);
        front.erase(0, n);
        if (front.empty())
            chunks_.pop_front();
        return static_cast<long>(n);
    }

private:
    std::deque<std::string> chunks_;
    bool timeoutAtEnd_;
};

using TStatus = TMessageReader::TStatus;

} // namespace

TEST(LspFraming, SplitsMessagesWhateverTheChunks)
{
    const std::string stream = frameMessage("{\"a\":1}") + "content-length:  3\r\nContent-Type: x\r\n\r\n[2]" +
                               frameMessage("\xC3\xA4\xC3\xB6");
    // The same stream in one piece, byte by byte, and split inside header and body.
    const std::deque<std::string> splits[] = {
        {stream},
        {stream.substr(0, 5), stream.substr(5, 17), stream.substr(22, 1), stream.substr(23)},
    };
    for (const auto& chunks : splits) {
        TChunkSource source(chunks);
        TMessageReader reader(source);
        std::string body;
        ASSERT_EQ(reader.next(body, -1), TStatus::Message);
        EXPECT_EQ(body, "{\"a\":1}");
        ASSERT_EQ(reader.next(body, -1), TStatus::Message);
        EXPECT_EQ(body, "[2]");
        ASSERT_EQ(reader.next(body, -1), TStatus::Message);
        EXPECT_EQ(body, "\xC3\xA4\xC3\xB6"); // the length counts bytes
        EXPECT_EQ(reader.next(body, -1), TStatus::End);
    }
    std::deque<std::string> bytes;
    for (char c : stream)
        bytes.emplace_back(1, c);
    TChunkSource source(bytes);
    TMessageReader reader(source);
    std::string body;
    int messages = 0;
    while (reader.next(body, -1) == TStatus::Message)
        ++messages;
    EXPECT_EQ(messages, 3);
}

TEST(LspFraming, DamagedHeadersAreSkippedAndIncompleteMessagesWait)
{
    const struct {
        std::string header;
    } damaged[] = {{"Content-Type: x\r\n\r\n"}, {"Content-Length: 12x\r\n\r\n"}, {"Content-Length:\r\n\r\n"},
                   {"Content-Length: 99999999999999999999\r\n\r\n"}};
    for (const auto& d : damaged) {
        TChunkSource source({d.header + frameMessage("{}")});
        TMessageReader reader(source);
        std::string body;
        EXPECT_EQ(reader.next(body, -1), TStatus::Damaged) << d.header;
        ASSERT_EQ(reader.next(body, -1), TStatus::Message) << d.header;
        EXPECT_EQ(body, "{}");
    }
    // A body that has not fully arrived: a timeout, then the rest completes it.
    TChunkSource partial({"Content-Length: 4\r\n\r\n[1"}, true);
    TMessageReader reader(partial);
    std::string body;
    EXPECT_EQ(reader.next(body, 10), TStatus::Timeout);
    TChunkSource truncated({"Content-Length: 4\r\n\r\n[1"});
    TMessageReader ending(truncated);
    EXPECT_EQ(ending.next(body, -1), TStatus::End);
}
