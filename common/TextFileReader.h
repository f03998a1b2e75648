// A text file read line by line through a small buffer: only the lines being read are in memory, so
// a source of any size costs the same few kilobytes in every pass.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TTextFileReader {
public:
    static constexpr std::size_t kDefaultBuffer = 64 * 1024;

    // bufferSize: the first buffer; it grows for a line longer than that.
    explicit TTextFileReader(std::size_t bufferSize = kDefaultBuffer);
    ~TTextFileReader();
    TTextFileReader(TTextFileReader&& other) noexcept;
    TTextFileReader& operator=(TTextFileReader&& other) noexcept;
    TTextFileReader(const TTextFileReader&) = delete;
    TTextFileReader& operator=(const TTextFileReader&) = delete;

    // Opens a regular file (closing the one before) and reads its first piece. False when it cannot
    // be read, with errno telling why: a folder is EISDIR, a pipe or device EINVAL (refused rather
    // than waited for), as readWholeFile does.
    bool open(const std::string& path);
    bool isOpen() const { return open_; }
    void close();

    // The unread text begins with these bytes (a byte-order mark): they are skipped and true.
    bool skipPrefix(std::string_view prefix);
    // Next line (CR LF, LF or CR ends a line, as nextTextLine splits a whole text); the view stays
    // valid until the next call. False at the end of the file, and when reading fails (failed()).
    bool nextLine(std::string_view& line);
    bool failed() const { return failed_; }

private:
    // Moves the unread rest to the front and reads until the buffer is full or the file ends;
    // the buffer doubles first when the rest fills it. False when nothing more could be read.
    // The file is closed as soon as its end is read: a file that fits into the buffer, as most
    // include files do, holds no descriptor while its lines are read.
    bool fill();

    bool open_ = false;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0; // first unread byte
    std::size_t end_ = 0;   // end of the bytes read
    bool atEnd_ = false;    // the file has no more bytes
    bool failed_ = false;
};
