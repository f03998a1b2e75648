// Reading a text file of the IDE (sources, projects) into lines of Windows-1252 bytes.
#pragma once

#include <QString>
#include <string>
#include <vector>

// The lines of a file (ended by CR LF, LF or CR; a line end at the very end adds no empty line);
// false with the system's reason when it cannot be read. Only regular files are read: a folder or
// a pipe is refused rather than waited for.
bool loadTextLines(const QString& path, std::vector<std::string>& lines, QString& error);
