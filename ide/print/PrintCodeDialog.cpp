// The print dialog.
#include "PrintCodeDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ContextHelp.h"
#include "DialogButtons.h"
#include "EditFontList.h"
#include "MessageHelpers.h"
#include "PrintTexts.h"
#include "UiText.h"
#include "WaitCursor.h"

namespace {

// Strips the "&" mnemonic markers from a translated label, so accessible names read as plain
// words.
QString plain(const char* text) { return uiText(text).remove('&'); }

// A spin box with its label in a form; the label's text without "&" names it.
QSpinBox* spin(QWidget* owner, QFormLayout* form, const char* label, int min, int max)
{
    auto* box = new QSpinBox(owner);
    box->setRange(min, max);
    box->setAccessibleName(plain(label));
    auto* caption = new QLabel(uiText(label), owner);
    // The label is the box's buddy, so the label's mnemonic moves focus into the box.
    caption->setBuddy(box);
    form->addRow(caption, box);
    return box;
}

// A check box with its translated label, appended to the given layout; its accessible name is the
// label without "&".
QCheckBox* check(QWidget* owner, QLayout* layout, const char* label)
{
    auto* box = new QCheckBox(uiText(label), owner);
    box->setAccessibleName(plain(label));
    layout->addWidget(box);
    return box;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The miniature

TPrintPreview::TPrintPreview(const TLocalOptions& settings, const TPageMetrics& metrics, const TPrintSource& sample,
                             QWidget* parent)
    : QWidget(parent), settings_(settings), metrics_(metrics), sample_(sample)
{
    setAccessibleName(uiText(prttext::kPreviewGroup));
    setMinimumSize(160, 200);
}

// The max(..., 1) guards keep the box and the divisor positive for tiny widgets or zero metrics.
// Example: a 166 by 206 widget gives a 160 by 200 box; A4 at 2480 by 3508 has ratio 1.4145, so the
// width-first height of 226 is too tall. h becomes 200 and w becomes lround(200 / 1.4145) = 141,
// and the sheet is placed at (12, 3).
QRect TPrintPreview::PageRect() const
{
    // The paper's aspect ratio, as large as fits into the box less 6 pixels, centred.
    const int boxW = std::max(width() - 6, 1), boxH = std::max(height() - 6, 1);
    const double ratio = static_cast<double>(metrics_.PhysicalHeight) / std::max(metrics_.PhysicalWidth, 1);
    int w = boxW, h = static_cast<int>(std::lround(boxW * ratio));
    if (h > boxH) {
        h = boxH;
        w = static_cast<int>(std::lround(boxH / ratio));
    }
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

void TPrintPreview::paintEvent(QPaintEvent*)
{
    // The clock covers the whole paint, including building the layout, and its result is stored in
    // LastPaintMs in milliseconds.
    QElapsedTimer clock;
    clock.start();
    QPainter painter(this);
    const QRect page = PageRect();
    painter.fillRect(page.adjusted(2, 2, 2, 2), Qt::gray); // the shadow, two lines right and below
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(page);
    // Three transforms map printer pixels onto the sheet: move to the sheet's corner, scale the
    // physical page to the sheet's size, then shift by the printable offset. The last step is
    // needed because the layout measures from the printable area's origin, as it does on paper.
    painter.translate(page.topLeft());
    painter.scale(static_cast<double>(page.width()) / metrics_.PhysicalWidth,
                  static_cast<double>(page.height()) / metrics_.PhysicalHeight);
    painter.translate(metrics_.OffsetX, metrics_.OffsetY);
    // A fresh layout on each paint reads the settings as they are at that moment, so every edit
    // made in the dialog shows on the next redraw.
    TPrintLayout layout(settings_, metrics_);
    TPrintAreaList ranges;
    // A range of 100000 lines always overflows one page, so the sheet is filled, with LineAt
    // cycling through the sample lines. Page limit 1 stops at the first page break before newPage
    // is ever called.
    ranges.add(sample_.FirstNumber, sample_.FirstNumber + 99999);
    layout.Paint(painter, sample_, ranges, [] { return false; }, 1);
    LastPaintMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// ---------------------------------------------------------------------------------------------
// The dialog

TPrintCodeDialog::TPrintCodeDialog(TLocalOptions& settings, const TPageMetrics& metrics, const QString& printerName,
                                   const TPrintSource& sample, int lineCount, int selectionFirst, int selectionLast,
                                   QWidget* parent)
    : QDialog(parent), settings_(settings), scratch_(settings), metrics_(metrics), sample_(sample),
      isAssembler_(sample.IsAssembler)
{
    setObjectName("PrintCodeDialog");
    setModal(true);
    setWindowTitle(uiText(prttext::kCaptionPrefix) + printerName);
    setAccessibleName(windowTitle());
    Pages = new QTabWidget(this);
    Pages->setAccessibleName(plain(prttext::kPagePrint));
    // Each tab gets its own miniature in Previews[i]; all three draw from the dialog's own
    // scratch_, metrics_ and sample_, so a change to scratch_ appears in whichever miniature is
    // redrawn next.
    auto previewGroup = [this](QWidget* page, int i) {
        auto* group = new QGroupBox(uiText(prttext::kPreviewGroup), page);
        group->setAccessibleName(plain(prttext::kPreviewGroup));
        auto* layout = new QVBoxLayout(group);
        Previews[i] = new TPrintPreview(scratch_, metrics_, sample_, group);
        layout->addWidget(Previews[i]);
        return group;
    };

    // Drucken: font, range, options.
    auto* printPage = new QWidget(Pages);
    auto* fontGroup = new QGroupBox(uiText(prttext::kFontGroup), printPage);
    fontGroup->setAccessibleName(plain(prttext::kFontGroup));
    auto* fontForm = new QFormLayout(fontGroup);
    FontName = new QComboBox(fontGroup);
    FontName->setAccessibleName(plain(prttext::kFontList));
    fontForm->addRow(FontName);
    // The range 4 to 127 matches the clamp applied to the stored size further down.
    FontSize = spin(fontGroup, fontForm, prttext::kFontSize, 4, 127);
    auto* rangeGroup = new QGroupBox(uiText(prttext::kRangeGroup), printPage);
    rangeGroup->setAccessibleName(plain(prttext::kRangeGroup));
    auto* rangeLayout = new QVBoxLayout(rangeGroup);
    WholeDocument = new QRadioButton(uiText(prttext::kWholeDocument), rangeGroup);
    Selection = new QRadioButton(uiText(prttext::kSelection), rangeGroup);
    Lines = new QRadioButton(uiText(prttext::kLines), rangeGroup);
    LineField = new QLineEdit(rangeGroup);
    WholeDocument->setAccessibleName(plain(prttext::kWholeDocument));
    Selection->setAccessibleName(plain(prttext::kSelection));
    Lines->setAccessibleName(plain(prttext::kLines));
    LineField->setAccessibleName(plain(prttext::kLineList));
    auto* linesRow = new QHBoxLayout;
    linesRow->addWidget(Lines);
    linesRow->addWidget(LineField, 1);
    rangeLayout->addWidget(WholeDocument);
    rangeLayout->addWidget(Selection);
    rangeLayout->addLayout(linesRow);
    auto* optionsGroup = new QGroupBox(uiText(prttext::kOptionsGroup), printPage);
    optionsGroup->setAccessibleName(plain(prttext::kOptionsGroup));
    auto* optionsLayout = new QVBoxLayout(optionsGroup);
    Headline = check(optionsGroup, optionsLayout, prttext::kHeadline);
    PageNumbers = check(optionsGroup, optionsLayout, prttext::kPageNumbers);
    LineNumbers = check(optionsGroup, optionsLayout, prttext::kLineNumbers);
    SyntaxHilite = check(optionsGroup, optionsLayout, prttext::kSyntaxHilite);
    SyntaxColors = check(optionsGroup, optionsLayout, prttext::kSyntaxColors);
    LineBreak = check(optionsGroup, optionsLayout, prttext::kLineBreak);
    auto* printLeft = new QVBoxLayout;
    printLeft->addWidget(fontGroup);
    printLeft->addWidget(rangeGroup);
    printLeft->addWidget(optionsGroup);
    printLeft->addStretch();
    auto* printLayout = new QHBoxLayout(printPage);
    printLayout->addLayout(printLeft);
    // The preview group gets stretch factor 1, so extra width goes to the miniature rather than to
    // the controls.
    printLayout->addWidget(previewGroup(printPage, 0), 1);
    Pages->addTab(printPage, uiText(prttext::kPagePrint));

    // Seitenränder.
    auto* marginPage = new QWidget(Pages);
    auto* marginForm = new QFormLayout;
    // These limits are provisional; limitMargins replaces those of the four page margins with
    // limits derived from the printer.
    TopBorder = spin(marginPage, marginForm, prttext::kTop, 0, 1000);
    BottomBorder = spin(marginPage, marginForm, prttext::kBottom, 0, 1000);
    LeftBorder = spin(marginPage, marginForm, prttext::kLeft, 0, 1000);
    RightBorder = spin(marginPage, marginForm, prttext::kRight, 0, 1000);
    auto* distanceGroup = new QGroupBox(uiText(prttext::kDistanceGroup), marginPage);
    distanceGroup->setAccessibleName(plain(prttext::kDistanceGroup));
    auto* distanceForm = new QFormLayout(distanceGroup);
    HeadlineBorder = spin(distanceGroup, distanceForm, prttext::kHeadlineDistance, 0, 50);
    BottomlineBorder = spin(distanceGroup, distanceForm, prttext::kFooterDistance, 0, 50);
    auto* marginLeft = new QVBoxLayout;
    marginLeft->addLayout(marginForm);
    marginLeft->addWidget(distanceGroup);
    marginLeft->addStretch();
    auto* marginLayout = new QHBoxLayout(marginPage);
    marginLayout->addLayout(marginLeft);
    marginLayout->addWidget(previewGroup(marginPage, 1), 1);
    Pages->addTab(marginPage, uiText(prttext::kPageMargins));

    // Mehrspalten-Druck.
    auto* columnPage = new QWidget(Pages);
    auto* columnForm = new QFormLayout;
    // 1 to 8 is the same range the layout clamps the column count to.
    Columns = spin(columnPage, columnForm, prttext::kColumns, 1, 8);
    ColumnSpace = spin(columnPage, columnForm, prttext::kColumnSpace, 0, 100);
    auto* columnLeft = new QVBoxLayout;
    columnLeft->addLayout(columnForm);
    ColumnLine = check(columnPage, columnLeft, prttext::kColumnLine);
    columnLeft->addStretch();
    auto* columnLayout = new QHBoxLayout(columnPage);
    columnLayout->addLayout(columnLeft);
    columnLayout->addWidget(previewGroup(columnPage, 2), 1);
    Pages->addTab(columnPage, uiText(prttext::kPageColumns));

    const TDialogButtons buttons = OkCancelButtons(this, true);
    buttons.ok->setAccessibleName(buttons.ok->text().remove('&'));
    buttons.ok->setToolTip(uiText(prttext::kOkHint));
    buttons.ok->setStatusTip(uiText(prttext::kOkHint));
    buttons.cancel->setAccessibleName(buttons.cancel->text().remove('&'));
    buttons.cancel->setToolTip(uiText(prttext::kCancelHint));
    buttons.cancel->setStatusTip(uiText(prttext::kCancelHint));
    AttachContextHelp(this, buttons.help, helpcontext::kPrint);
    // OK goes through accepted(), which can refuse to close the dialog while the line list is
    // invalid.
    connect(buttons.box, &QDialogButtonBox::accepted, this, [this] { accepted(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons.box);

    // The values of the scratch copy.
    fillFonts();
    limitMargins();
    FontSize->setValue(std::clamp(scratch_.PrintFontSize, 4, 127));
    scratch_.PrintFontSize = FontSize->value();
    const bool hasSelection = selectionFirst > 0;
    Selection->setEnabled(hasSelection);
    (hasSelection ? Selection : WholeDocument)->setChecked(true);
    LineField->setText(hasSelection ? QString::number(selectionFirst) + '-' + QString::number(selectionLast)
                                    : "1-" + QString::number(lineCount));
    Headline->setChecked(scratch_.Headline);
    PageNumbers->setChecked(scratch_.PageNumbers);
    LineNumbers->setChecked(scratch_.LineNumbers);
    SyntaxHilite->setChecked(scratch_.PrintSyntaxHilite);
    SyntaxColors->setChecked(scratch_.SyntaxColors);
    LineBreak->setChecked(scratch_.LineBreak);
    TopBorder->setValue(scratch_.TopBorder);
    BottomBorder->setValue(scratch_.BottomBorder);
    LeftBorder->setValue(scratch_.LeftBorder);
    RightBorder->setValue(scratch_.RightBorder);
    HeadlineBorder->setValue(scratch_.HeadlineBorder);
    BottomlineBorder->setValue(scratch_.BottomlineBorder);
    Columns->setValue(std::clamp(scratch_.Columns, 1, 8));
    ColumnSpace->setValue(scratch_.ColumnSpace);
    ColumnLine->setChecked(scratch_.ColumnLine);
    // No signals are connected yet, so this explicit call copies every clamped control value into
    // scratch_. It also starts the preview timer, which is stopped again at the end.
    changed(); // the clamped values into the scratch copy
    updateVisibility();

    PreviewTimer.setSingleShot(true);
    PreviewTimer.setInterval(500);
    // Only the miniature on the visible tab is redrawn; the others paint when their tab is shown.
    connect(&PreviewTimer, &QTimer::timeout, this, [this] { Previews[Pages->currentIndex()]->update(); });
    // Each value change calls changed(), which restarts the single-shot timer, so a burst of edits
    // within 500 ms produces a single redraw.
    for (QSpinBox* box : {FontSize, TopBorder, BottomBorder, LeftBorder, RightBorder, HeadlineBorder,
                          BottomlineBorder, Columns, ColumnSpace})
        connect(box, &QSpinBox::valueChanged, this, [this] { changed(); });
    for (QCheckBox* box : {Headline, PageNumbers, LineNumbers, SyntaxHilite, SyntaxColors, LineBreak, ColumnLine})
        connect(box, &QCheckBox::toggled, this, [this] { changed(); });
    connect(FontName, &QComboBox::currentTextChanged, this, [this] { changed(); });
    // Typing in the line field selects the Lines button, as focusing it does in eventFilter, so
    // the typed list is what Range() reports.
    connect(LineField, &QLineEdit::textEdited, this, [this] { Lines->setChecked(true); });
    LineField->installEventFilter(this);
    // Cancels the timer started by the changed() call above; the miniatures paint on their first
    // show anyway.
    PreviewTimer.stop();
}

// Reacts only to LineField's focus-in; every event, this one included, is still handed on to
// QDialog::eventFilter.
bool TPrintCodeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LineField && event->type() == QEvent::FocusIn)
        Lines->setChecked(true); // entering the field chooses the line list
    return QDialog::eventFilter(watched, event);
}

// The wait cursor lasts only while the fixed-pitch families are gathered, sorted
// case-insensitively and stripped of exact repeats. If the stored font is not in the list, the
// first family is chosen and written to scratch_. With an empty list, the stored name is left as
// it is.
void TPrintCodeDialog::fillFonts()
{
    {
        const TWaitCursor wait;
        QStringList fonts = fixedPitchFamilies();
        fonts.sort(Qt::CaseInsensitive);
        fonts.removeDuplicates();
        FontName->addItems(fonts);
    }
    const int i = FontName->findText(scratch_.PrintFontName);
    if (i >= 0)
        FontName->setCurrentIndex(i);
    else if (FontName->count() > 0) {
        FontName->setCurrentIndex(0);
        scratch_.PrintFontName = FontName->currentText();
    }
}

// Each margin's minimum is the unprintable strip on its side, converted from printer pixels to
// whole millimetres, and its maximum adds the printable extent. Example: OffsetY 50 px at 300 dpi
// gives lround(50 × 25.4 / 300) = lround(4.23) = 4, so the top margin runs from 4 mm up to 4 mm
// plus the printable height.
void TPrintCodeDialog::limitMargins()
{
    const TPageMetrics& m = metrics_;
    auto mm = [](int px, int dpi) { return static_cast<int>(std::lround(px * 25.4 / dpi)); };
    const int top = mm(m.OffsetY, m.DpiY), left = mm(m.OffsetX, m.DpiX);
    // The bottom and right strips are what lies beyond the printable area: sheet size, less
    // printable size, less the offset on the near side.
    const int bottom = mm(m.PhysicalHeight - m.PrintableHeight - m.OffsetY, m.DpiY);
    const int right = mm(m.PhysicalWidth - m.PrintableWidth - m.OffsetX, m.DpiX);
    TopBorder->setRange(top, top + mm(m.PrintableHeight, m.DpiY));
    BottomBorder->setRange(bottom, bottom + mm(m.PrintableHeight, m.DpiY));
    LeftBorder->setRange(left, left + mm(m.PrintableWidth, m.DpiX));
    RightBorder->setRange(right, right + mm(m.PrintableWidth, m.DpiX));
}

// Copies every control into scratch_, refreshes which highlight boxes are shown and restarts the
// 500 ms timer; settings_ itself is not touched until Show sees OK.
void TPrintCodeDialog::changed()
{
    TLocalOptions& s = scratch_;
    // An empty text, as with an empty font list, keeps the previous font name instead of storing
    // an empty one.
    if (!FontName->currentText().isEmpty())
        s.PrintFontName = FontName->currentText();
    s.PrintFontSize = FontSize->value();
    s.Headline = Headline->isChecked();
    s.PageNumbers = PageNumbers->isChecked();
    s.LineNumbers = LineNumbers->isChecked();
    s.PrintSyntaxHilite = SyntaxHilite->isChecked();
    s.SyntaxColors = SyntaxColors->isChecked();
    s.LineBreak = LineBreak->isChecked();
    s.TopBorder = TopBorder->value();
    s.BottomBorder = BottomBorder->value();
    s.LeftBorder = LeftBorder->value();
    s.RightBorder = RightBorder->value();
    s.HeadlineBorder = HeadlineBorder->value();
    s.BottomlineBorder = BottomlineBorder->value();
    // Only a column count from 1 to 8 is stored; any other value leaves the previous count.
    if (Columns->value() >= 1 && Columns->value() <= 8)
        s.Columns = Columns->value();
    s.ColumnSpace = ColumnSpace->value();
    s.ColumnLine = ColumnLine->isChecked();
    updateVisibility();
    PreviewTimer.start();
}

// SyntaxHilite is shown for assembler sources or when line numbers are on, and SyntaxColors only
// while SyntaxHilite is also checked. Hidden boxes keep their checked state, which changed() still
// copies.
void TPrintCodeDialog::updateVisibility()
{
    const bool hilite = isAssembler_ || LineNumbers->isChecked();
    SyntaxHilite->setVisible(hilite);
    SyntaxColors->setVisible(hilite && SyntaxHilite->isChecked());
}

// Lines takes precedence over the other buttons; otherwise Selection, or Document when neither of
// those is checked.
TPrintCodeDialog::TRange TPrintCodeDialog::Range() const
{
    if (Lines->isChecked())
        return TRange::Lines;
    return Selection->isChecked() ? TRange::Selection : TRange::Document;
}

QString TPrintCodeDialog::LineList() const { return LineField->text(); }

// Only the Lines range is validated. An invalid list shows CheckLineList's message and returns
// without accept(); valid input, or any other range, closes the dialog.
void TPrintCodeDialog::accepted()
{
    if (Range() == TRange::Lines) {
        const QString error = CheckLineList(LineField->text());
        if (!error.isEmpty()) {
            ShowInfo(uiText(prttext::kPagePrint), error, 2);
            return; // the dialog stays open
        }
    }
    accept();
}

// Always opens on the first tab. Only OK copies scratch_ back into settings_, so Cancel leaves the
// caller's settings as they were, while Scratch() still holds the edits.
bool TPrintCodeDialog::Show()
{
    Pages->setCurrentIndex(0);
    if (exec() != QDialog::Accepted)
        return false;
    settings_ = scratch_;
    return true;
}
