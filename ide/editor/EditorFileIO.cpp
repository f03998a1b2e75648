// Reading and writing source files.
#include "EditorFileIO.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "FileStack.h"
#include "OutputFile.h"

bool loadTextLines(const QString& path, std::vector<std::string>& lines, QString& error)
{
    lines.clear();
    std::string data;
    errno = 0;
    if (!readWholeFile(path.toStdString(), data)) {
        error = QString::fromStdString(std::error_code(errno ? errno : EIO, std::generic_category()).message());
        return false;
    }
    std::size_t position = 0;
    std::string_view line;
    while (nextTextLine(data, position, line))
        lines.emplace_back(line);
    return true;
}

std::string expandTabs(const std::string& line, int tabLength)
{
    if (line.find('\t') == std::string::npos)
        return line;
    if (tabLength < 1)
        tabLength = 1;
    std::string out;
    out.reserve(line.size() + 16);
    for (char c : line) {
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
    return generation <= 1 ? path + ".AUTOSAVED" : path + "." + QString::number(generation) + ".AUTOSAVED";
}

void rotateAutosaves(const QString& path, int generations)
{
    QFile::remove(autosaveName(path, generations));
    for (int n = generations - 1; n >= 1; --n)
        if (QFile::exists(autosaveName(path, n)))
            QFile::rename(autosaveName(path, n), autosaveName(path, n + 1));
}
