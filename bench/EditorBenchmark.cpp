// Editor latencies, offscreen, beside Qt's own QPlainTextEdit on the same text: a caret step (key to
// repainted rows), a page step, a full repaint, opening a big file, and a character typed (and
// taken back with Backspace) at the end of a file of a million lines.
//
//   BUILD_DIR/bench/editor_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BenchHost.h"
#include "CodeEditorForm.h"
#include "EditorPaintBox.h"
#include "GlobalOptionsUnit.h"
#include "HostApplication.h"
#include "MessageHelpers.h"

namespace {

QByteArray sourceText(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "label" + QByteArray::number(i) + ":  LD      A,(IX+" + QByteArray::number(i % 100) +
                ")     ; comment of line " + QByteArray::number(i) + "\r\n";
    return text;
}

// Writes a source of the given length into the folder and returns its path.
QString writeSource(const QTemporaryDir& dir, int lines)
{
    QFile file(dir.filePath("big.asm"));
    file.open(QIODevice::WriteOnly);
    file.write(sourceText(lines));
    return file.fileName();
}

struct TEditorSetup {
    TBenchHost host{true};
    TMessageDialogs dialogs;
    TLocalOptions settings;
    QTemporaryDir dir;
    std::unique_ptr<TCodeEditForm> form;

    explicit TEditorSetup(int lines)
    {
        settings.DLLName = "TGT_Z80.so";
        form = std::make_unique<TCodeEditForm>(settings, &host);
        const QString path = writeSource(dir, lines);
        form->resize(800, 600);
        form->OpenFile(path, true, TCodeEditForm::kActivate);
        form->show();
        QApplication::processEvents();
    }
};

// Qt's own text widget with the same text, shown at the same size.
struct TPlainTextSetup {
    QPlainTextEdit edit;

    explicit TPlainTextSetup(int lines)
    {
        edit.setFont(QFont("Courier New", 10));
        edit.setPlainText(QString::fromLatin1(sourceText(lines)));
        edit.resize(800, 600);
        edit.show();
        QApplication::processEvents();
    }
};

// A key and its way back, each pair repainted: the time per key.
void keyPairs(benchmark::State& state, QWidget* widget, Qt::Key there, Qt::Key back)
{
    for (auto _ : state) {
        QTest::keyClick(widget, there);
        QTest::keyClick(widget, back);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void EditorCaretDown(benchmark::State& state)
{
    TEditorSetup s(10000);
    keyPairs(state, s.form->PaintBox1, Qt::Key_Down, Qt::Key_Up);
}
BENCHMARK(EditorCaretDown)->Unit(benchmark::kMicrosecond);

void EditorPageDown(benchmark::State& state)
{
    TEditorSetup s(10000);
    keyPairs(state, s.form->PaintBox1, Qt::Key_PageDown, Qt::Key_PageUp);
}
BENCHMARK(EditorPageDown)->Unit(benchmark::kMicrosecond);

void EditorFullRepaint(benchmark::State& state)
{
    TEditorSetup s(10000);
    for (auto _ : state) {
        s.form->PaintBox1->ClearClassCache();
        s.form->PaintBox1->PaintAllRows();
        s.form->PaintBox1->repaint();
    }
}
BENCHMARK(EditorFullRepaint)->Unit(benchmark::kMicrosecond);

// A typed character and a Backspace at the end of the last line of a million lines: the time per
// key, from the key press to the repainted row.
void EditorTypeAtEnd1MLines(benchmark::State& state)
{
    TEditorSetup s(1000000);
    QTest::keyClick(s.form->PaintBox1, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    keyPairs(state, s.form->PaintBox1, Qt::Key_X, Qt::Key_Backspace);
}
BENCHMARK(EditorTypeAtEnd1MLines)->Unit(benchmark::kMicrosecond);

void EditorOpen100kLines(benchmark::State& state)
{
    TBenchHost host{true};
    TMessageDialogs dialogs;
    TLocalOptions settings;
    QTemporaryDir dir;
    const QString path = writeSource(dir, 100000);
    for (auto _ : state) {
        TCodeEditForm form(settings, &host);
        form.OpenFile(path, true, TCodeEditForm::kActivate);
    }
}
BENCHMARK(EditorOpen100kLines)->Unit(benchmark::kMillisecond);

void QtPlainTextCaretDown(benchmark::State& state)
{
    TPlainTextSetup s(10000);
    keyPairs(state, &s.edit, Qt::Key_Down, Qt::Key_Up);
}
BENCHMARK(QtPlainTextCaretDown)->Unit(benchmark::kMicrosecond);

void QtPlainTextPageDown(benchmark::State& state)
{
    TPlainTextSetup s(10000);
    keyPairs(state, &s.edit, Qt::Key_PageDown, Qt::Key_PageUp);
}
BENCHMARK(QtPlainTextPageDown)->Unit(benchmark::kMicrosecond);

void QtPlainTextTypeAtEnd1MLines(benchmark::State& state)
{
    TPlainTextSetup s(1000000);
    s.edit.moveCursor(QTextCursor::End);
    s.edit.moveCursor(QTextCursor::PreviousCharacter); // the last line, not the empty one after it
    QApplication::processEvents();
    keyPairs(state, &s.edit, Qt::Key_X, Qt::Key_Backspace);
}
BENCHMARK(QtPlainTextTypeAtEnd1MLines)->Unit(benchmark::kMicrosecond);

void QtPlainTextOpen100kLines(benchmark::State& state)
{
    const QString text = QString::fromLatin1(sourceText(100000));
    for (auto _ : state) {
        QPlainTextEdit edit;
        edit.setPlainText(text);
    }
}
BENCHMARK(QtPlainTextOpen100kLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) // offscreen unless a display is asked for
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons);
    QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
