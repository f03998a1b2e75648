// Make dependency file of a run.
#include "DependencyFile.h"

#include "OutputFile.h"

std::string makeEscaped(const std::string& name)
{
    std::string out;
    std::size_t backslashes = 0; // directly before the current character
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '#') {
            out.append(backslashes, '\\'); // each of them doubled
            out.push_back('\\');
        } else if (c == '$') {
            out.push_back('$');
        }
        out.push_back(c);
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return out;
}

std::string dependencyText(const std::vector<std::string>& targets, const std::vector<std::string>& prerequisites)
{
    std::string text;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i > 0)
            text.push_back(' ');
        text.append(makeEscaped(targets[i]));
    }
    text.push_back(':');
    for (const std::string& name : prerequisites)
        text.append(" \\\n ").append(makeEscaped(name));
    text.push_back('\n');
    // Starting from the second prerequisite, each one gets an empty rule of its own, so make does
    // not stop when such a file is deleted.
    for (std::size_t i = 1; i < prerequisites.size(); ++i)
        text.append("\n").append(makeEscaped(prerequisites[i])).append(":\n");
    return text;
}

bool writeDependencyFile(const std::string& path, const std::string& text, std::string& error)
{
    TOutFile file;
    // On a failed create or commit, the file's error text is handed back to the caller.
    if (!file.create(path)) {
        error = file.error();
        return false;
    }
    file.write(text.data(), text.size());
    if (!file.commit()) {
        error = file.error();
        return false;
    }
    return true;
}
