// The base protocol: messages framed by a "Content-Length: n" header block, read from and written
// to byte streams (stdin and stdout, or whatever a test feeds in).
#pragma once

#include <cstddef>
#include <string>

// A source of bytes that can wait a limited time.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Reads up to size bytes. Returns the count (> 0), 0 at the end of the stream, or -1 when
    // nothing arrived within timeoutMs (negative: wait as long as it takes).
    virtual long read(char* buffer, std::size_t size, int timeoutMs) = 0;
};

// A file descriptor (stdin), waited on with poll().
class TFdSource : public TByteSource {
public:
    explicit TFdSource(int fd) : fd_(fd) {}
    long read(char* buffer, std::size_t size, int timeoutMs) override;

private:
    int fd_;
};

// Splits a stream into message bodies.
class TMessageReader {
public:
    enum class TStatus { Message, Timeout, End, Damaged };

    explicit TMessageReader(TByteSource& source) : source_(source) {}
    // The next body; Timeout when none is complete within timeoutMs, End when the stream ended,
    // Damaged when a header block had no usable Content-Length (it was skipped; the stream goes on).
    TStatus next(std::string& body, int timeoutMs);

private:
    // A complete message or header problem from what is buffered already.
    bool take(std::string& body, TStatus& status);

    TByteSource& source_;
    std::string buffer_;
};

// The framed form of a body.
std::string frameMessage(const std::string& body);
// Writes all bytes to a file descriptor; false when it cannot (the client is gone).
bool writeAll(int fd, const std::string& bytes);
