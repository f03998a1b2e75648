// Reading text files into lines.
#include "FileLines.h"

#include <QFileInfo>
#include <cerrno>
#include <system_error>

#include "FileStack.h"

namespace {
// This turns an errno value into the system's text through the generic category.
QString systemMessage(int code) { return QString::fromStdString(std::error_code(code, std::generic_category()).message()); }
} // namespace

// lines is cleared first, so on false it is empty. A path that exists but is no regular file
// reports EISDIR, and a missing path reports ENOENT. errno is reset before the read so that a
// stale value is not reported. If errno is still 0 after a failure, EIO is used.
bool loadTextLines(const QString& path, std::vector<std::string>& lines, QString& error)
{
    lines.clear();
    const QFileInfo info(path);
    if (!info.isFile()) {
        error = systemMessage(info.exists() ? EISDIR : ENOENT);
        return false;
    }
    std::string data;
    errno = 0;
    if (!readWholeFile(path.toStdString(), data)) {
        error = systemMessage(errno ? errno : EIO);
        return false;
    }
    std::size_t position = 0;
    std::string_view line;
    while (nextTextLine(data, position, line))
        lines.emplace_back(line);
    return true;
}
