// The processor file of a back-end (TGT_51.PRC, TGT_AVR.PRC) in the program directory, and what
// keeps a back-end from describing the processor its options name. The file is read on first use
// and kept for the life of the process: options, labels, colouring and the dialog all read the same
// copy.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "IniFile.h"

class TProcessorFile {
public:
    // fileName: the name in the program directory (its letter case does not matter).
    explicit TProcessorFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // The contents; empty when the file is missing or cannot be read.
    const TIniFile& contents() const;
    // Full name of the file, or where it was looked for when it is missing.
    const std::string& path() const;
    bool found() const;
    // Empty when the file was read; else the system's reason.
    const std::string& readError() const;

private:
    void load() const;

    std::string fileName_;
    mutable std::once_flag loaded_;
    mutable TIniFile contents_;
    mutable std::string path_;
    mutable bool found_ = false;
    mutable std::string readError_;
};

// Why the processor named by the options is not described; kind None when it is.
struct TProcessorProblem {
    enum class TKind { None, FileMissing, FileUnreadable, NotListed, BadEntry };
    TKind kind = TKind::None;
    std::string processor; // as PROCTYPE names it
    std::string file;      // full name of the processor file
    std::string reason;    // FileUnreadable: the system's reason
    std::string section;   // BadEntry: where the first damaged entry stands, and the entry
    std::string entry;

    // Checks that the file was read and that its list section names the processor (letter case
    // aside); the readers of the back-ends add damaged entries with damaged().
    static TProcessorProblem check(const TProcessorFile& file, const std::string& processor, const char* listSection);
    // Records the first damaged entry (later ones are not reported over it).
    void damaged(const std::string& section, const std::string& key, const std::string& value);
    bool none() const { return kind == TKind::None; }
    // The text for the host, Windows-1252; language 1 = German.
    std::string message(int32_t language) const;
};
