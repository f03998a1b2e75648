// File name helpers: Windows-style names from sources and settings, found on a case-sensitive system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace paths {

// Reads "\" as "/".
std::string toSlashes(std::string_view name);
bool isAbsolute(std::string_view name);
bool isRegularFile(const std::string& path);
// Directory part including the final "/", or "" when there is none.
std::string directoryOf(std::string_view path);
std::string fileNameOf(std::string_view path);
// The path with ".", ".." and repeated "/" resolved from the name alone (links are not followed; ".."
// at the root stays there): the form in which a host compares the names of sources it provides.
std::string lexicallyNormal(std::string_view path);
// The path itself when the file exists, else the path with each component that does not exist
// matched without regard to letter case, else "" (a one-off TFileFinder lookup).
std::string findFile(const std::string& path);
// The folders of a search path as the engine reads it: ";" separates them, double quotes enclose
// text taken literally, blanks around a folder are dropped, empty entries left out.
std::vector<std::string> splitSearchPath(std::string_view searchPath);
// Names of the regular files in a folder, sorted.
std::vector<std::string> filesIn(const std::string& directory);

} // namespace paths
