// Reading and writing source files.
#include "EditorFileIO.h"


#include "Backups.h"
#include "OutputFile.h"

// Turns tabs into spaces and writes lines to disk, and names and rotates autosave copies. A tab
// pads to the next multiple of tabLength, counted in output columns. saveTextLines writes through
// TOutFile and returns its error text when creating or committing fails; autosave copies are named
// by generation and shifted by RotateGenerations.
std::string expandTabs(const std::string& line, int tabLength)
{
    if (line.find('\t') == std::string::npos)
        return line;
    // Keeps the modulo below from dividing by zero.
    if (tabLength < 1)
        tabLength = 1;
    std::string out;
    out.reserve(line.size() + 16);
    for (char c : line) {
        // With tabLength 8, "ab\tc" has 2 bytes out, so 6 spaces are added and c lands at column
        // 8.
        if (c == '\t')
            out.append(static_cast<std::size_t>(tabLength - static_cast<int>(out.size() % static_cast<std::size_t>(tabLength))), ' ');
        else
            out.push_back(c);
    }
    return out;
}

void expandTabs(std::vector<std::string>& lines, int tabLength)
{
    for (std::string& line : lines)
        line = expandTabs(line, tabLength);
}

bool saveTextLines(const QString& path, const std::vector<std::string>& lines, QString& error)
{
    TOutFile out;
    if (!out.create(path.toStdString())) {
        error = QString::fromStdString(out.error());
        return false;
    }
    for (const std::string& line : lines)
        out.writeLine(line);
    if (!out.commit(true)) {
        error = QString::fromStdString(out.error());
        return false;
    }
    return true;
}

QString autosaveName(const QString& path, int generation)
{
    // Generation 1 (or less) gives "X.ASM.AUTOSAVED"; 3 gives "X.ASM.3.AUTOSAVED".
    return generation <= 1 ? path + ".AUTOSAVED" : path + "." + QString::number(generation) + ".AUTOSAVED";
}

void rotateAutosaves(const QString& path, int generations)
{
    RotateGenerations([&path](int n) { return autosaveName(path, n); }, generations);
}
