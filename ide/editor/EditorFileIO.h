// Source files on disk as the editor reads and writes them: Windows-1252 bytes kept as they are,
// lines ended by CR LF, LF or CR when read and by CR LF when written, tabs expanded on loading,
// writes that replace a file only as a whole, and the generations of automatic backups.
#pragma once

#include <QString>

#include <string>
#include <vector>

// An assembler source, by its name: the extension .ASM in any case.
inline bool isAssemblerFile(const QString& path) { return path.endsWith(QLatin1String(".ASM"), Qt::CaseInsensitive); }

// Every tab at 1-based position p becomes tabLength - ((p - 1) mod tabLength) blanks.
void expandTabs(std::vector<std::string>& lines, int tabLength);
std::string expandTabs(const std::string& line, int tabLength);
// Writes the lines, each ended by CR LF, to a temporary file in the same folder, pushes it to the
// disk and renames it over the old file, whose permissions the new one keeps. False with the
// system's reason when that fails; the old file is then untouched.
bool saveTextLines(const QString& path, const std::vector<std::string>& lines, QString& error);
// The name of automatic backup generation n of a file: F.AUTOSAVED, F.2.AUTOSAVED, ...
QString autosaveName(const QString& path, int generation);
// Moves generations: deletes generation `generations`, renames generations-1 .. 1 one up.
void rotateAutosaves(const QString& path, int generations);
