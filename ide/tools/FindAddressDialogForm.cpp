// The find-address dialog.
#include "FindAddressDialogForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogButtons.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "NumConverter.h"
#include "UiText.h"
#include "ToolTexts.h"

namespace {

// Drops every leading character with code ≤ space, control characters included; trailing text is
// kept.
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first].unicode() <= u' ')
        ++first;
    return text.mid(first);
}

int32_t convertAddress(const QString& text)
{
    // '$' wins over the other notations. The text from the '$' on is passed, and HexToInt32 strips
    // it: "x$1F" gives 31.
    if (const qsizetype dollar = text.indexOf('$'); dollar >= 0)
        return HexToInt32(text.mid(dollar));
    // Only the text after the '#' is read.
    if (const qsizetype hash = text.indexOf('#'); hash >= 0)
        return HexToInt32(text.mid(hash + 1));
    // The text before the first H or h is read, and anything after it is ignored: " 1Fh" gives 31.
    if (const qsizetype h = text.indexOf('H', 0, Qt::CaseInsensitive); h >= 0)
        return HexToInt32(withoutLeadingBlanks(text.left(h)));
    // DecToInt32 accepts an optional sign.
    return DecToInt32(withoutLeadingBlanks(text));
}

} // namespace

TFindAddressDialog::TFindAddressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("FindAddressDialog");
    setModal(true);
    setWindowTitle(uiText(tooltext::kFindAddressCaption));
    setAccessibleName(uiText(tooltext::kFindAddressCaption));
    auto* label = new QLabel(uiText(tooltext::kFindAddressLabel), this);
    AddressEdit = new QLineEdit(QStringLiteral("0"), this);
    AddressEdit->setObjectName("AddressEdit");
    AddressEdit->setMinimumWidth(240); // the box is as wide as its content: room for the caption
    AddressEdit->setAccessibleName(uiText(tooltext::kFindAddressLabel).remove('&'));
    AddressEdit->setAccessibleDescription(uiText(tooltext::kFindAddressHint1) + ' ' + uiText(tooltext::kFindAddressHint2));
    label->setBuddy(AddressEdit);
    auto* hint1 = new QLabel(uiText(tooltext::kFindAddressHint1), this);
    auto* hint2 = new QLabel(uiText(tooltext::kFindAddressHint2), this);

    const TDialogButtons buttons = OkCancelButtons(this, false);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(buttons.box, &QDialogButtonBox::accepted, this, [this] { OkClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(AddressEdit);
    layout->addWidget(hint1);
    layout->addWidget(hint2);
    layout->addWidget(buttons.box);
    // The dialog keeps the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TFindAddressDialog::ParseAddress(const QString& text, int32_t& value, QString& error)
{
    // Conversion failures arrive as ENumConvert and become a false return. On success the old
    // message is cleared.
    try {
        value = convertAddress(text);
        error.clear();
        return true;
    } catch (const ENumConvert& e) {
        error = uiText(tooltext::kFindAddressInvalid).arg(text, e.Message());
        return false;
    }
}

void TFindAddressDialog::OkClick()
{
    int32_t value = 0;
    QString error;
    // The dialog stays open so the entry can be corrected.
    if (!ParseAddress(AddressEdit->text(), value, error)) {
        ShowInfo(uiText(tooltext::kFindAddressCaption), error, TInfoDialog::Error);
        AddressEdit->setFocus();
        return;
    }
    // Set only on success; until then Address() returns 0.
    address_ = value;
    accept();
}

void TFindAddressDialog::showEvent(QShowEvent* event)
{
    // Runs on every show, so typing replaces the last entry.
    QDialog::showEvent(event);
    AddressEdit->setFocus();
    AddressEdit->selectAll();
}
