// The state of one pass: its number, its line counters and the position of the line in work (file
// line, macro body line, file name), which every message, label-table line and found address names.
#pragma once

#include <cstdint>
#include <string>

#include "FileStack.h"
#include "MacroExpander.h"

class TPassState {
public:
    TPassState(const TFileStack& files, const TMacroStack& macros) : files_(files), macros_(macros) {}

    // Starts pass 0, 1 or 2: counters and per-pass flags back to their start values.
    void begin(int pass)
    {
        pass_ = pass;
        linesRead = 0;
        linesHandled = 0;
        skippingMacroBody = false;
        listOff = false;
    }
    int pass() const { return pass_; }

    // Line number in the file on top of the include stack (0 without a file), body line of the
    // innermost macro expansion (0 outside), and the file's full name ("?" without a file).
    void locate(int32_t& line, int32_t& macroLine, const std::string*& file) const
    {
        static const std::string kNoFile = "?";
        const bool haveFile = !files_.empty();
        line = haveFile ? files_.currentLine() : 0;
        if (const int32_t reptLine = macros_.outerFileLine(); reptLine > 0)
            line = reptLine; // the file has been read up to ENDREPT: name the REPT line
        file = haveFile ? &files_.currentFileName() : &kNoFile;
        macroLine = macros_.empty() ? 0 : macros_.top().position;
    }
    // "line<sep>macro line<sep>file"
    std::string locationText(char separator) const
    {
        int32_t line, macroLine;
        const std::string* file;
        locate(line, macroLine, file);
        std::string out = std::to_string(line);
        out.push_back(separator);
        out += std::to_string(macroLine);
        out.push_back(separator);
        out += *file;
        return out;
    }

    int32_t linesRead = 0;          // lines read from files in this pass
    uint32_t linesHandled = 0;      // every line handled, macro body lines included
    int32_t totalLines = 0;         // lines of pass 0: the progress range and LinesProcessed
    bool skippingMacroBody = false; // passes 1 and 2: between MACRO and ENDMACRO
    bool listOff = false;           // LIST OFF (pass 2)

private:
    const TFileStack& files_;
    const TMacroStack& macros_;
    int pass_ = 0;
};
