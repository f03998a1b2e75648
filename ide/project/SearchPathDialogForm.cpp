// The default search path dialog.
#include "SearchPathDialogForm.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogButtons.h"
#include "MessageHelpers.h"
#include "Projektverwaltung.h"
#include "QtAnsi.h"
#include "ProjectTexts.h"

TSearchPathDialog::TSearchPathDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("SearchPathDialog");
    setModal(true);
    setWindowTitle(utf8(projtext::kSearchPathCaption));
    auto* label = new QLabel(utf8(projtext::kSearchPathLabel), this);
    SearchPathEdit = new QLineEdit(this);
    SearchPathEdit->setObjectName("SearchPathEdit");
    SearchPathEdit->setToolTip(utf8(projtext::kSearchPathHint));
    SearchPathEdit->setAccessibleName(utf8(projtext::kSearchPathLabel).remove('&'));
    SearchPathEdit->setMinimumWidth(360);
    label->setBuddy(SearchPathEdit);
    BrowseButton = new QPushButton(utf8(projtext::kBrowseDefault), this);
    BrowseButton->setObjectName("BrowseButton");
    BrowseButton->setAccessibleName(utf8(projtext::kBrowseDefault).remove('&').remove("..."));
    const TDialogButtons buttons = OkCancelButtons(this, false);
    connect(buttons.box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(BrowseButton, &QPushButton::clicked, this, [this] { BrowseClick(); });

    auto* row = new QHBoxLayout;
    row->addWidget(SearchPathEdit, 1);
    row->addWidget(BrowseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(buttons.box);
    chooseFolder = [this] { return BrowseForFolder(this); };
}

void TSearchPathDialog::SetSearchPath(const QString& path) { SearchPathEdit->setText(path); }

QString TSearchPathDialog::SearchPath() const { return SearchPathEdit->text(); }

void TSearchPathDialog::BrowseClick()
{
    const QString folder = chooseFolder();
    if (!folder.isEmpty())
        SearchPathEdit->setText(AppendedSearchPath(SearchPathEdit->text(), folder));
}
