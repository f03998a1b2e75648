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
#include "UiText.h"
#include "ProjectTexts.h"

// Lays out the label above a row of the line edit and the browse button, with the OK/Cancel box
// below; the folder chooser is set last and can be replaced after construction.
TSearchPathDialog::TSearchPathDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("SearchPathDialog");
    setModal(true);
    setWindowTitle(uiText(projtext::kSearchPathCaption));
    auto* label = new QLabel(uiText(projtext::kSearchPathLabel), this);
    SearchPathEdit = new QLineEdit(this);
    SearchPathEdit->setObjectName("SearchPathEdit");
    SearchPathEdit->setToolTip(uiText(projtext::kSearchPathHint));
    // The label text carries an '&' for its mnemonic; screen readers get the words without it.
    SearchPathEdit->setAccessibleName(uiText(projtext::kSearchPathLabel).remove('&'));
    SearchPathEdit->setMinimumWidth(360);
    // The label's mnemonic moves the focus to the line edit.
    label->setBuddy(SearchPathEdit);
    BrowseButton = new QPushButton(uiText(projtext::kBrowseDefault), this);
    BrowseButton->setObjectName("BrowseButton");
    BrowseButton->setAccessibleName(uiText(projtext::kBrowseDefault).remove('&').remove("..."));
    const TDialogButtons buttons = OkCancelButtons(this, false);
    connect(buttons.box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(BrowseButton, &QPushButton::clicked, this, [this] { BrowseClick(); });

    auto* row = new QHBoxLayout;
    // Stretch factor 1 gives the line edit all the extra width of the row; the button keeps its
    // own size.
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
    // An empty answer means the choice was cancelled, and the path stays as it is; otherwise the
    // folder is combined with the current text by AppendedSearchPath.
    const QString folder = chooseFolder();
    if (!folder.isEmpty())
        SearchPathEdit->setText(AppendedSearchPath(SearchPathEdit->text(), folder));
}
