// Syntax help speed, offscreen, on the largest topic of the shipped help files: showing it (look-up,
// measuring, drawing the page, painting the visible part), and the layout alone.
//
//   BUILD_DIR/bench/help_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <string>

#include "HelpLayout.h"
#include "QtAnsi.h"
#include "StringList.h"
#include "SyntaxHelpForm.h"

namespace {

// Holds the help topic with the longest text, together with every line of its file, so SetTopics
// receives the file's whole topic list.
struct TLargest {
    TStringList topics; // the file holding it
    std::string name;
    QString text;
};

const TLargest& largestTopic()
{
    // The search runs once, on the first call, and every benchmark reuses the result.
    static const TLargest largest = [] {
        TLargest best;
        std::size_t bestSize = 0;
        for (const char* file : {"PARSER.SHP", "TGT_Z80.SHP", "TGT_51.SHP", "TGT_AVR.SHP", "TGT_48.SHP"}) {
            TStringList list;
            list.loadFromFile(std::string(ORBIL_SOURCE_DIR) + "data/" + file);
            for (const std::string& line : list) {
                const std::size_t eq = line.find('=');
                // Lines without '=' are skipped. The measured size is the text length plus one,
                // and the strict comparison keeps the first of several topics of equal length.
                if (eq != std::string::npos && line.size() - eq > bestSize) {
                    bestSize = line.size() - eq;
                    best.topics = list;
                    best.name = line.substr(0, eq);
                    // The topic text is decoded from ANSI before it is laid out.
                    best.text = fromAnsi(std::string_view(line).substr(eq + 1));
                }
            }
        }
        return best;
    }();
    return largest;
}

// ShowTopic of the largest topic in a window of the usual size, and the paint of what is visible.
void HelpShowLargestTopic(benchmark::State& state)
{
    const TLargest& t = largestTopic();
    TSyntaxHelpForm form;
    // The width comes from the benchmark argument (400 or 300 pixels) and the height is fixed at
    // 600.
    form.resize(static_cast<int>(state.range(0)), 600);
    form.show();
    QApplication::processEvents();
    // The topics are set before the timed loop, so only ShowTopic and the paint are measured.
    form.SetTopics(t.topics);
    // The image is the size of the viewport, so each render draws only the part of the page that
    // fits the visible area.
    QImage screen(form.ScrollBox->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.ShowTopic(QString::fromStdString(t.name));
        form.PaintBox->render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
    // The label reports which topic was timed, its length and the resulting page height.
    state.SetLabel(t.name + ", " + std::to_string(t.text.size()) + " characters, " + std::to_string(form.PaintBox->height()) +
                   " pixels high");
}
BENCHMARK(HelpShowLargestTopic)->Arg(400)->Arg(300)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void HelpLayoutMeasure(benchmark::State& state)
{
    const TLargest& t = largestTopic();
    THelpLayout layout;
    // Passing a null painter makes Layout measure the topic without drawing it.
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.Layout(t.text, 400, nullptr));
}
BENCHMARK(HelpLayoutMeasure)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void HelpLayoutDraw(benchmark::State& state)
{
    const TLargest& t = largestTopic();
    THelpLayout layout;
    // The measured height, plus a 20-pixel margin, sizes the page image so the whole drawn topic
    // fits.
    const int height = layout.Layout(t.text, 400, nullptr) + 20;
    QImage page(400, height, QImage::Format_RGB32);
    for (auto _ : state) {
        // Each iteration clears the page and opens a new painter, so every draw starts blank; the
        // painter ends at the end of the iteration.
        page.fill(Qt::white);
        QPainter p(&page);
        benchmark::DoNotOptimize(layout.Layout(t.text, 400, &p));
    }
}
BENCHMARK(HelpLayoutDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Qt always runs offscreen here, and the font substitutions map the help's font names to
    // DejaVu fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons);
    QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
