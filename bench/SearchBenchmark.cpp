// Replace-all in a large file: a word that occurs 100,000 times in 1,000,000 lines replaced without
// confirmation, its undo and redo (one step each), beside QPlainTextEdit's document doing the same
// with a find/replace loop in one edit block. Prints its figures.
//   search_bench [LINES] [EVERY] [project]   (default 1,000,000 lines, the word on every 10th; with
//   "project" the file belongs to the project and every change reaches the engine's symbol tracking)
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "BenchHost.h"
#include "CodeEditorForm.h"
#include "EditorSearch.h"
#include "GlobalOptionsUnit.h"
#include "HostApplication.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "ReplaceDialogForm.h"
#include "TextSearch.h"

namespace {

QByteArray source(int lines, int every)
{
    QByteArray text;
    // About 30 bytes per line is an estimate. Lines with longer numbers run past it, and the array
    // then simply grows.
    text.reserve(static_cast<qsizetype>(lines) * 30);
    for (int i = 0; i < lines; ++i) {
        if (i % every == 0)
            text += "        JP      LOOPX   ; " + QByteArray::number(i) + "\r\n";
        else
            text += "        LD      A,(HL)  ; " + QByteArray::number(i) + "\r\n";
    }
    return text;
}

// Converts nanoseconds to milliseconds and keeps the fraction.
double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Runs the action and then drains the event queue. The repaint that the change scheduled is
// therefore part of the figure.
double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    QApplication::processEvents(); // the repaint
    return msSince(t);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed so that the platform plugin is chosen from it, and
    // the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int every = argc > 2 ? std::atoi(argv[2]) : 10;
    const QByteArray text = source(lines, every);
    // The temporary folder and BIG.ASM inside it are removed when dir is destroyed at the end of
    // main.
    QTemporaryDir dir;
    const QString path = dir.filePath("BIG.ASM");
    {
        // Scoped so that the QFile is closed and its data flushed before the editor opens the
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(text);
    }
    // Ceiling division counts the matching indices. For 1,000,000 lines every 10th, that is
    // 100,000; for 25 lines every 10th, it is (25+9)/10 = 3.
    std::printf("file: %d lines, the word on every %dth (%d occurrences)\n", lines, every, (lines + every - 1) / every);

    TBenchHost host{true};
    TMessageDialogs dialogs;
    TLocalOptions settings;
    // Project mode needs the third argument to be exactly "project".
    const bool inProject = argc > 3 && QByteArray(argv[3]) == "project";
    settings.DLLName = "TGT_Z80.so";
    settings.SymbolCheck = inProject;
    TCodeEditForm form(settings, &host);
    // The project callbacks capture inProject and path by reference. Both live until main returns,
    // as does the form.
    form.projectContains = [&](const QString& file) { return inProject && file == path; };
    form.projectFiles = [&] { return inProject ? QStringList{path} : QStringList{}; };
    form.resize(800, 600);
    form.OpenFile(path, true, TCodeEditForm::kActivate);
    form.show();
    QApplication::processEvents();
    TEditDataEntry& e = *form.Current();
    // Waiting for the first symbol check here keeps its work out of the timed replace.
    if (inProject) {
        form.StartSymbolCheck({path});
        form.WaitForSymbolCheck();
        std::printf("the file belongs to the project, symbol tracking on\n");
    }

    // Replace-all through the dialog: timed from "A&lle ersetzen" to the count message.
    TReplaceDialog* replace = form.Searching().ReplaceDialog;
    QElapsedTimer clock;
    double replaceMs = 0;
    QString message;
    const char* searched = "LOOPX";
    const char* replacement = "NEXTLOOP";
    // These variables are read by the driver lambda by reference. Changing them before the second
    // run changes what it types into the dialog.
    int options = searchopt::kMatchCase | searchopt::kWholeWords | searchopt::kForward | searchopt::kWholeText |
                  searchopt::kFromBeginning;
    // With an interval of 0 the timer fires whenever the event loop is idle, also while
    // form.Replace() is running. It answers whichever dialog is the active modal widget at that
    // moment.
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == replace && replace->isVisible()) {
            replace->SetSearchText(searched);
            replace->ComboBox2->setEditText(replacement);
            replace->SetOptions(options);
            // The clock starts right before the click, so filling the dialog is not counted.
            clock.start();
            replace->BitBtn2->click();
        } else if (auto* info = dynamic_cast<TInfoDialog*>(modal); info && info->isVisible()) {
            // The figure runs from the click until the count message is up, covering the
            // replace-all and the events processed up to then.
            replaceMs = msSince(clock);
            message = info->Label1->text();
            info->accept();
        }
    });
    driver.start();
    form.Replace();
    // Stopped so that the timer does not act on dialogs shown by the later undo and redo.
    driver.stop();
    std::printf("Orbil:   replace all                 %9.1f ms   (%s)\n", replaceMs, qPrintable(message));
    // Reported to show whether the whole replace-all went into the undo history as one group.
    std::printf("         undo groups after it: %d\n", e.Undo.UndoSteps().GroupCount());
    std::printf("         undo                        %9.1f ms\n", timed([&] { form.Undo(); }));
    const bool restored = e.Line(0).find("LOOPX") != std::string::npos;
    std::printf("         redo                        %9.1f ms\n", timed([&] { form.Redo(); }));
    std::printf("         undo restored the text: %s; redo replaced it again: %s\n", restored ? "yes" : "no",
                e.Line(0).find("NEXTLOOP") != std::string::npos ? "yes" : "no");
    // Back again, case ignored and not only whole words (every line is upper-cased to be examined).
    searched = "nextloop";
    replacement = "LOOPX";
    options = searchopt::kForward | searchopt::kWholeText | searchopt::kFromBeginning;
    // replaceMs and message are overwritten by this run.
    driver.start();
    form.Replace();
    driver.stop();
    std::printf("Orbil:   replace all, case ignored   %9.1f ms   (%s)\n", replaceMs, qPrintable(message));
    std::printf("         undo                        %9.1f ms\n", timed([&] { form.Undo(); }));

    // The same on QPlainTextEdit's document: find whole words with case, replace, one edit block.
    QPlainTextEdit plain;
    plain.resize(800, 600);
    // Line ends are turned from CRLF to LF before the text is set.
    plain.setPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    plain.show();
    QApplication::processEvents();
    QTextDocument* doc = plain.document();
    int count = 0;
    // Everything between beginEditBlock and endEditBlock becomes one undo step, so the undo and
    // redo below are also single steps.
    const double plainMs = timed([&] {
        QTextCursor edit(doc);
        edit.beginEditBlock();
        QTextCursor found(doc);
        const auto flags = QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords;
        // find returns a null cursor when no match is left, which ends the loop. insertText
        // replaces the selected match and leaves the cursor after it, so the next search starts
        // there.
        while (!(found = doc->find("LOOPX", found, flags)).isNull()) {
            found.insertText("NEXTLOOP");
            ++count;
        }
        edit.endEditBlock();
    });
    std::printf("QPlainTextEdit: find/replace loop    %9.1f ms   (%d replaced)\n", plainMs, count);
    std::printf("         undo                        %9.1f ms\n", timed([&] { doc->undo(); }));
    std::printf("         redo                        %9.1f ms\n", timed([&] { doc->redo(); }));
    return 0;
}
