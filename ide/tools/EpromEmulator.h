// Starting the EPROM emulator: the command line configured for a back-end, with its "*" replaced by
// the output file, run as a program with its arguments, never re-split after the file name went in.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "GlobalOptionsUnit.h"

struct TEmulatorCommand {
    QString program;
    QStringList arguments;
};

// The command for an output file (OutputBase of a run, without extension). The command line is
// split at its first "*": the text after it up to a blank or '"' (for ResidentCommand also up to
// one of ' ` $ \ | & ; < > ( )) is the extension, the file is OutputBase + extension. A '"' right
// before the "*" and one right after the extension only quote the file and are dropped. With
// DOSName the file must exist.
//  - Without ResidentCommand the line is split into words at blanks, '"' grouping blanks into a
//    word; the file is one word or part of the word it is written in, whatever it contains.
//  - With ResidentCommand the line is run by "/bin/sh -c" with the file in single quotes. A "*"
//    inside quotes, `...`, ${...}, a comment or a here-document of the shell, or after a backslash,
//    is refused: there single quotes would not keep the file name from the shell. Inside $(...) it
//    is fine.
// Nothing, with the message in `error`, when the command cannot be built.
std::optional<TEmulatorCommand> BuildEmulatorCommand(const TEpromEmulatorConfig& config, const QString& outputBase,
                                                     QString& error);

// The file name as one word of the shell: in single quotes, a single quote written as '\''.
QString ShellQuote(const QString& text);

// Starts a program detached from Orbil; false when it could not be started.
bool StartDetached(const QString& program, const QStringList& arguments);

// Starts the emulator of a back-end library for the output of a run. Shows an error (title
// "Starten") and returns false when the configuration has no "*", the file is missing or the start
// fails. std::out_of_range (from TEpromEmulatorOptions::Config) when the library is not installed:
// the caller reports that.
bool StartEpromEmulator(const TEpromEmulatorOptions& options, const QString& library, const QString& outputBase,
                        const std::function<bool(const QString&, const QStringList&)>& start = StartDetached);

// True when the library is installed and has a command line: Starten can run its emulator.
bool EmulatorConfigured(const TEpromEmulatorOptions& options, const QString& library);
