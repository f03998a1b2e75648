// The message box.
#include "InfoDialogForm.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "WorkbenchTexts.h"

namespace {

// The icons are square, 32 pixels on each side.
constexpr int kIconSize = 32;

// Every icon is placed at the same spot, 16,28. Prepare makes at most one of them visible.
QLabel* iconLabel(QWidget* parent, const char* resource, const char* name)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QIcon(resource).pixmap(kIconSize, kIconSize));
    label->setGeometry(16, 28, kIconSize, kIconSize);
    label->setAccessibleName(QString::fromUtf8(name));
    return label;
}

} // namespace

// The dialog has a fixed size, and its title bar has only the title with no close button, so it is
// normally closed with OK.
TInfoDialog::TInfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("TInfoDialog");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(273, 127);
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(56, 8, 209, 73);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setTextFormat(Qt::PlainText); // "&" is shown as it is
    SearchFailImg = iconLabel(this, ":/icons/searchfail.svg", wbtext::kSearchFailedIcon);
    InfoImg = iconLabel(this, ":/icons/info.svg", wbtext::kInfoIcon);
    WarningImg = iconLabel(this, ":/icons/warning.svg", wbtext::kWarningIcon);
    ErrorImg = iconLabel(this, ":/icons/error.svg", wbtext::kErrorIcon);
    BitBtn1 = new QPushButton(QString::fromUtf8(wbtext::kOk), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(99, 92, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Exactly one icon is visible for the four known kinds; any other kind shows none. "a\r\nb\rc"
// becomes "a\nb\nc". CR LF is replaced first, because replacing CR first would turn each CR LF
// into two line breaks.
void TInfoDialog::Prepare(const QString& caption, const QString& text, int kind)
{
    setWindowTitle(caption);
    // Messages break their lines with CR, as the texts of the system are written.
    const QString shown = QString(text).replace("\r\n", "\n").replace('\r', '\n');
    Label1->setText(shown);
    Label1->setAccessibleName(shown);
    SearchFailImg->setVisible(kind == SearchFailed);
    InfoImg->setVisible(kind == Info);
    ErrorImg->setVisible(kind == Error);
    WarningImg->setVisible(kind == Warning);
    setAccessibleName(caption);
}

// Focus is set after the base handler, so that Enter or Space answers OK as soon as the dialog
// appears.
void TInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    BitBtn1->setFocus();
}
