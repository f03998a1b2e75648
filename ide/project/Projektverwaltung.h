// A project: the source files of one program with its main file, its own assembler settings and a
// version number, stored in a ".APJ" text file with member paths relative to the project's folder.
#pragma once

#include <QString>
#include <string_view>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

class TLocalOptions;

// A project file that cannot be written (the caller shows the message).
class EProjectError : public std::runtime_error {
public:
    explicit EProjectError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A search path with a folder appended: trailing blanks cut, ";" between, ";" after ("a;" + "b;").
QString AppendedSearchPath(QString path, const QString& folder);

class TProject {
public:
    // A new project takes the default assembler settings.
    explicit TProject(const TLocalOptions& defaults);
    TProject(const TProject&) = default;
    TProject& operator=(const TProject&) = default;
    void Assign(const TProject& other) { *this = other; }

    int Count() const { return static_cast<int>(Files.size()); }
    // The absolute, normalised path of member i.
    QString FileName(int i) const;
    int IndexOf(const QString& path) const;
    bool Contains(const QString& path) const { return IndexOf(path) >= 0; }
    // Adds a member in stored form (relative to the project's folder when the project is named);
    // nothing when it is one already. The caller marks the project modified.
    void Add(const QString& path);
    // Deletes member i; the main file index follows (-1 when the main file goes).
    void Delete(int i);
    // The main file's absolute path, or empty when the index names no member.
    QString MainFileName() const;
    bool HasMainFile() const { return MainFile >= 0 && MainFile < Count(); }
    // Appends a folder to the search path ("a;" + "b;"); marks modified.
    void AppendSearchFolder(const QString& folder);
    // The file name without folder and without the text from its last "."; "Unbenannt" if empty.
    QString Name() const;
    // Members whose files do not exist (a project from another machine).
    QStringList MissingFiles() const;

    // Writes the file (members rebased when the path is new); EProjectError on failure.
    void Save(const QString& path);
    enum class TLoadResult { Loaded, NoVersion, Failed };
    // Reads a file. NoVersion: it ends after the members (version 0.0, build 0, no increment).
    // Failed: missing or damaged; the project is then empty with the defaults. message: the text
    // to show for NoVersion and Failed.
    TLoadResult Load(const QString& path, QString& message);
    // Load from the file's bytes as read from path (which the project then has).
    TLoadResult LoadFromText(std::string_view text, const QString& path, QString& message);

    QStringList Files; // stored form, in order
    QString ASMOptions, DLLName, ParserOptions, SearchPath;
    int32_t MainFile = -1;
    uint8_t VersionMajor = 0;
    uint8_t VersionMinor = 1;
    int32_t BuildNumber = 0;
    bool AutoIncrement = true;
    bool Modified = false;
    QString Path;

private:
    // A load that failed: the message, and the project emptied with the default options.
    TLoadResult failed(const QString& path, const QString& error, QString& message);
    QString folder() const;
    QString stored(const QString& absolute, const QString& projectFolder) const;
    static QString resolve(const QString& stored, const QString& projectFolder);

    QString defaultASMOptions_, defaultDLLName_, defaultParserOptions_, defaultSearchPath_;
};
