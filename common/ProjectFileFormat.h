// The lines of a project file (.APJ), read without the IDE: 1 back-end options, 2 back-end library,
// 3 engine options, 4 search path, 5 index of the main file (-1 none), 6 number of files, then one
// file per line, then major version, minor version, build number and auto-increment (0/1). Older
// files end after the files. Values stay bytes as stored (UTF-8, or Windows-1252 from elsewhere).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TProjectFileFields {
    std::string backendOptions, backend, engineOptions, searchPath;
    int mainFile = -1;
    std::vector<std::string> files;
    bool hasVersion = false; // false: the file ends after its files
    int versionMajor = 0, versionMinor = 0, buildNumber = 0;
    bool autoIncrement = false;
};

enum class TProjectFileRead { Read, Damaged };

// Reads the fields of a project file's text. Damaged: badNumberLine is the 0-based line that is no
// number, or -1 when the file is too short.
TProjectFileRead readProjectFile(std::string_view text, TProjectFileFields& fields, int& badNumberLine);
