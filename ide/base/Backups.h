// Backup generations of a file that is about to be overwritten: PROG.ASM.BAK, PROG.2.ASM.BAK, ...
#pragma once

#include <QString>
#include <functional>

// Deletes generation `generations` and renames generations-1 .. 1 one up, name(n) naming
// generation n. Failed deletes and renames are ignored.
void RotateGenerations(const std::function<QString(int)>& name, int generations);

// Generation n of a file: n < 2 gives the name plus ".BAK"; n >= 2 the name without its last
// extension, ".", n, the extension with its dot (a lone "." without one) and ".BAK".
QString BackupName(const QString& file, int n);
// Deletes generation `generations`, renames generations-1 .. 1 one up and copies the file itself to
// generation 1. Failed deletes, renames and copies are ignored. Nothing when createBackups is off.
void MakeBackups(const QString& file, bool createBackups, int generations);
