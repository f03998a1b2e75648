// Backup generations.
#include "Backups.h"

#include <QFile>
#include <QFileInfo>

QString BackupName(const QString& file, int n)
{
    if (n < 2)
        return file + ".BAK";
    const QFileInfo info(file);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf('.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString(".") : name.mid(dot);
    const QString folder = file.left(file.size() - name.size());
    return folder + base + "." + QString::number(n) + extension + ".BAK";
}

void RotateGenerations(const std::function<QString(int)>& name, int generations)
{
    QFile::remove(name(generations));
    for (int n = generations - 1; n >= 1; --n)
        if (QFile::exists(name(n)))
            QFile::rename(name(n), name(n + 1));
}

void MakeBackups(const QString& file, bool createBackups, int generations)
{
    if (!createBackups)
        return;
    RotateGenerations([&file](int n) { return BackupName(file, n); }, generations);
    // A copy, not a rename: the file stays under its name until the save that follows has written
    // its replacement completely.
    QFile::remove(BackupName(file, 1));
    QFile::copy(file, BackupName(file, 1));
}
