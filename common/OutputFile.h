// A file that replaces its old version only as a whole: written under a temporary name in its
// folder and renamed into place when every write and the close succeeded. A symbolic link stays a
// link: the file it names is replaced. The output files of a run
// and the files the programs save use it, so a failure never leaves a partial file behind or passes
// an old one off as new.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class TOutFile {
public:
    TOutFile() = default;
    ~TOutFile() { abandon(); }
    TOutFile(const TOutFile&) = delete;
    TOutFile& operator=(const TOutFile&) = delete;

    // Starts the file (the old one stays in place until commit). False when it cannot be written:
    // the name is a folder, an existing file is write-protected, or the folder refuses a new file.
    bool create(const std::string& path);
    // True from a successful create() until the first failed write, commit() or abandon().
    bool isOpen() const { return file_ != nullptr; }
    // A failed write ends the file: later writes are ignored and commit() reports the failure.
    void write(const void* data, std::size_t size);
    void writeFill(uint8_t value, int64_t count);
    // Writes the text and CR LF.
    void writeLine(std::string_view text);
    // Pushes the buffered bytes to the temporary file, so that it can be read back (Intel HEX).
    // False after any failure.
    bool flush();
    // Closes the file and renames it over the output name. False when a write, the close or the
    // rename failed; the temporary file is then removed and the old output stays untouched. A file
    // that was never created commits nothing and reports nothing (create() told its failure).
    // durable: the bytes reach the disk before the rename (sources the user saves).
    bool commit(bool durable = false);
    // Drops the temporary file; the old output stays.
    void abandon();

    // The last commit() put a file into place.
    bool committed() const { return committed_; }
    const std::string& path() const { return path_; }
    const std::string& temporaryPath() const { return temporary_; }
    // The system's reason for the last failure ("No space left on device").
    const std::string& error() const { return error_; }
    int64_t bytesWritten() const { return written_; }

private:
    void fail(int errorNumber);

    std::string path_;
    std::string target_; // where the file goes: the path, or the file a symbolic link names
    std::string temporary_;
    std::string error_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool committed_ = false;
    int64_t written_ = 0;
};
