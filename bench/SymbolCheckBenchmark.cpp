// The background symbol check on a big project: how long it takes to read 200 files with
// 1,000,000 lines into the engine's symbol table, and how long caret keys, page keys and an edit
// take in the editor WHILE it runs (each key with its repaint and the events due, the redraw
// timer's tick among them: the end of the check is handled inside one of the keys). For
// comparison: the same keys after the check (symbol marks on), and how long a rebuild (settings
// changed, project changed) holds the window before its background check takes over.
//
//   BUILD_DIR/bench/symbolcheck_bench [FILES [LINES_PER_FILE]]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "BenchHost.h"
#include "CodeEditorForm.h"
#include "EditorPaintBox.h"
#include "GlobalOptionsUnit.h"
#include "HostApplication.h"
#include "MessageHelpers.h"

namespace {

// A Z80 module: a label every eighth line, DEFINEs, uses of labels of this and other modules.
QByteArray module(int index, int files, int lines)
{
    QByteArray text;
    text.reserve(lines * 40);
    const QByteArray own = "M" + QByteArray::number(index) + "_";
    const QByteArray other = "M" + QByteArray::number((index + 1) % files) + "_";
    for (int i = 0; i < lines; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 8) {
        case 0: text += own + "L" + n + ":  LD      A,(IX+" + QByteArray::number(i % 100) + ")\r\n"; break;
        case 1: text += "        DEFINE  " + own + "D" + n + "=" + n + "\r\n"; break;
        case 2: text += "        JP      NZ," + own + "L" + QByteArray::number(i - 2) + "\r\n"; break;
        case 3: text += "        CALL    " + other + "L" + QByteArray::number(i - 3) + "   ; into the next module\r\n"; break;
        case 4: text += "        LD      HL," + own + "D" + QByteArray::number(i - 3) + "\r\n"; break;
        case 5: text += "        DJNZ    " + own + "L" + QByteArray::number(i - 5) + "\r\n"; break;
        case 6: text += "; comment line " + n + " of module " + QByteArray::number(index) + "\r\n"; break;
        default: text += "        RET\r\n"; break;
        }
    }
    return text;
}

struct TSamples {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* name) const
    {
        if (ms.empty()) {
            std::printf("  %-34s no samples\n", name);
            return;
        }
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const auto at = [&](double q) { return s[std::min(s.size() - 1, static_cast<std::size_t>(q * static_cast<double>(s.size())))]; };
        const auto over = std::count_if(s.begin(), s.end(), [](double v) { return v > 20.0; });
        const auto slowest = std::max_element(ms.begin(), ms.end()) - ms.begin();
        std::printf("  %-34s n=%5zu  median %6.2f ms  p99 %6.2f ms  max %6.2f ms (key %td)  over 20 ms: %td\n", name,
                    s.size(), at(0.5), at(0.99), s.back(), slowest + 1, over);
    }
};

double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    QApplication::processEvents(); // the repaint
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons);
    QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
    const int files = argc > 1 ? std::atoi(argv[1]) : 200;
    const int linesPerFile = argc > 2 ? std::atoi(argv[2]) : 5000;

    QTemporaryDir dir;
    QStringList project;
    for (int i = 0; i < files; ++i) {
        QFile file(dir.filePath(QString("M%1.ASM").arg(i, 3, 10, QChar('0'))));
        file.open(QIODevice::WriteOnly);
        file.write(module(i, files, linesPerFile));
        project.append(file.fileName());
    }
    std::printf("project: %d files, %d lines\n", files, files * linesPerFile);

    TBenchHost host{true};
    TMessageDialogs dialogs;
    TLocalOptions settings;
    settings.DLLName = "TGT_Z80.so";
    settings.SymbolCheck = true;
    TCodeEditForm form(settings, &host);
    form.projectContains = [&](const QString& path) { return project.contains(path); };
    form.projectFiles = [&] { return project; };
    form.resize(800, 600);
    form.OpenFile(project[files / 2], true, TCodeEditForm::kActivate);
    form.show();
    QApplication::processEvents();
    TEditDataEntry& e = *form.Current();

    // The check alone, the user-interface thread waiting.
    QElapsedTimer clock;
    clock.start();
    form.StartSymbolCheck(project);
    form.WaitForSymbolCheck();
    std::printf("background check, nothing else to do:  %8.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);

    clock.restart();
    form.RebuildSymbolTracking();
    std::printf("rebuild, the window held:               %8.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    form.WaitForSymbolCheck();
    std::printf("rebuild, until its check has ended:     %8.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);

    // Keys while the check runs: the timer notices its end in the same loop.
    std::map<std::string, TSamples> during, after;
    TSamples ending; // the key in whose events the check's end was handled
    QWidget* area = form.PaintBox1;
    const auto round = [&](std::map<std::string, TSamples>& into) {
        const auto sample = [&](const char* name, const std::function<void()>& key) {
            const bool running = form.SymbolCheckRunning();
            const double ms = timed(key);
            (running && !form.SymbolCheckRunning() ? ending : into[name]).add(ms);
        };
        sample("caret down/up", [&] { QTest::keyClick(area, Qt::Key_Down); });
        sample("caret down/up", [&] { QTest::keyClick(area, Qt::Key_Up); });
        sample("page down/up", [&] { QTest::keyClick(area, Qt::Key_PageDown); });
        sample("page down/up", [&] { QTest::keyClick(area, Qt::Key_PageUp); });
        sample("InsertText (one line, a label)", [&] { form.InsertText(e.CaretLine, 0, {"NEWLABEL: NOP", ""}); });
        sample("undo of it", [&] { form.Undo(); });
    };
    QTest::keyClick(area, Qt::Key_PageDown);
    QApplication::processEvents();
    clock.restart();
    form.StartSymbolCheck(project);
    int rounds = 0;
    while (form.SymbolCheckRunning()) { // the redraw timer finishes it inside one of the keys
        round(during);
        ++rounds;
    }
    const double checkMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("background check beside the keys:      %8.1f ms (%d rounds of six keys)\n", checkMs, rounds);
    std::printf("latency while the check runs (key + repaint):\n");
    for (const auto& [name, samples] : during)
        samples.print(name.c_str());
    ending.print("the key that saw the check end");

    for (int i = 0; i < 200; ++i)
        round(after);
    std::printf("latency after the check (symbol marks on):\n");
    for (const auto& [name, samples] : after)
        samples.print(name.c_str());
    return 0;
}
