// The symbols of the last check: the labels of its label table with their values and defining
// lines, and the macros defined in the files it read. Names are looked up without regard to letter
// case, as the assembler does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Checker.h"

struct TDefinition {
    std::string name; // labels as the run knows them (upper case), macros as written
    std::string file; // absolute
    int line = 0;     // 0-based
    int macroLine = 0; // a label defined by a macro call: the line in the macro body, else 0
    bool isMacro = false;
    int32_t value = 0; // labels
};

// The UTF-8 text of a file: the client's when it has the file open, else the disk's.
using TTextSource = std::function<std::optional<std::string>(const std::string& path)>;

class TSymbolIndex {
public:
    // Takes the definitions of a run and scans its source files for macros; also fills the engine's
    // known-symbol set (completion) from those files.
    void rebuild(const TCheckResult& run, const TTextSource& texts);

    // The first definition of a name, or nullptr.
    const TDefinition* find(std::string_view name) const;
    // Every definition: the labels in the order of the run, then the macros.
    const std::vector<TDefinition>& definitions() const { return definitions_; }
    // Every definition in a file, in the order of its lines.
    std::vector<const TDefinition*> definitionsIn(const std::string& file) const;
    // The text files the last run read, the main file first (binary includes left out).
    const std::vector<std::string>& sourceFiles() const { return sourceFiles_; }

private:
    std::vector<TDefinition> definitions_;
    std::unordered_map<std::string, std::size_t> byName_; // upper-case name -> first definition
    std::vector<std::string> sourceFiles_;
};

// The macro a line defines ("MACRO name, count"): its name's bytes in the line, else nullopt.
struct TEngineLine;
std::optional<std::pair<std::size_t, std::size_t>> macroDefinedBy(const TEngineLine& line);
