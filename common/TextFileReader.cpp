// Text file reading through a buffer.
#include "TextFileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "TextFile.h"

// A requested size of 0 becomes 1, so the doubling in fill() always has a nonzero capacity to grow
// from. The buffer itself is allocated only by the first successful open.
TTextFileReader::TTextFileReader(std::size_t bufferSize) : capacity_(bufferSize > 0 ? bufferSize : 1) {}

TTextFileReader::~TTextFileReader() { close(); }

// The moved-from reader is left with no descriptor and reads as closed, so its destructor cannot
// close the descriptor the new owner now holds.
TTextFileReader::TTextFileReader(TTextFileReader&& other) noexcept
    : open_(std::exchange(other.open_, false)), fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)),
      capacity_(other.capacity_), begin_(other.begin_), end_(other.end_), atEnd_(other.atEnd_), failed_(other.failed_)
{
}

TTextFileReader& TTextFileReader::operator=(TTextFileReader&& other) noexcept
{
    if (this != &other) {
        // The descriptor held before is closed first; overwriting fd_ without this would leave it
        // open.
        close();
        open_ = std::exchange(other.open_, false);
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        capacity_ = other.capacity_;
        begin_ = other.begin_;
        end_ = other.end_;
        atEnd_ = other.atEnd_;
        failed_ = other.failed_;
    }
    return *this;
}

// Also resets all state before each open. A descriptor that fill() already closed at end of file
// is -1 here, so it is not closed a second time.
void TTextFileReader::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    open_ = false;
    begin_ = end_ = 0;
    atEnd_ = failed_ = false;
}

bool TTextFileReader::open(const std::string& path)
{
    close();
    // The file type is checked twice: by path before ::open and by descriptor after it. Either
    // failure returns false.
    if (!isRegularFileAt(path))
        return false;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    if (!isRegularFileOpen(fd_)) {
        // close() calls ::close, which may change errno, so the error of the failed check is saved
        // and restored for the caller.
        const int error = errno;
        close();
        errno = error;
        return false;
    }
    // The buffer survives close() and is reused by a later open, together with any growth an
    // earlier long line caused.
    if (!buffer_)
        buffer_ = std::make_unique<char[]>(capacity_);
    open_ = true;
    // A read error in this first fill makes open fail. An empty file opens fine, and nextLine then
    // returns false at once.
    fill();
    if (failed_) {
        const int error = errno;
        close();
        errno = error;
        return false;
    }
    return true;
}

bool TTextFileReader::fill()
{
    if (atEnd_ || failed_ || fd_ < 0)
        return false;
    const std::size_t rest = end_ - begin_;
    // The unread rest fills the whole buffer (a line longer than the buffer), so no read could add
    // anything; capacity doubles instead. Example: 4 unread bytes in a 4-byte buffer are copied
    // into an 8-byte one, and reading continues at offset 4.
    if (rest == capacity_) {
        auto bigger = std::make_unique<char[]>(2 * capacity_);
        std::memcpy(bigger.get(), buffer_.get() + begin_, rest);
        buffer_ = std::move(bigger);
        capacity_ *= 2;
    } else if (begin_ > 0) {
        // memmove is needed because the rest may overlap its new place at the front.
        std::memmove(buffer_.get(), buffer_.get() + begin_, rest);
    }
    begin_ = 0;
    end_ = rest;
    // Loops because read may return fewer bytes than asked. EINTR retries; any other error sets
    // failed_ and keeps the bytes read so far.
    while (end_ < capacity_) {
        const ssize_t n = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
        } else if (n == 0) {
            // The descriptor is closed as soon as end of file is seen; later calls return early
            // through atEnd_.
            atEnd_ = true;
            ::close(fd_);
            fd_ = -1;
            break;
        } else if (errno != EINTR) {
            failed_ = true;
            break;
        }
    }
    // True only when this call added bytes, so a caller that loops on fill() stops at end of file
    // or on error.
    return end_ > rest;
}

bool TTextFileReader::skipPrefix(std::string_view prefix)
{
    if (!open_)
        return false;
    // Fills until enough bytes are buffered or nothing more arrives. A file shorter than the
    // prefix yields a shorter view after substr, which then compares unequal.
    while (end_ - begin_ < prefix.size() && fill()) {
    }
    if (std::string_view(buffer_.get() + begin_, end_ - begin_).substr(0, prefix.size()) != prefix)
        return false;
    // Bytes are consumed only on a full match; otherwise the text stays unread.
    begin_ += prefix.size();
    return true;
}

bool TTextFileReader::nextLine(std::string_view& line)
{
    if (!open_)
        return false;
    std::size_t searched = 0; // bytes of the rest already known to hold no line end
    for (;;) {
        const char* begin = buffer_.get() + begin_;
        const std::size_t rest = end_ - begin_;
        // The line ends at the first LF or CR; a CR alone is rare, so look for LF first.
        const auto* lf = static_cast<const char*>(std::memchr(begin + searched, '\n', rest - searched));
        // With no LF, lfAt is rest, so the CR search covers every byte not yet searched.
        const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - begin) : rest;
        // The CR search stops at the LF, so a CR after the first LF belongs to a later line.
        const auto* cr = static_cast<const char*>(std::memchr(begin + searched, '\r', lfAt - searched));
        const std::size_t length = cr ? static_cast<std::size_t>(cr - begin) : lfAt;
        // A line end is certain when it is an LF, or a CR that is followed by a byte (or by the
        // end of the file); otherwise more of the file decides.
        const bool ended = length < rest && (!cr || length + 1 < rest || atEnd_ || failed_);
        // At end of file or after an error, the remaining bytes form the last line even without a
        // line end. A rest of 0 there means no line is left.
        if (ended || atEnd_ || failed_) {
            if (rest == 0)
                return false;
            line = std::string_view(begin, length);
            std::size_t used = length;
            // Example: with "ab\r\ncd" buffered, length is 2. used becomes 3 for the CR and 4 for
            // the LF after it, so the next call starts at "cd".
            if (length < rest) {
                ++used;
                if (cr && used < rest && begin[used] == '\n')
                    ++used; // CR LF
            }
            begin_ += used;
            return true;
        }
        // fill() moves the rest to the front: what was searched stays searched.
        searched = cr ? length : rest;
        // Even when fill() adds nothing, it has set atEnd_ or failed_, and the next round returns
        // the rest, so the loop cannot spin.
        fill();
    }
}
