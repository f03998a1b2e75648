// The project model and its file.
#include "Projektverwaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

#include "GlobalOptionsUnit.h"
#include "MessageHelpers.h"
#include "OptionString.h"
#include "OutputFile.h"
#include "SettingsText.h"
#include "ProjectTexts.h"
#include "TextFile.h"
#include "UiText.h"

namespace {

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

} // namespace

TProject::TProject(const TLocalOptions& defaults)
    : ASMOptions(defaults.ASMOptions),
      DLLName(defaults.DLLName),
      ParserOptions(defaults.ParserOptions),
      SearchPath(defaults.SearchPath),
      defaultASMOptions_(defaults.ASMOptions),
      defaultDLLName_(defaults.DLLName),
      defaultParserOptions_(defaults.ParserOptions),
      defaultSearchPath_(defaults.SearchPath)
{
}

// An unnamed project resolves its members against the working folder.
QString TProject::folder() const { return Path.isEmpty() ? QDir::currentPath() : QFileInfo(Path).absolutePath(); }

QString TProject::resolve(const QString& stored, const QString& projectFolder)
{
    QString path = stored;
    path.replace('\\', '/');
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(projectFolder + "/" + path);
}

// Relative to the project's folder (with ".." steps) once the project has a file; absolute before.
QString TProject::stored(const QString& absolute, const QString& projectFolder) const
{
    if (Path.isEmpty())
        return absolute;
    return QDir(projectFolder).relativeFilePath(absolute);
}

QString TProject::FileName(int i) const { return resolve(Files.at(i), folder()); }

int TProject::IndexOf(const QString& path) const
{
    const QString wanted = resolve(QFileInfo(path).absoluteFilePath(), folder());
    for (int i = 0; i < Count(); ++i)
        if (FileName(i) == wanted)
            return i;
    return -1;
}

void TProject::Add(const QString& path)
{
    if (Contains(path))
        return;
    Files.append(stored(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), folder()));
}

void TProject::Delete(int i)
{
    if (i < 0 || i >= Count())
        return;
    Files.removeAt(i);
    if (MainFile == i)
        MainFile = -1;
    else if (MainFile > i)
        --MainFile;
}

QString TProject::MainFileName() const { return HasMainFile() ? FileName(MainFile) : QString(); }

QString AppendedSearchPath(QString path, const QString& folder)
{
    while (path.endsWith(' '))
        path.chop(1);
    if (!path.isEmpty() && !path.endsWith(';'))
        path += ';';
    return path + folder + ';';
}

void TProject::AppendSearchFolder(const QString& folder)
{
    SearchPath = AppendedSearchPath(SearchPath, folder);
    Modified = true;
}

QString TProject::Name() const
{
    QString name = QFileInfo(Path).fileName();
    const int dot = name.lastIndexOf('.');
    if (dot >= 0)
        name.truncate(dot);
    return name.isEmpty() ? uiText(projtext::kUnnamed) : name;
}

QStringList TProject::MissingFiles() const
{
    QStringList missing;
    for (int i = 0; i < Count(); ++i)
        if (!QFileInfo(FileName(i)).isFile())
            missing.append(FileName(i));
    return missing;
}

void TProject::Save(const QString& path)
{
    if (path != Path) {
        // Members keep pointing at the same files from the new folder.
        const QString oldFolder = folder();
        const QString newFolder = QFileInfo(path).absolutePath();
        QStringList rebased;
        for (const QString& member : Files)
            rebased.append(QDir(newFolder).relativeFilePath(resolve(member, oldFolder)));
        Files = rebased;
        Path = path;
    }
    TOutFile out;
    if (out.create(path.toStdString())) {
        auto line = [&](const QString& text) { out.writeLine(encodeSettingsText(text)); };
        line(ASMOptions);
        line(DLLName);
        line(ParserOptions);
        line(SearchPath);
        line(QString::number(MainFile));
        line(QString::number(Count()));
        for (const QString& member : Files)
            line(member);
        line(QString::number(VersionMajor));
        line(QString::number(VersionMinor));
        line(QString::number(BuildNumber));
        line(AutoIncrement ? "1" : "0");
        if (out.commit(true)) {
            Modified = false;
            return;
        }
    }
    throw EProjectError(uiText(projtext::kProjectNotWritten)
                            .arg(ShortenPath(path, 40), QString::fromStdString(out.error())));
}

TProject::TLoadResult TProject::Load(const QString& path, QString& message)
{
    std::string text;
    errno = 0;
    if (!readWholeFile(QFile::encodeName(path).toStdString(), text)) {
        const QString error = QString::fromLocal8Bit(std::error_code(errno ? errno : EIO, std::generic_category()).message());
        return failed(path, error, message);
    }
    return LoadFromText(text, path, message);
}

TProject::TLoadResult TProject::LoadFromText(std::string_view text, const QString& path, QString& message)
{
    std::vector<std::string> lines;
    std::size_t position = 0;
    std::string_view next;
    while (nextTextLine(text, position, next))
        lines.emplace_back(next);
    QString error;
    auto number = [&](std::size_t index, int& value) {
        if (index >= lines.size() || !options::intValue(lines[index], value)) {
            error = uiText(projtext::kNotANumber).arg(index + 1);
            return false;
        }
        return true;
    };
    int main = -1, count = 0;
    bool ok = lines.size() >= 6 && number(4, main) && number(5, count) && count >= 0 &&
              lines.size() >= 6 + static_cast<std::size_t>(count);
    if (ok) {
        ASMOptions = decodeSettingsText(lines[0]);
        DLLName = decodeSettingsText(lines[1]);
        ParserOptions = decodeSettingsText(lines[2]);
        SearchPath = decodeSettingsText(lines[3]);
        MainFile = main;
        Files.clear();
        for (int i = 0; i < count; ++i)
            Files.append(decodeSettingsText(lines[6 + static_cast<std::size_t>(i)]));
        VersionMajor = VersionMinor = 0;
        BuildNumber = 0;
        AutoIncrement = false;
        std::size_t next = 6 + static_cast<std::size_t>(count);
        bool atEnd = true;
        for (std::size_t i = next; i < lines.size(); ++i)
            atEnd = atEnd && blank(lines[i]);
        Modified = false;
        Path = path;
        if (atEnd) {
            message = uiText(projtext::kProjectNoVersion).arg(ShortenPath(path, 40));
            return TLoadResult::NoVersion;
        }
        int major = 0, minor = 0, build = 0, increment = 0;
        if (number(next, major) && number(next + 1, minor) && number(next + 2, build) && number(next + 3, increment)) {
            VersionMajor = static_cast<uint8_t>(major);
            VersionMinor = static_cast<uint8_t>(minor);
            BuildNumber = build;
            AutoIncrement = increment != 0;
            return TLoadResult::Loaded;
        }
    } else if (error.isEmpty()) {
        error = uiText(projtext::kTooShort);
    }
    return failed(path, error, message);
}

TProject::TLoadResult TProject::failed(const QString& path, const QString& error, QString& message)
{
    message = uiText(projtext::kProjectDamaged).arg(ShortenPath(path, 40), error);
    Files.clear();
    MainFile = -1;
    Modified = false;
    Path.clear();
    ASMOptions = defaultASMOptions_;
    DLLName = defaultDLLName_;
    ParserOptions = defaultParserOptions_;
    SearchPath = defaultSearchPath_;
    return TLoadResult::Failed;
}
