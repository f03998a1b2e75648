// The text and binary output files of a run. Files that could not be created ignore writes: an
// unwritable output never stops a run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Buffered output file; every operation is a no-op while it is not open.
class TOutFile {
public:
    TOutFile() = default;
    ~TOutFile() { close(); }
    TOutFile(const TOutFile&) = delete;
    TOutFile& operator=(const TOutFile&) = delete;

    bool create(const std::string& path); // truncates; false when it cannot be created
    void close();
    bool isOpen() const { return file_ != nullptr; }
    void write(const void* data, std::size_t size);
    void writeFill(uint8_t value, int64_t count);
    // Writes the text and CR LF.
    void writeLine(std::string_view text);

private:
    std::FILE* file_ = nullptr;
};

struct TSplitLine;

// Composes the listing line(s) of one source line: address, up to five bytes, label, command,
// parameters and comment in fixed columns. A label too long for its column gets a line of its own.
void composeListingLines(int32_t address, std::string_view hexBytes, bool outputOff, const TSplitLine& line,
                         std::string& first, std::string& second);
