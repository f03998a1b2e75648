// The Make dependency file of a run (--deps): the run's code files depend on every file it read.
#pragma once

#include <string>
#include <vector>

// A file name as Make reads it in a rule: blanks as "\ ", "#" as "\#", "$" as "$$", and the
// backslashes in front of a blank or "#" doubled, so that they stay backslashes.
std::string makeEscaped(const std::string& name);

// The text: one rule with the targets before the colon and one prerequisite per line, continued
// by " \"; then an empty rule for each prerequisite but the first (the main source), so that a
// deleted include file does not stop Make (as the C compiler's -MP does).
std::string dependencyText(const std::vector<std::string>& targets, const std::vector<std::string>& prerequisites);

// Writes the text to path through a temporary file in the same folder; false with the system's
// reason when it cannot be written (an existing file then stays as it was).
bool writeDependencyFile(const std::string& path, const std::string& text, std::string& error);
