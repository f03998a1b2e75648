// The project dialog.
#include "ProjektForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <climits>

#include "ContextHelp.h"
#include "DialogButtons.h"
#include "MessageHelpers.h"
#include "UiText.h"
#include "ProjectTexts.h"

namespace {

// The count of leading characters that ElideMemberPath keeps; a path of at most this many
// characters is returned unchanged.
constexpr int kHeadLength = 20;

// Rows show their path elided in the middle, keeping its head and as much of its end as fits.
class TMemberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Takes over Qt's own elision: the text is shortened here, and textElideMode is set to
    // ElideNone so the style does not elide it a second time.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Two blank widths are held back from the row width as room for the item's text margins.
        const int margin = 2 * option->fontMetrics.horizontalAdvance(' ');
        option->text = ElideMemberPath(option->text, option->fontMetrics, option->rect.width() - margin);
        option->textElideMode = Qt::ElideNone;
    }
};

} // namespace

QString ElideMemberPath(const QString& path, const QFontMetrics& metrics, int width)
{
    // Because of the length test, a path of 20 characters or fewer is shown whole even when it is
    // wider than the row.
    if (metrics.horizontalAdvance(path) <= width || path.size() <= kHeadLength)
        return path;
    const QString head = path.left(kHeadLength) + "...";
    // Binary search over tail lengths 0 to size minus 20 for the longest head+"..."+tail that
    // fits. A 50-character path starts with high 30 and probes 15 first; if that fits, low becomes
    // 16, otherwise high becomes 14. The search relies on the width growing with the tail. If even
    // an empty tail is too wide, tail stays 0.
    int tail = 0; // the longest tail that still fits, found by halving
    int low = 0, high = static_cast<int>(path.size()) - kHeadLength;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (metrics.horizontalAdvance(head + path.right(middle)) <= width) {
            tail = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return head + path.right(tail);
}

TProjektForm::TProjektForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ProjektForm");
    setModal(true);

    auto* sources = new QGroupBox(uiText(projtext::kSourcesGroup), this);
    FileList = new QListWidget(sources);
    FileList->setObjectName("FileListBox");
    FileList->setAccessibleName(uiText(projtext::kSourcesGroup));
    FileList->setToolTip(uiText(projtext::kSourcesHint));
    // Parented to FileList, so the delegate is destroyed with the list.
    FileList->setItemDelegate(new TMemberDelegate(FileList));
    FileList->setMinimumWidth(360);
    FileList->setUniformItemSizes(true);
    // Accessible names drop the mnemonic "&" and "..." so that screen readers get the plain
    // caption.
    auto button = [](QWidget* owner, const char* caption, const char* name) {
        auto* b = new QPushButton(uiText(caption), owner);
        b->setObjectName(name);
        b->setAccessibleName(uiText(caption).remove('&').remove("..."));
        return b;
    };
    AddButton = button(sources, projtext::kAddButton, "AddButton");
    RemoveButton = button(sources, projtext::kRemoveButton, "RemoveButton");
    MainButton = button(sources, projtext::kMainFileButton, "MainButton");
    OpenButton = button(sources, projtext::kOpenInEditorButton, "OpenButton");
    auto* sourceButtons = new QVBoxLayout;
    for (QPushButton* b : {AddButton, RemoveButton, MainButton, OpenButton})
        sourceButtons->addWidget(b);
    sourceButtons->addStretch();
    auto* sourceLayout = new QHBoxLayout(sources);
    sourceLayout->addWidget(FileList, 1);
    sourceLayout->addLayout(sourceButtons);

    auto* mainGroup = new QGroupBox(uiText(projtext::kMainFileGroup), this);
    MainFileLabel = new QLabel(mainGroup);
    MainFileLabel->setObjectName("MainFileLabel");
    // Plain text, so that a path containing "<" is never taken for rich text.
    MainFileLabel->setTextFormat(Qt::PlainText);
    MainFileLabel->setAccessibleName(uiText(projtext::kMainFileGroup));
    (new QVBoxLayout(mainGroup))->addWidget(MainFileLabel);

    auto* pathGroup = new QGroupBox(uiText(projtext::kSearchPathGroup), this);
    SearchPathEdit = new QLineEdit(pathGroup);
    SearchPathEdit->setObjectName("SearchPathEdit");
    SearchPathEdit->setAccessibleName(uiText(projtext::kSearchPathGroup).remove('&'));
    BrowseButton = button(pathGroup, projtext::kBrowseProject, "BrowseButton");
    auto* pathLayout = new QHBoxLayout(pathGroup);
    pathLayout->addWidget(SearchPathEdit, 1);
    pathLayout->addWidget(BrowseButton);

    auto* versionGroup = new QGroupBox(uiText(projtext::kVersionGroup), this);
    // Major and minor stop at 255 because the project stores them as uint8_t. The build number
    // takes any non-negative int.
    auto spin = [versionGroup](int maximum, const char* name, const char* caption) {
        auto* s = new QSpinBox(versionGroup);
        s->setRange(0, maximum);
        s->setObjectName(name);
        s->setAccessibleName(uiText(caption).remove('&'));
        return s;
    };
    MajorEdit = spin(255, "MajorEdit", projtext::kMajorVersion);
    MinorEdit = spin(255, "MinorEdit", projtext::kMinorVersion);
    BuildEdit = spin(INT_MAX, "BuildEdit", projtext::kBuildNumber);
    AutoIncrementBox = new QCheckBox(uiText(projtext::kAutoIncrement), versionGroup);
    AutoIncrementBox->setObjectName("AutoIncrementBox");
    AutoIncrementBox->setAccessibleName(uiText(projtext::kAutoIncrement).remove('&'));
    auto* versionLayout = new QGridLayout(versionGroup);
    int column = 0;
    // Each label sits on row 0 above its spin box on row 1, one column per number; setBuddy makes
    // the label's mnemonic focus that spin box.
    for (auto [edit, caption] : {std::pair{MajorEdit, projtext::kMajorVersion}, std::pair{MinorEdit, projtext::kMinorVersion},
                                 std::pair{BuildEdit, projtext::kBuildNumber}}) {
        auto* label = new QLabel(uiText(caption), versionGroup);
        label->setBuddy(edit);
        versionLayout->addWidget(label, 0, column);
        versionLayout->addWidget(edit, 1, column++);
    }
    versionLayout->addWidget(AutoIncrementBox, 2, 0, 1, 3);

    const TDialogButtons buttons = OkCancelButtons(this, true);
    connect(buttons.box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    AttachContextHelp(this, buttons.help, helpcontext::kProject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sources, 1);
    layout->addWidget(mainGroup);
    layout->addWidget(pathGroup);
    layout->addWidget(versionGroup);
    layout->addWidget(buttons.box);
    resize(560, 480);

    chooseFilesToAdd = [this](const QString& folder) {
        return QFileDialog::getOpenFileNames(this, uiText(projtext::kAddFilesTitle), folder, uiText(projtext::kAddFilesFilter));
    };
    chooseFolder = [this] { return BrowseForFolder(this); };

    connect(AddButton, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(RemoveButton, &QPushButton::clicked, this, [this] { RemoveClick(); });
    connect(MainButton, &QPushButton::clicked, this, [this] { MainFileClick(); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenClick(); });
    connect(BrowseButton, &QPushButton::clicked, this, [this] { BrowseClick(); });
    // A double click makes the row the main file, the same as the main file button.
    connect(FileList, &QListWidget::itemDoubleClicked, this, [this] { MainFileClick(); });
    connect(FileList, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    // While filling_ is set, SetProject or BrowseClick are writing the controls; the handlers then
    // return, so those changes are neither written back nor marked as modified.
    connect(SearchPathEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (filling_)
            return;
        project_->SearchPath = text;
        project_->Modified = true;
    });
    // Connects a spin box so that a user change goes through store into project_ and sets
    // Modified; store is copied into the connected lambda.
    auto storeNumber = [this](QSpinBox* box, auto store) {
        connect(box, &QSpinBox::valueChanged, this, [this, store](int value) {
            if (filling_)
                return;
            store(value);
            project_->Modified = true;
        });
    };
    // The cast cannot cut the value because the spin box's range ends at 255.
    storeNumber(MajorEdit, [this](int v) { project_->VersionMajor = static_cast<uint8_t>(v); });
    storeNumber(MinorEdit, [this](int v) { project_->VersionMinor = static_cast<uint8_t>(v); });
    storeNumber(BuildEdit, [this](int v) { project_->BuildNumber = v; });
    connect(AutoIncrementBox, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        project_->AutoIncrement = on;
        project_->Modified = true;
    });
}

void TProjektForm::SetProject(const TProject& project)
{
    // The dialog edits this copy, and Project() hands it back. Every handler reads the project
    // through project_->.
    project_ = project;
    // Cleared for each new project, so LastAddFolder reports only files chosen since this call.
    lastAddFolder_.clear();
    filling_ = true;
    setWindowTitle(uiText(projtext::kProjectFormCaption)
                       .arg(project_->Path.isEmpty() ? uiText(projtext::kUnnamed) : project_->Path));
    FileList->clear();
    for (int i = 0; i < project_->Count(); ++i)
        FileList->addItem(project_->FileName(i));
    SearchPathEdit->setText(project_->SearchPath);
    MajorEdit->setValue(project_->VersionMajor);
    MinorEdit->setValue(project_->VersionMinor);
    BuildEdit->setValue(project_->BuildNumber);
    AutoIncrementBox->setChecked(project_->AutoIncrement);
    filling_ = false;
    // Called once filling_ is cleared; both only read project_ and set the label and the button
    // states.
    showMainFile();
    updateButtons();
}

void TProjektForm::AddClick()
{
    const QStringList chosen = chooseFilesToAdd(AddFolder);
    for (const QString& file : chosen) {
        // Recorded for every chosen file, including files that are already members, so the last
        // chosen file's folder wins even when nothing was added.
        lastAddFolder_ = QFileInfo(file).absolutePath() + "/";
        // Contains compares absolute, normalised paths, so the same file reached under another
        // spelling is skipped.
        if (project_->Contains(file))
            continue;
        project_->Add(file);
        project_->Modified = true;
        FileList->addItem(file);
        // Selecting each new row leaves the last added file selected, and updateButtons then
        // enables the row buttons.
        FileList->setCurrentRow(FileList->count() - 1);
    }
    updateButtons();
}

void TProjektForm::RemoveClick()
{
    const int row = selectedRow();
    // Row i and member i are the same file, because the list is filled from Files in order and
    // each click changes both together.
    if (row < 0 || row >= project_->Count())
        return;
    project_->Delete(row); // the main file index follows; deleting the main file leaves none
    project_->Modified = true;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete FileList->takeItem(row);
    showMainFile();
    updateButtons();
}

void TProjektForm::MainFileClick()
{
    const int row = selectedRow();
    if (row < 0 || row >= project_->Count())
        return;
    project_->MainFile = row;
    project_->Modified = true;
    showMainFile();
}

void TProjektForm::OpenClick()
{
    const int row = selectedRow();
    // openInEditor is not set by the constructor; while it is empty, the button does nothing.
    if (row < 0 || row >= project_->Count() || !openInEditor)
        return;
    openInEditor(project_->FileName(row));
    // Brings the modal dialog back in front after opening the file in the editor.
    raise();
    activateWindow();
}

void TProjektForm::BrowseClick()
{
    const QString folder = chooseFolder();
    // An empty result means no folder was chosen; the search path stays as it is.
    if (folder.isEmpty())
        return;
    project_->AppendSearchFolder(folder);
    // AppendSearchFolder has already set Modified; filling_ keeps textChanged from writing the
    // same text back.
    filling_ = true;
    SearchPathEdit->setText(project_->SearchPath);
    filling_ = false;
}

// The row the user selected; a list that merely has the focus holds a current row but no selection.
int TProjektForm::selectedRow() const
{
    const QList<QListWidgetItem*> selected = FileList->selectedItems();
    // Uses the first selected item; with no selection the result is -1, which disables the row
    // buttons.
    return selected.isEmpty() ? -1 : FileList->row(selected.first());
}

void TProjektForm::updateButtons()
{
    const bool selected = selectedRow() >= 0;
    RemoveButton->setEnabled(selected);
    MainButton->setEnabled(selected);
    OpenButton->setEnabled(selected);
}

void TProjektForm::showMainFile()
{
    const QString main = project_->MainFileName();
    // The label shows a placeholder when there is no main file, while the tooltip stays empty.
    MainFileLabel->setText(main.isEmpty() ? uiText(projtext::kNoMainFile) : main);
    MainFileLabel->setToolTip(main);
}
