// The source files of a run: name resolution against the including file's folder and a search
// path, the stack of open files with their line counters, and the circular-inclusion check. Texts
// the host provides in memory are taken before the disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "FileFinder.h"
#include "SourceProvider.h"
#include "TextFile.h"
#include "TextFileReader.h"

// What makes two names one file for the circular-inclusion check: the same normalised name, or
// for two files on disk the same device and inode (links, other spellings). A provided file that
// the disk does not have is known by its name alone.
struct TFileIdentity {
    std::string name; // absolute, lexically normalised
    bool onDisk = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool sameFile(const TFileIdentity& other) const
    {
        return name == other.name || (onDisk && other.onDisk && device == other.device && inode == other.inode);
    }
};

struct TFileStackEntry {
    std::string fileName;                  // full name as resolved
    TTextFileReader reader;                // the file on disk, read piece by piece ...
    const std::string* provided = nullptr; // ... or the host's text, read in place
    std::size_t position = 0;              // in the host's text
    int32_t lineCounter = 0;   // first line of the statement last read
    int32_t linesJoined = 0;   // further lines that statement took by continuation
    TFileIdentity identity;
    // Files this entry replaced by CAT: reaching one of them again would never end.
    std::vector<TFileIdentity> replaced;

    // Next line of the file; the view stays valid until the next call. EFileNotFound when the file
    // cannot be read on.
    bool nextLine(std::string_view& line)
    {
        if (provided)
            return nextTextLine(*provided, position, line);
        if (reader.nextLine(line))
            return true;
        if (reader.failed()) [[unlikely]]
            readFailed();
        return false;
    }
    [[noreturn]] static void readFailed();
};

class TFileStack {
public:
    // searchPath: folders separated by ";"; double quotes enclose text taken literally.
    // provider: the host's texts, asked before the disk (may be null).
    explicit TFileStack(std::string_view searchPath, const TSourceProvider* provider = nullptr);

    const std::vector<std::string>& searchPath() const { return searchPath_; }
    // Full name of an existing source, or EFileNotFound. Each candidate (the absolute name, or the
    // name in the current folder, then in each search-path folder) is taken when the provider has
    // it, else when the disk has it; on disk the name's components are matched without regard to
    // letter case when they do not exist as written.
    std::string resolve(std::string_view name) const;
    // The same for a file that is always read from disk (INCLUDEBINARY, PARAMETERFILE): the
    // provider is not asked.
    std::string resolveOnDisk(std::string_view name) const;
    // Opens a file on top; ECircularReference when the file is already open.
    void push(std::string_view name);
    // CAT: closes the top file and opens another in its place; ECircularReference when the new file
    // is open or was already replaced in this chain.
    void replaceTop(std::string_view name);
    void pop(); // EInternalParserError when no file is open
    void closeAll();
    bool empty() const { return entries_.empty(); }
    std::size_t depth() const { return entries_.size(); }
    // Next statement of the top file (CR LF, LF or CR ends a line); false at its end. A line whose
    // last non-blank character is a backslash outside strings and comments goes on in the next
    // line: the backslash and the blanks after it go, the next line follows without its leading
    // blanks. currentLine() then names the statement's first line. continuedAtEnd(), for a
    // continued statement: the file ended after a continuation.
    bool readLine(std::string_view& line)
    {
        continued_ = false;
        if (entries_.empty())
            return false;
        TFileStackEntry& e = entries_.back();
        if (e.linesJoined != 0) [[unlikely]] {
            e.lineCounter += e.linesJoined;
            e.linesJoined = 0;
        }
        if (!e.nextLine(line))
            return false;
        ++e.lineCounter;
        // The common line ends in neither a backslash nor a blank: one comparison decides.
        if (!line.empty() && (line.back() == '\\' || line.back() == ' ' || line.back() == '\t')) [[unlikely]]
            joinContinued(e, line);
        return true;
    }
    bool continued() const { return continued_; } // the statement last read was continued
    bool continuedAtEnd() const { return continuedAtEnd_; }
    // Lines the statement last read took beyond its first.
    int32_t linesJoined() const { return entries_.empty() ? 0 : entries_.back().linesJoined; }
    const std::string& currentFileName() const;
    int32_t currentLine() const;
    // Every file of the run read so far, as resolved, once each in the order first read: the
    // sources the stack opened, and the files noted by the directives that read files themselves
    // (INCLUDEBINARY, PARAMETERFILE). The list outlives closeAll(): it is the run's, not a pass's.
    void noteRead(const std::string& fullName);
    const std::vector<std::string>& filesRead() const { return filesRead_; }

private:
    std::string find(std::string_view name, bool askProvider) const;
    // A line that may continue: joins the lines of its statement into joined_.
    [[gnu::noinline]] void joinContinued(TFileStackEntry& e, std::string_view& line);
    // The provider's name of a candidate when the provider has it, else "".
    std::string providedName(const std::string& candidate) const;
    // Reads a resolved file into a new entry; ECircularReference when it is already open.
    TFileStackEntry openEntry(const std::string& fullName) const;

    std::vector<std::string> searchPath_;
    const TSourceProvider* provider_;
    mutable TFileFinder finder_; // folder listings of the run
    std::string currentDirectory_; // "" = the working directory
    std::vector<TFileStackEntry> entries_;
    std::vector<std::string> filesRead_;
    std::string joined_; // the statement made of continued lines
    bool continued_ = false;
    bool continuedAtEnd_ = false;
};
