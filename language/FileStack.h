// The source files of a run: name resolution against the including file's folder and a search
// path, the stack of open files with their line counters, and the circular-inclusion check.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "FileFinder.h"

struct TFileStackEntry {
    std::string fileName; // full name as resolved
    std::string text;     // whole file contents
    std::size_t position = 0;
    int32_t lineCounter = 0;
    dev_t device = 0;
    ino_t inode = 0;
    // Files this entry replaced by CAT: reaching one of them again would never end.
    std::vector<std::pair<dev_t, ino_t>> replaced;
};

class TFileStack {
public:
    // searchPath: folders separated by ";"; double quotes enclose text taken literally.
    explicit TFileStack(std::string_view searchPath);

    const std::vector<std::string>& searchPath() const { return searchPath_; }
    // Full name of an existing file, or EFileNotFound. The name's components are matched without
    // regard to letter case when they do not exist as written.
    std::string resolve(std::string_view name) const;
    // Opens a file on top; ECircularReference when the file is already open.
    void push(std::string_view name);
    // CAT: closes the top file and opens another in its place; ECircularReference when the new file
    // is open or was already replaced in this chain.
    void replaceTop(std::string_view name);
    void pop(); // EInternalParserError when no file is open
    void closeAll();
    bool empty() const { return entries_.empty(); }
    std::size_t depth() const { return entries_.size(); }
    // Next line of the top file (CR LF, LF or CR ends a line); false at its end.
    bool readLine(std::string_view& line);
    const std::string& currentFileName() const;
    int32_t currentLine() const;

private:
    // Reads a resolved file into a new entry; ECircularReference when it is already open.
    TFileStackEntry openEntry(const std::string& fullName) const;

    std::vector<std::string> searchPath_;
    mutable TFileFinder finder_; // folder listings of the run
    std::string currentDirectory_; // "" = the working directory
    std::vector<TFileStackEntry> entries_;
};

// Reads a whole file; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& contents);
// Next line of a text from position (CR LF, LF or CR ends a line); false at its end.
bool nextTextLine(std::string_view text, std::size_t& position, std::string_view& line);
