// The assembler information window.
#include "AsmInfoForm.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "MessageHelpers.h"
#include "UiText.h"
#include "BaseTexts.h"
#include "ToolTexts.h"

namespace {

// Number of characters Fill shortens the output path to; the constructor's minimum width is also
// derived from it, so the two change together.
constexpr int kOutputPathLength = 46;

// Builds a value label with no caption of its own. The accessible name supplies what the caption
// would say. Plain text keeps a path or status containing '<' from being read as rich text, and
// the text stays selectable for copying.
QLabel* valueLabel(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The counts stand on coloured ground, so that red and yellow stay legible on any window colour.
void colour(QLabel* label, const QColor& text, const QColor& ground)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, ground);
    label->setPalette(palette);
    // Without auto-fill the Window colour is never painted and only the text colour would change;
    // the margin keeps the digits off the edge of the coloured ground.
    label->setAutoFillBackground(true);
    label->setMargin(2);
}

// At least five upper-case hexadecimal digits.
QString hex5(int32_t value)
{
    // The cast to uint32_t makes a negative value print as its 32-bit pattern instead of with a
    // minus sign. The width of 5 is only a minimum: 255 gives "000FF" and 0x123456 gives "123456".
    return QStringLiteral("%1").arg(static_cast<uint32_t>(value), 5, 16, QChar('0')).toUpper();
}

} // namespace

TASMInfoForm::TASMInfoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ASMInfoForm");
    setModal(true);
    setWindowTitle(uiText(tooltext::kAsmInfoCaption));
    setAccessibleName(uiText(tooltext::kAsmInfoCaption));

    auto* fileGroup = new QGroupBox(uiText(tooltext::kAsmInfoFileGroup), this);
    // The file group's caption serves as the output label's accessible name.
    OutputLabel = valueLabel(fileGroup, "OutputLabel", uiText(tooltext::kAsmInfoFileGroup));
    VersionLabel = valueLabel(fileGroup, "VersionLabel", uiText(tooltext::kAsmInfoVersionName));
    auto* fileLayout = new QVBoxLayout(fileGroup);
    fileLayout->addWidget(OutputLabel);
    fileLayout->addWidget(VersionLabel);

    auto* countGroup = new QGroupBox(uiText(tooltext::kAsmInfoErrorGroup), this);
    ErrorsLabel = valueLabel(countGroup, "ErrorsLabel", uiText(tooltext::kAsmInfoErrorsName));
    WarningsLabel = valueLabel(countGroup, "WarningsLabel", uiText(tooltext::kAsmInfoWarningsName));
    // The colours are fixed rather than taken from the theme; the numbers are only filled in by
    // Fill.
    colour(ErrorsLabel, Qt::white, QColor(0xC0, 0x00, 0x00));
    colour(WarningsLabel, Qt::black, QColor(0xFF, 0xD7, 0x00));
    auto* countLayout = new QHBoxLayout(countGroup);
    countLayout->addWidget(ErrorsLabel);
    countLayout->addWidget(WarningsLabel);
    countLayout->addStretch();

    auto* infoGroup = new QGroupBox(uiText(tooltext::kAsmInfoInfoGroup), this);
    auto* infoLayout = new QGridLayout(infoGroup);
    int row = 0;
    // Adds a caption in column 0 and a value label in column 1 of the next grid row, and returns
    // the value label. `row` is captured by reference and advanced, so the rows follow the order
    // of the calls. The accessible name is the caption without its ':'.
    auto line = [&](const char* caption, const char* name) {
        const QString text = uiText(caption);
        QLabel* value = valueLabel(infoGroup, name, QString(text).remove(':'));
        infoLayout->addWidget(new QLabel(text, infoGroup), row, 0);
        infoLayout->addWidget(value, row++, 1);
        return value;
    };
    LinesLabel = line(tooltext::kAsmInfoLines, "LinesLabel");
    CodeSizeLabel = line(tooltext::kAsmInfoCodeSize, "CodeSizeLabel");
    StartAddressLabel = line(tooltext::kAsmInfoStart, "StartAddressLabel");
    // Only the value column stretches, so spare width goes to the values and the captions keep
    // their size.
    infoLayout->setColumnStretch(1, 1);

    auto* statusGroup = new QGroupBox(uiText(tooltext::kAsmInfoStatusGroup), this);
    StatusLabel = valueLabel(statusGroup, "StatusLabel", uiText(tooltext::kAsmInfoStatusGroup));
    // Shown until Fill replaces it.
    StatusLabel->setText(uiText(tooltext::kAsmInfoNoStatus));
    StatusLabel->setWordWrap(true);
    (new QVBoxLayout(statusGroup))->addWidget(StatusLabel);

    OkButton = new QPushButton(uiText(basetext::kOk), this);
    OkButton->setObjectName("OkButton");
    // As the default button, OK is pressed by Enter.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(OkButton);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup);
    layout->addWidget(countGroup);
    layout->addWidget(infoGroup);
    layout->addWidget(statusGroup);
    layout->addLayout(buttonRow);
    // Wide enough for a path of 46 characters; the status wraps within it.
    setMinimumWidth(fontMetrics().averageCharWidth() * (kOutputPathLength + 8));
}

void TASMInfoForm::Fill(const TASMSpecialInfo& info, bool syntaxCheck, const QString& status)
{
    // OutputBase is a std::string, so it is decoded with the local file-name encoding before it is
    // shown.
    const QString output = QFile::decodeName(QByteArray::fromStdString(info.OutputBase));
    // Only the label is shortened; the tooltip keeps the full path.
    OutputLabel->setText(ShortenPath(output, kOutputPathLength));
    OutputLabel->setToolTip(output);
    VersionLabel->setText(
        uiText(tooltext::kAsmInfoVersion).arg(int(info.VersionMajor)).arg(int(info.VersionMinor)).arg(info.BuildNumber));
    ErrorsLabel->setText(uiText(tooltext::kAsmInfoErrors).arg(info.ErrorsReported));
    WarningsLabel->setText(uiText(tooltext::kAsmInfoWarnings).arg(info.WarningsReported));
    LinesLabel->setText(QString::number(info.LinesProcessed));
    // A syntax check makes no code, so no size is shown. Otherwise the size appears in decimal and
    // in hex, e.g. 4096 and "01000".
    CodeSizeLabel->setText(syntaxCheck ? uiText(tooltext::kAsmInfoNotAvailable)
                                       : uiText(tooltext::kAsmInfoBytes).arg(info.CodeSize).arg(hex5(info.CodeSize)));
    // e.g. 0x8000 shows as 32768 and "08000".
    StartAddressLabel->setText(info.StartAddress < 0
                                   ? uiText(tooltext::kAsmInfoNoStart)
                                   : uiText(tooltext::kAsmInfoAddress).arg(info.StartAddress).arg(hex5(info.StartAddress)));
    // Shown as given; the constructor made the label wrap.
    StatusLabel->setText(status);
}
