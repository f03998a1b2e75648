// Content-Length framing.
#include "Framing.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace {

// 64 MiB.
constexpr std::size_t kMaxBody = 64u << 20; // larger bodies count as a damaged header

// The value of "Content-Length:" in a header block (case-insensitive name), or -1.
long long contentLength(const std::string& header)
{
    // The first Content-Length line decides. Spaces before the digits are skipped, and the digits
    // end at a space or the line's end. An empty value or any other character gives -1. The check
    // before each multiplication keeps value at or below 64 Mi, so value * 10 + 9 cannot overflow.
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find("\r\n", start);
        if (end == std::string::npos)
            end = header.size();
        const std::string line = header.substr(start, end - start);
        start = end + 2;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon);
        for (char& c : name)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (name != "content-length")
            continue;
        std::size_t i = colon + 1;
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i == line.size())
            return -1;
        long long value = 0;
        for (; i < line.size() && line[i] != ' '; ++i) {
            if (line[i] < '0' || line[i] > '9' || value > static_cast<long long>(kMaxBody))
                return -1;
            value = value * 10 + (line[i] - '0');
        }
        return value <= static_cast<long long>(kMaxBody) ? value : -1;
    }
    return -1;
}

} // namespace

// EINTR is retried for both poll and read. A poll timeout gives -1, while a poll or read error
// gives 0, as at the end of the stream. A negative timeoutMs makes poll wait without limit.
long TFdSource::read(char* buffer, std::size_t size, int timeoutMs)
{
    pollfd p{fd_, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return -1;
        if (ready < 0)
            return 0;
        const ssize_t n = ::read(fd_, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 ? 0 : static_cast<long>(n);
    }
}

// Nothing is taken until the blank line after the header has arrived. A damaged header block is
// dropped together with its blank line. An incomplete body leaves the buffer as it is.
bool TMessageReader::take(std::string& body, TStatus& status)
{
    const std::size_t end = buffer_.find("\r\n\r\n");
    if (end == std::string::npos)
        return false;
    const long long length = contentLength(buffer_.substr(0, end));
    if (length < 0) {
        buffer_.erase(0, end + 4);
        status = TStatus::Damaged;
        return true;
    }
    // For example, a header ending at 20 in a buffer of 30 bytes leaves 6 body bytes; with a
    // length of 10, take waits for more.
    if (buffer_.size() - (end + 4) < static_cast<std::size_t>(length))
        return false;
    body = buffer_.substr(end + 4, static_cast<std::size_t>(length));
    buffer_.erase(0, end + 4 + static_cast<std::size_t>(length));
    status = TStatus::Message;
    return true;
}

TMessageReader::TStatus TMessageReader::next(std::string& body, int timeoutMs)
{
    using clock = std::chrono::steady_clock;
    // The deadline is fixed once, so every read in the loop shares one time budget; a negative
    // timeoutMs passes -1 to each read.
    const auto deadline = clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        TStatus status;
        if (take(body, status))
            return status;
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        char chunk[65536];
        const long n = source_.read(chunk, sizeof chunk, wait);
        if (n < 0)
            return TStatus::Timeout;
        if (n == 0)
            return TStatus::End;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

// The length counts the body's bytes, not its characters.
std::string frameMessage(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Partial writes continue from where they stopped; EINTR is retried; a write of 0 bytes or an
// error gives false.
bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
