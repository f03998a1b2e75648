// Processor files and the problems they can leave.
#include "ProcessorFile.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>

#include "Ansi.h"
#include "BackendFrame.h"
#include "FilePaths.h"

namespace {

// A German and an English pattern for one kind of problem.
struct TProblemText {
    const char* german;
    const char* english;
};

// %1 the processor, %2 the file, %3 the reason, the section or the entry as the text needs them.
constexpr TProblemText kFileMissing{"Prozessordatei %2 nicht gefunden (Prozessor %1)",
                                    "processor file %2 not found (processor %1)"};
constexpr TProblemText kFileUnreadable{"Prozessordatei %2 kann nicht gelesen werden: %3",
                                       "processor file %2 cannot be read: %3"};
constexpr TProblemText kNotListed{"Prozessor %1 ist in %2 nicht aufgef\xFChrt", "processor %1 is not listed in %2"};
constexpr TProblemText kBadEntry{"Prozessor %1: Eintrag %4 im Abschnitt [%3] von %2 ist besch\xE4" "digt",
                                 "processor %1: entry %4 in section [%3] of %2 is damaged"};

// "%1" to "%4" are replaced by args[0] to args[3], and any other "%" is copied as it is. For
// example, "processor %1 is not listed in %2" with args {"X", "f.PRC", "", ""} gives "processor X
// is not listed in f.PRC".
std::string fill(const char* pattern, const std::string (&args)[4])
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '4')
            out += args[*++p - '1'];
        else
            out.push_back(*p);
    }
    return out;
}

} // namespace

// This runs only once, through contents(). When the file is missing, path_ keeps the expected path
// for messages, and contents_ stays empty.
void TProcessorFile::load() const
{
    const std::string expected = backend::libraryDirectory() + fileName_;
    path_ = paths::findFile(expected);
    found_ = !path_.empty();
    if (!found_) {
        path_ = expected;
        return;
    }
    // An errno of 0 is replaced by EIO, so a failed load always leaves a non-empty readError_,
    // which is how check() detects it.
    if (!contents_.load(path_))
        readError_ = std::error_code(errno ? errno : EIO, std::generic_category()).message();
}

const TIniFile& TProcessorFile::contents() const
{
    // The first caller loads the file. Concurrent callers wait until loading finishes, and later
    // calls return at once.
    std::call_once(loaded_, [this] { load(); });
    return contents_;
}

const std::string& TProcessorFile::path() const
{
    // Each accessor loads first, so path, found and readError are valid no matter which is called
    // first.
    contents();
    return path_;
}

bool TProcessorFile::found() const
{
    contents();
    return found_;
}

const std::string& TProcessorFile::readError() const
{
    contents();
    return readError_;
}

// The checks run in order: file missing, file unreadable, processor not a key of listSection. The
// first that applies sets the kind; otherwise it stays None.
TProcessorProblem TProcessorProblem::check(const TProcessorFile& file, const std::string& processor,
                                           const char* listSection)
{
    TProcessorProblem p;
    p.processor = processor;
    p.file = file.path();
    if (!file.found())
        p.kind = TKind::FileMissing;
    else if (!file.readError().empty()) {
        p.kind = TKind::FileUnreadable;
        p.reason = file.readError();
    } else if (!file.contents().hasKey(listSection, processor))
        p.kind = TKind::NotListed;
    return p;
}

// Only the first problem is kept. After a problem from check() or an earlier damaged() call,
// further entries are ignored.
void TProcessorProblem::damaged(const std::string& inSection, const std::string& key, const std::string& value)
{
    if (kind != TKind::None)
        return;
    kind = TKind::BadEntry;
    section = inSection;
    entry = key + "=" + value;
}

// Returns an empty string when there is no problem.
std::string TProcessorProblem::message(int32_t language) const
{
    const TProblemText* text = nullptr;
    switch (kind) {
    case TKind::None:
        return std::string();
    case TKind::FileMissing:
        text = &kFileMissing;
        break;
    case TKind::FileUnreadable:
        text = &kFileUnreadable;
        break;
    case TKind::NotListed:
        text = &kNotListed;
        break;
    case TKind::BadEntry:
        text = &kBadEntry;
        break;
    }
    // File names are the system's (UTF-8); the message is Windows-1252 like every back-end text.
    const std::string args[4] = {processor, ansi::fromUtf8(file),
                                 kind == TKind::BadEntry ? section : ansi::fromUtf8(reason), entry};
    return fill(language == 1 ? text->german : text->english, args);
}
