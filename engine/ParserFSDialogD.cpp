// Progress window.
#include "ParserFSDialogD.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "QtAnsi.h"

namespace {

// One caption set per language; prepare() picks a whole set and passes each string through
// fromAnsi before it reaches a widget.
struct TCaptions {
    const char* file;
    const char* errors;
    const char* warnings;
    const char* lines;
    const char* progress;
    const char* abort;
};
// prepare() takes this set only when the language number is 1; every other number, 0 included,
// gets the English set below.
constexpr TCaptions kGerman{"Aktuelle Datei", "Fehler", "Warnungen", "Zeilen", "Fortschritt", "Abbrechen"};
constexpr TCaptions kEnglish{"Current File", "Errors", "Warnings", "Lines", "Progress", "Abort"};

// Builds the single value label of a counter box: centred, styled, and placed in a vertical layout
// that the box owns. The box is the label's parent, so Qt deletes the label with it and the caller
// keeps only the pointer.
QLabel* valueLabel(QGroupBox* box, const char* name, const char* style)
{
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(label);
    return label;
}

} // namespace

// With the customize hint, the window shows only the decorations that are asked for, here just the
// title, so it has no close button of its own and Abort is the way to stop a run. Every widget
// gets this dialog as an ancestor, so they are deleted with it.
TFSDialog::TFSDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("TFSDialog");
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    FileLine = new QLabel(GroupBox1);
    FileLine->setObjectName("FileLine");
    FileName = new QLabel(GroupBox1);
    FileName->setObjectName("FileName");
    // Plain text, so a file name is never read as rich text.
    FileName->setTextFormat(Qt::PlainText);
    auto* fileLayout = new QVBoxLayout(GroupBox1);
    fileLayout->addWidget(FileLine);
    fileLayout->addWidget(FileName);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    ErrorCount = valueLabel(GroupBox2, "ErrorCount", "color: red; font-weight: bold;");
    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName("GroupBox3");
    WarnCount = valueLabel(GroupBox3, "WarnCount", "color: #c0a000; font-weight: bold;");
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName("GroupBox4");
    LineCount = valueLabel(GroupBox4, "LineCount", "font-weight: bold;");

    GroupBox5 = new QGroupBox(this);
    GroupBox5->setObjectName("GroupBox5");
    ProgressBar = new QProgressBar(GroupBox5);
    ProgressBar->setObjectName("ProgressBar");
    // The bar always works in percent; setPosition maps the caller's own range onto 0..100.
    ProgressBar->setRange(0, 100);
    auto* barLayout = new QVBoxLayout(GroupBox5);
    barLayout->addWidget(ProgressBar);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    // The click only sets the abort flag; nothing stops until the running code polls aborted().
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // Row 0 holds the file box across all three columns, row 1 the error, warning and line
    // counters side by side, row 2 the bar across all columns, and row 3 the Abort button under
    // the right-hand column.
    auto* grid = new QGridLayout(this);
    grid->addWidget(GroupBox1, 0, 0, 1, 3);
    grid->addWidget(GroupBox2, 1, 0);
    grid->addWidget(GroupBox3, 1, 1);
    grid->addWidget(GroupBox4, 1, 2);
    grid->addWidget(GroupBox5, 2, 0, 1, 3);
    grid->addWidget(BitBtn1, 3, 2);
    setFixedSize(296, 184);
}

// Also resets the dialog for reuse, so values and the abort flag from an earlier run never show in
// a new one.
void TFSDialog::prepare(int32_t language)
{
    const TCaptions& c = language == 1 ? kGerman : kEnglish;
    GroupBox1->setTitle(fromAnsi(c.file));
    GroupBox2->setTitle(fromAnsi(c.errors));
    GroupBox3->setTitle(fromAnsi(c.warnings));
    GroupBox4->setTitle(fromAnsi(c.lines));
    GroupBox5->setTitle(fromAnsi(c.progress));
    BitBtn1->setText(fromAnsi(c.abort));
    for (QLabel* value : {FileLine, FileName, ErrorCount, WarnCount, LineCount})
        value->clear();
    ProgressBar->setValue(0);
    aborted_ = false;
}

void TFSDialog::setTitle(const std::string& title) { setWindowTitle(fromAnsi(title)); }

// The bar is redrawn from the stored position, so it follows the new bounds without a new position
// call.
void TFSDialog::setMinimum(int32_t value)
{
    minimum_ = value;
    setPosition(position_);
}

void TFSDialog::setMaximum(int32_t value)
{
    maximum_ = value;
    setPosition(position_);
}

// A range of zero leaves the bar as it is.
void TFSDialog::setPosition(int32_t value)
{
    // The position is stored even when the range is zero, so a later setMinimum or setMaximum can
    // draw it.
    position_ = value;
    // 64-bit arithmetic, so the difference of two int32 bounds and the product with 100 cannot
    // overflow. Example: minimum 0, maximum 200, position 50 gives 50 * 100 / 200 = 25 percent.
    const int64_t range = int64_t(maximum_) - minimum_;
    if (range != 0)
        ProgressBar->setValue(static_cast<int>((int64_t(value) - minimum_) * 100 / range));
}

// The current line number goes into the upper label of the file box, above the name; the name is
// decoded from the local 8-bit encoding, not through fromAnsi as the captions are.
void TFSDialog::showState(const std::string& file, int32_t line, int32_t lines, int32_t errors, int32_t warnings)
{
    FileLine->setText(QString::number(line));
    FileName->setText(QString::fromLocal8Bit(file.c_str()));
    LineCount->setText(QString::number(lines));
    ErrorCount->setText(QString::number(errors));
    WarnCount->setText(QString::number(warnings));
}

// Unmangled, with default visibility, so it can be found by name in the loaded library. It returns
// the dialog already prepared and shown non-modally: show() returns at once, and the caller keeps
// working and polls the interface.
extern "C" __attribute__((visibility("default"))) TProgressDisplay* ORBIL_DIALOG_PROGRESS(QWidget* parent,
                                                                                       int32_t language)
{
    auto* dialog = new TFSDialog(parent);
    dialog->prepare(language);
    dialog->show();
    return dialog;
}
