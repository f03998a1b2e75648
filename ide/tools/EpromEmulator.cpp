// Starting the EPROM emulator.
#include "EpromEmulator.h"

#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <vector>

#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "UiText.h"
#include "ToolTexts.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Splits a command line into words the way it is written: blanks separate words, double quotes
// group blanks into a word and are dropped. Text added with literal() is taken as it is.
class TWordSplitter {
public:
    void parsed(QStringView text)
    {
        for (const QChar c : text) {
            if (c == u'"') {
                quoted_ = !quoted_;
                inWord_ = true;
            } else if (!quoted_ && isBlank(c)) {
                finish();
            } else {
                word_ += c;
                inWord_ = true;
            }
        }
    }
    void literal(const QString& text)
    {
        word_ += text;
        inWord_ = true;
    }
    QStringList words()
    {
        finish();
        return words_;
    }

private:
    void finish()
    {
        if (inWord_)
            words_ << word_;
        word_.clear();
        inWord_ = false;
    }
    QStringList words_;
    QString word_;
    bool quoted_ = false;
    bool inWord_ = false;
};

// Whether text placed right after `script` stands where the shell reads single quotes as quotes and
// nothing of the text is taken as code: not inside quotes, ${...}, `...`, a comment or a
// here-document, and not after a backslash. Command substitutions $(...) and subshells (...) are
// followed; inside them the shell reads words as at the top. Anything unclear counts as not plain.
bool plainShellPosition(QStringView script)
{
    enum TContext { Top, Single, Double, Command, Group, Brace, Backquote };
    std::vector<TContext> open;
    auto startsWord = [&](qsizetype i) {
        return i == 0 || isBlank(script[i - 1]) || QStringView(u"\n;&|()<>").contains(script[i - 1]);
    };
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        const QChar next = i + 1 < n ? script[i + 1] : QChar();
        const TContext context = open.empty() ? Top : open.back();
        if (context == Single) {
            if (c == u'\'')
                open.pop_back();
        } else if (c == u'\\') {
            if (i + 1 == n)
                return false; // it would escape the quote that opens the file
            ++i;
        } else if (c == u'`') {
            if (context == Backquote)
                open.pop_back();
            else
                open.push_back(Backquote);
        } else if (c == u'$' && next == u'(') {
            open.push_back(Command);
            ++i;
        } else if (c == u'$' && next == u'{') {
            open.push_back(Brace);
            ++i;
        } else if (context == Double) {
            if (c == u'"')
                open.pop_back();
        } else if (c == u'$' && next == u'\'') {
            return false; // quoting with escapes in some shells
        } else if (c == u'\'') {
            open.push_back(Single);
        } else if (c == u'"') {
            open.push_back(Double);
        } else if (context == Brace) {
            if (c == u'}')
                open.pop_back();
        } else if (c == u'(') {
            open.push_back(Group);
        } else if (c == u')') {
            if (context == Command || context == Group)
                open.pop_back();
        } else if (c == u'<' && next == u'<') {
            return false; // a here-document expands $(...) in its lines
        } else if (c == u'#' && startsWord(i)) {
            while (i < n && script[i] != u'\n')
                ++i;
            if (i == n)
                return false; // the file would be part of the comment
        }
    }
    // Inside $(...) the shell reads words anew, whatever quotes are open around it; the end of `...`
    // and of ${...} is looked for in the text, where a quoted name could end them early.
    if (!open.empty() && open.back() != Command && open.back() != Group)
        return false;
    return std::none_of(open.begin(), open.end(), [](TContext c) { return c == Backquote || c == Brace; });
}

} // namespace

QString ShellQuote(const QString& text) { return '\'' + QString(text).replace("'", "'\\''") + '\''; }

std::optional<TEmulatorCommand> BuildEmulatorCommand(const TEpromEmulatorConfig& config, const QString& outputBase,
                                                     QString& error)
{
    const QString& line = config.CommandLine;
    const qsizetype star = line.indexOf('*');
    if (star < 0) {
        error = uiText(tooltext::kEmuConfigFaulty);
        return std::nullopt;
    }
    QString before = line.left(star);
    const QString after = line.mid(star + 1);
    // The extension ends at a blank or a double quote; for the shell also at its other quotes and
    // operators, which belong to the command and not to the file name ("*.bin>lpt1", "$(cat *.bin)").
    const QStringView ends = config.ResidentCommand ? QStringView(u"\"'`$\\|&;<>()") : QStringView(u"\"");
    qsizetype end = 0;
    while (end < after.size() && !isBlank(after[end]) && !ends.contains(after[end]))
        ++end;
    const QString extension = after.left(end);
    QString tail = after.mid(end);
    // "*.hex" quotes the file: the quotes go, the file stays one word.
    if (before.endsWith('"') && tail.startsWith('"')) {
        before.chop(1);
        tail.remove(0, 1);
    }
    const QString file = outputBase + extension;
    if (config.ResidentCommand && !plainShellPosition(before)) {
        error = uiText(tooltext::kEmuPlaceholderQuoted);
        return std::nullopt;
    }
    // Linux has no short names: the path itself, which must exist as the short name would.
    if (config.DOSName && !QFileInfo::exists(file)) {
        error = uiText(tooltext::kEmuFileMissing).arg(file);
        return std::nullopt;
    }
    if (config.ResidentCommand)
        return TEmulatorCommand{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), before + ShellQuote(file) + tail}};
    TWordSplitter splitter;
    splitter.parsed(before);
    splitter.literal(file);
    splitter.parsed(tail);
    QStringList words = splitter.words();
    TEmulatorCommand command;
    command.program = words.takeFirst(); // the file makes at least one word
    command.arguments = words;
    return command;
}

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool StartEpromEmulator(const TEpromEmulatorOptions& options, const QString& library, const QString& outputBase,
                        const std::function<bool(const QString&, const QStringList&)>& start)
{
    const TEpromEmulatorConfig& config = options.Config(library);
    QString error;
    const std::optional<TEmulatorCommand> command = BuildEmulatorCommand(config, outputBase, error);
    if (!command) {
        ShowInfo(uiText(tooltext::kRunCaption), error, TInfoDialog::Error);
        return false;
    }
    if (!start(command->program, command->arguments)) {
        ShowInfo(uiText(tooltext::kRunCaption), uiText(tooltext::kEmuStartFailed), TInfoDialog::Error);
        return false;
    }
    return true;
}

bool EmulatorConfigured(const TEpromEmulatorOptions& options, const QString& library)
{
    return options.Contains(library) && !options.Config(library).CommandLine.isEmpty();
}
