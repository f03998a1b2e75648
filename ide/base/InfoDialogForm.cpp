// The message box.
#include "InfoDialogForm.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "BaseTexts.h"
#include "UiText.h"

namespace {

constexpr int kIconSize = 32;

// All four icons share one place left of the text; Prepare shows only the one that matches the
// kind.
QLabel* iconLabel(QWidget* parent, const char* resource)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QIcon(resource).pixmap(kIconSize, kIconSize));
    label->setGeometry(16, 28, kIconSize, kIconSize);
    return label;
}

// The designed label fits the designed 273 x 127 box: 273 - 64 = 209 wide and 127 - 54 = 73 high,
// the margins Prepare adds.
constexpr QSize kLabelSize(209, 73);
constexpr int kMaxLabelWidth = 560;
// The title bar's icon, buttons and margins, beyond the label's width (the box is 64 pixels wider
// than its label).
constexpr int kTitleBarExtra = 60;

} // namespace

QSize MessageLabelSize(const QLabel& label, const QString& caption, QSize designed)
{
    const QFontMetrics metrics(label.font());
    int width = designed.width();
    // Word wrap cannot break a word, so the width grows to the widest single word plus 4; a path
    // 300 pixels wide gives 304.
    for (const QString& word : label.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(word) + 4);
    QFont title = label.font();
    title.setBold(true);
    // The caption is measured in a bold copy of the label font, plus 60 for the title bar's icon,
    // buttons and margins.
    width = std::max(width, QFontMetrics(title).horizontalAdvance(caption) + kTitleBarExtra);
    // The 560 cap comes after both widening steps, so a longer word or caption gets no wider box
    // than 560 + 64 pixels.
    width = std::min(width, kMaxLabelWidth);
    // The 100000-pixel height leaves room for any number of lines; the wrapped bounding rectangle
    // at the chosen width gives the height needed, plus 4, never below the designed height.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, label.text());
    return {width, std::max(designed.height(), needed.height() + 4)};
}

TInfoDialog::TInfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("TInfoDialog");
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(273, 127);
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(QRect(QPoint(56, 8), kLabelSize));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setTextFormat(Qt::PlainText); // "&" is shown as it is
    SearchFailImg = iconLabel(this, ":/icons/searchfail.svg");
    InfoImg = iconLabel(this, ":/icons/info.svg");
    WarningImg = iconLabel(this, ":/icons/warning.svg");
    ErrorImg = iconLabel(this, ":/icons/error.svg");
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(99, 92, 75, 25);
    BitBtn1->setDefault(true);
    // OK accepts; Escape still rejects through QDialog's own handling, and ShowInfo ignores the
    // result either way.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // The constructor sets its texts through retranslate, the same path a later language change
    // takes.
    retranslate();
}

void TInfoDialog::retranslate()
{
    SearchFailImg->setAccessibleName(uiText(basetext::kSearchFailedIcon));
    InfoImg->setAccessibleName(uiText(basetext::kInfoIcon));
    WarningImg->setAccessibleName(uiText(basetext::kWarningIcon));
    ErrorImg->setAccessibleName(uiText(basetext::kErrorIcon));
    BitBtn1->setText(uiText(basetext::kOk));
}

void TInfoDialog::changeEvent(QEvent* event)
{
    // The base class handles the event first; the texts are then set again only for a language
    // change.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TInfoDialog::Prepare(const QString& caption, const QString& text, int kind)
{
    setWindowTitle(caption);
    // Messages break their lines with CR, as the texts of the system are written.
    const QString shown = QString(text).replace("\r\n", "\n").replace('\r', '\n');
    Label1->setText(shown);
    Label1->setAccessibleName(shown);
    // The designed 273 x 127 box, grown when the text or the caption needs more room.
    const QSize label = MessageLabelSize(*Label1, caption, kLabelSize);
    // The label keeps its left edge at 56; the box adds 56 on the left and 8 on the right, and 54
    // in height for the button row.
    Label1->setGeometry(56, 8, label.width(), label.height());
    setFixedSize(label.width() + 64, label.height() + 54);
    // The button is centred, 19 pixels below the label's bottom: with the designed height of 73
    // that is y 92, the place the constructor gave it.
    BitBtn1->move((width() - BitBtn1->width()) / 2, label.height() + 19);
    // Kinds 0 to 3 each show one icon; any other number shows none.
    SearchFailImg->setVisible(kind == SearchFailed);
    InfoImg->setVisible(kind == Info);
    ErrorImg->setVisible(kind == Error);
    WarningImg->setVisible(kind == Warning);
    setAccessibleName(caption);
}

void TInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus is set on each showing, so Return or Space closes the box at once.
    BitBtn1->setFocus();
}
