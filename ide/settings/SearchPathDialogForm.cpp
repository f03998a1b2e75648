// The default search path dialog.
#include "SearchPathDialogForm.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "MessageHelpers.h"
#include "Projektverwaltung.h"
#include "SettingsTexts.h"

namespace {
// Turns the UTF-8 byte strings of settext into QStrings, so German umlauts and guillemets display
// correctly.
QString utf8(const char* text) { return QString::fromUtf8(text); }
} // namespace

// Each widget gets an object name, so it can be looked up by that fixed name rather than by its
// translated text.
TSearchPathDialog::TSearchPathDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("SearchPathDialog");
    setModal(true);
    setWindowTitle(utf8(settext::kSearchPathCaption));
    auto* label = new QLabel(utf8(settext::kSearchPathLabel), this);
    SearchPathEdit = new QLineEdit(this);
    SearchPathEdit->setObjectName("SearchPathEdit");
    SearchPathEdit->setToolTip(utf8(settext::kSearchPathHint));
    // The '&' in the label text marks the keyboard shortcut, so it is stripped to keep it out of
    // the name a screen reader speaks.
    SearchPathEdit->setAccessibleName(utf8(settext::kSearchPathLabel).remove('&'));
    SearchPathEdit->setMinimumWidth(360);
    label->setBuddy(SearchPathEdit);
    BrowseButton = new QPushButton(utf8(settext::kBrowseDefault), this);
    BrowseButton->setObjectName("BrowseButton");
    // Besides the shortcut marker, the trailing "..." is removed from the spoken name.
    BrowseButton->setAccessibleName(utf8(settext::kBrowseDefault).remove('&').remove("..."));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(utf8(settext::kOkButton), QDialogButtonBox::AcceptRole);
    ok->setObjectName("OkButton");
    // As the default button, OK is pressed by Enter in the line edit.
    ok->setDefault(true);
    buttons->addButton(utf8(settext::kCancelButton), QDialogButtonBox::RejectRole)->setObjectName("CancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BrowseButton, &QPushButton::clicked, this, [this] { BrowseClick(); });

    auto* row = new QHBoxLayout;
    row->addWidget(SearchPathEdit, 1);
    row->addWidget(BrowseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // BrowseClick calls whatever chooseFolder holds; by default it is the folder browser, with
    // this dialog as its parent.
    chooseFolder = [this] { return BrowseForFolder(this); };
}

void TSearchPathDialog::SetSearchPath(const QString& path) { SearchPathEdit->setText(path); }

QString TSearchPathDialog::SearchPath() const { return SearchPathEdit->text(); }

void TSearchPathDialog::BrowseClick()
{
    const QString folder = chooseFolder();
    // An empty result (browser cancelled) leaves the edit untouched; otherwise the folder is
    // merged into the current path text.
    if (!folder.isEmpty())
        SearchPathEdit->setText(AppendedSearchPath(SearchPathEdit->text(), folder));
}
