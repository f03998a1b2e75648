// The project model and its file.
#include "Projektverwaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

#include "GlobalOptionsUnit.h"
#include "MessageHelpers.h"
#include "OutputFile.h"
#include "ProjectFileFormat.h"
#include "ProjectTexts.h"
#include "SettingsText.h"
#include "TextFile.h"
#include "UiText.h"

namespace {


} // namespace

// The working settings and the remembered defaults start out equal; failed() later restores the
// defaults.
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

// Backslashes become "/" so stored Windows-style paths resolve anywhere. Absolute paths are only
// normalised; relative ones are joined to projectFolder. For example, "..\src\a.asm" under "/p/x"
// gives "/p/src/a.asm".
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
    // For example, "/p/src/a.asm" with the folder "/p/x" is stored as "../src/a.asm".
    return QDir(projectFolder).relativeFilePath(absolute);
}

QString TProject::FileName(int i) const { return resolve(Files.at(i), folder()); }

int TProject::IndexOf(const QString& path) const
{
    // absoluteFilePath resolves a relative argument against the process's working folder. Matching
    // is exact string equality on the normalised paths.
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
    // Normalised before storing, so no "." or ".." steps of the chosen path remain.
    Files.append(stored(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), folder()));
}

void TProject::Delete(int i)
{
    if (i < 0 || i >= Count())
        return;
    Files.removeAt(i);
    // With MainFile 3, deleting 1 gives 2, deleting 3 gives -1, and deleting 5 leaves 3.
    if (MainFile == i)
        MainFile = -1;
    else if (MainFile > i)
        --MainFile;
}

QString TProject::MainFileName() const { return HasMainFile() ? FileName(MainFile) : QString(); }

QString AppendedSearchPath(QString path, const QString& folder)
{
    // "a; " + "b" gives "a;b;", "a" gives "a;b;", and "" gives "b;".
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
    // Cuts from the last dot, so "x.v2.apj" gives "x.v2", while ".apj" gives an empty name and
    // thus kUnnamed.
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
    // Each member is resolved against the old folder (the working folder while unnamed) and made
    // relative to the new one. This holds for members stored as absolute paths too.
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
        // The order of these lines is the file format: the four options, the main index, the
        // member count, the members, then the version, build and increment flag. Every line,
        // numbers included, goes through encodeSettingsText.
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
        // Modified is cleared only after a successful commit; Path and Files have already changed
        // by the time writing is attempted.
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
    // errno is cleared first so an earlier value is not reported; if it is still 0 after a failed
    // read, EIO's text is used.
    errno = 0;
    if (!readWholeFile(QFile::encodeName(path).toStdString(), text)) {
        const QString error = QString::fromLocal8Bit(std::error_code(errno ? errno : EIO, std::generic_category()).message());
        return failed(path, error, message);
    }
    return LoadFromText(text, path, message);
}

TProject::TLoadResult TProject::LoadFromText(std::string_view text, const QString& path, QString& message)
{
    TProjectFileFields fields;
    int badNumberLine = -1;
    // badNumberLine is 0-based, and -1 means the file ended too early.
    if (readProjectFile(text, fields, badNumberLine) == TProjectFileRead::Damaged) {
        const QString error = badNumberLine >= 0 ? uiText(projtext::kNotANumber).arg(badNumberLine + 1)
                                                 : uiText(projtext::kTooShort);
        return failed(path, error, message);
    }
    ASMOptions = decodeSettingsText(fields.backendOptions);
    DLLName = decodeSettingsText(fields.backend);
    ParserOptions = decodeSettingsText(fields.engineOptions);
    SearchPath = decodeSettingsText(fields.searchPath);
    // Taken as read without a range check; HasMainFile and MainFileName check it against Count.
    MainFile = fields.mainFile;
    Files.clear();
    for (const std::string& member : fields.files)
        Files.append(decodeSettingsText(member));
    // The casts keep only the low 8 bits of each version number.
    VersionMajor = static_cast<uint8_t>(fields.versionMajor);
    VersionMinor = static_cast<uint8_t>(fields.versionMinor);
    BuildNumber = fields.buildNumber;
    AutoIncrement = fields.autoIncrement;
    Modified = false;
    Path = path;
    // All fields are already assigned, so NoVersion still leaves a loaded project with this path.
    if (!fields.hasVersion) {
        message = uiText(projtext::kProjectNoVersion).arg(ShortenPath(path, 40));
        return TLoadResult::NoVersion;
    }
    return TLoadResult::Loaded;
}

TProject::TLoadResult TProject::failed(const QString& path, const QString& error, QString& message)
{
    // Members, path and options are reset, but the version, build number and AutoIncrement keep
    // their previous values.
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
