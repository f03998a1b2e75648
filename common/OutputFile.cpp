// Output files written through a temporary file and a rename.
#include "OutputFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "FilePaths.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kMaxNameLength = 255;

// Shared by every file of the process, so two outputs created in the same folder get different
// temporary names.
std::atomic<unsigned> temporaryCounter{0};

// A new, empty file beside the output, created with the usual permissions (0666 less the umask).
int createTemporary(const std::string& path, std::string& temporary)
{
    const std::string dir = paths::directoryOf(path);
    const std::string name = paths::fileNameOf(path);
    // Up to 100 names are tried, each with a new counter value; only a name that already exists
    // leads to another try, and any other failure returns -1 with errno set by open.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string tag = ".orbil-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCounter);
        const std::string hidden = "." + name + tag;
        // For out.bin, process 42 and counter 7 the name is .out.bin.orbil-42-7; when that exceeds
        // 255 characters only the tag .orbil-42-7 is used.
        temporary = dir + (hidden.size() <= kMaxNameLength ? hidden : tag);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::string reason(int errorNumber) { return std::error_code(errorNumber, std::generic_category()).message(); }

} // namespace

void TOutFile::fail(int errorNumber)
{
    // A failure that set no errno is reported as EIO; only the temporary file is removed, never
    // the old output.
    error_ = reason(errorNumber ? errorNumber : EIO);
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        ::unlink(temporary_.c_str());
    }
    temporary_.clear();
    failed_ = true;
}

bool TOutFile::create(const std::string& path)
{
    // A file still open from an earlier create() is dropped first.
    abandon();
    path_ = path;
    target_ = path;
    error_.clear();
    failed_ = false;
    committed_ = false;
    written_ = 0;
    struct stat link {};
    // For a symbolic link the rename targets the file it names; when realpath fails the link path
    // itself stays the target.
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            target_ = resolved;
    }
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        error_ = reason(EISDIR);
        return false;
    }
    // A write-protected output is the user's to keep; replacing it by a rename would get around that.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        error_ = reason(errno);
        return false;
    }
    const int fd = createTemporary(target_, temporary_);
    if (fd < 0) {
        error_ = reason(errno);
        temporary_.clear();
        return false;
    }
    // The replacement takes the old file's permission bits; a new file keeps those that open gave
    // it.
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        error_ = reason(errno);
        ::close(fd);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
    return true;
}

void TOutFile::write(const void* data, std::size_t size)
{
    if (!file_ || size == 0)
        return;
    // errno is cleared so that a short write that sets none reaches fail() as 0 and is reported as
    // EIO.
    errno = 0;
    // A file belongs to the one run that writes it: no lock for every few bytes of code.
    if (::fwrite_unlocked(data, 1, size, file_) != size) {
        fail(errno);
        return;
    }
    written_ += static_cast<int64_t>(size);
}

void TOutFile::writeFill(uint8_t value, int64_t count)
{
    if (!file_ || count <= 0)
        return;
    char block[4096];
    // The block is filled only as far as needed, and count 10000 is written as 4096, 4096 and 1808
    // bytes; the loop stops once a failed write has closed the file.
    std::fill_n(block, std::min<int64_t>(count, int64_t(sizeof block)), static_cast<char>(value));
    while (count > 0 && file_) {
        const std::size_t n = count > int64_t(sizeof block) ? sizeof block : std::size_t(count);
        write(block, n);
        count -= int64_t(n);
    }
}

void TOutFile::writeLine(std::string_view text)
{
    if (!file_)
        return;
    write(text.data(), text.size());
    write("\r\n", 2);
}

bool TOutFile::flush()
{
    // A failed flush goes through fail(), which closes the file, so the result is then false.
    if (file_ && std::fflush(file_) != 0)
        fail(errno);
    return file_ != nullptr;
}

bool TOutFile::commit(bool durable)
{
    // A failure during writing has already closed the file; it is reported here once and the flag
    // is reset.
    if (failed_) {
        failed_ = false; // told once
        return false;
    }
    if (!file_)
        return true;
    // file_ is taken out first, so the object counts as closed whichever step fails below.
    std::FILE* f = std::exchange(file_, nullptr);
    errno = 0;
    int error = 0;
    // The steps run as flush, fsync, close, rename; the first error found is the one reported, and
    // fsync and rename are skipped once an error is set, while the close always runs.
    if (std::fflush(f) != 0 || std::ferror(f))
        error = errno ? errno : EIO;
    if (durable && error == 0 && ::fsync(::fileno(f)) != 0)
        error = errno;
    if (std::fclose(f) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (durable && error == 0) {
        // The rename itself reaches the disk with the folder.
        const std::string dir = paths::directoryOf(target_);
        // An empty folder part means the current folder; a folder that cannot be opened or synced
        // does not fail the commit.
        const int folder = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    // On any failure the temporary file is removed and the output keeps its old contents.
    if (error != 0) {
        ::unlink(temporary_.c_str());
        error_ = reason(error);
    }
    temporary_.clear();
    committed_ = error == 0;
    return committed_;
}

void TOutFile::abandon()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        ::unlink(temporary_.c_str());
    }
    temporary_.clear();
    // failed_ is reset, so a failure that was abandoned is not reported by a later commit().
    failed_ = false;
}
