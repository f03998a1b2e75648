// Text file reading.
#include "TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <system_error>

namespace {

bool regularKind(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return true;
    // errno tells the caller why: EISDIR for a folder, EINVAL for any other kind that is not a
    // regular file.
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
}

} // namespace

bool isRegularFileAt(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && regularKind(st);
}

bool isRegularFileOpen(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && regularKind(st);
}

bool readWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    if (!isRegularFileAt(path))
        return false;
    // The e in the mode asks glibc for a close-on-exec descriptor.
    FILE* f = std::fopen(path.c_str(), "rbe");
    if (!f)
        return false;
    struct stat st {};
    // The kind is checked again on the open file, since the name may point elsewhere by now than
    // at the stat before the open.
    bool ok = ::fstat(::fileno(f), &st) == 0 && regularKind(st);
    if (ok) {
        // One read straight into the string for a file of known size; a file that grows meanwhile
        // is read to its new end.
        contents.resize(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0));
        // A file that shrank meanwhile is cut down to the bytes actually read.
        contents.resize(std::fread(contents.data(), 1, contents.size(), f));
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            contents.append(buffer, n);
        ok = !std::ferror(f);
        if (!ok)
            contents.clear();
    }
    // errno from the reads is kept across fclose, which may change it.
    const int error = errno;
    std::fclose(f);
    errno = error;
    return ok;
}

bool nextTextLine(std::string_view text, std::size_t& position, std::string_view& line)
{
    const std::size_t size = text.size();
    if (position >= size)
        return false;
    const char* begin = text.data() + position;
    const std::size_t rest = size - position;
    // The line ends at the first LF or CR; a CR alone is rare, so look for LF first.
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest));
    const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - begin) : rest;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', lfAt));
    // The line stops at the first CR before the LF, else at the LF, else at the end of the text.
    std::size_t length = cr ? static_cast<std::size_t>(cr - begin) : lfAt;
    line = text.substr(position, length);
    // For the text a, CR, LF, b the line is a, length grows to 2 for the pair and position moves
    // to 3; for a, CR, b, LF the CR alone ends the line and position moves to 2.
    if (cr && length + 1 == lfAt)
        ++length; // CR LF
    // A last line without a line end has a length equal to rest, so position stops at the end; a
    // text of a and LF thus yields one line and no empty one.
    position += length < rest ? length + 1 : length;
    return true;
}

bool loadTextLines(const std::string& path, std::vector<std::string>& lines, std::string& error)
{
    lines.clear();
    error.clear();
    std::string data;
    // errno is cleared so that a failure that set none is reported as EIO.
    errno = 0;
    if (!readWholeFile(path, data)) {
        error = std::error_code(errno ? errno : EIO, std::generic_category()).message();
        return false;
    }
    std::size_t position = 0;
    std::string_view line;
    while (nextTextLine(data, position, line))
        lines.emplace_back(line);
    return true;
}
