// Reading text files as the engine and the programs take them: whole files of Windows-1252 bytes,
// split into lines at CR LF, LF or CR.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Only regular files are read: opening a pipe would wait for a writer. The kind is looked at by
// name before the open and again on the open file. False with errno EISDIR for a folder, EINVAL for
// a pipe or device, or the system's reason.
bool isRegularFileAt(const std::string& path);
bool isRegularFileOpen(int fd);
// Reads a whole regular file; false when it cannot be read, with errno telling why (a folder is
// EISDIR, a pipe or device EINVAL: they are refused rather than waited for).
bool readWholeFile(const std::string& path, std::string& contents);
// Next line of a text from position (CR LF, LF or CR ends a line); false at its end.
bool nextTextLine(std::string_view text, std::size_t& position, std::string_view& line);
// The lines of a regular file (a line end at the very end adds no empty line); false with the
// system's reason ("No such file or directory", "Is a directory") when it cannot be read.
bool loadTextLines(const std::string& path, std::vector<std::string>& lines, std::string& error);
