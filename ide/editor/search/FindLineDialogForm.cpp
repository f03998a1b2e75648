// The go-to-line dialog.
#include "FindLineDialogForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "DialogButtons.h"
#include "UiText.h"
#include "SearchTexts.h"

// A modal dialog with a spin box for the line number. Its minimum is 1; the caller sets the
// maximum before each run. Only the accepted signal is connected here.
TFindLineDialog::TFindLineDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("FindLineDialog");
    setModal(true);
    setWindowTitle(uiText(srchtext::kFindLineCaption));
    setAccessibleName(uiText(srchtext::kFindLineCaption));
    Label1 = new QLabel(uiText(srchtext::kLineNumber), this);
    Label1->setObjectName("Label1");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setMinimum(1);
    SpinEdit1->setAccessibleName(uiText(srchtext::kLineNumber).remove('&'));
    Label1->setBuddy(SpinEdit1);
    const TDialogButtons buttons = OkCancelButtons(this, false);
    OkButton = buttons.ok;
    OkButton->setAccessibleName(OkButton->text());
    CancelButton = buttons.cancel;
    CancelButton->setAccessibleName(CancelButton->text());
    connect(buttons.box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(SpinEdit1);
    layout->addWidget(buttons.box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// On every show the spin box gets focus with its text selected, so typing a number replaces the
// proposed one at once.
void TFindLineDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    SpinEdit1->setFocus();
    SpinEdit1->selectAll();
}
