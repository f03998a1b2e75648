// The project dialog and the default search path dialog: edits happen on the dialog's copy of the
// project; members, main file, search path and version with their buttons and labels.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "GlobalOptionsUnit.h"
#include "ProjektForm.h"
#include "SearchPathDialogForm.h"
#include "TestSupport.h"

namespace {

// Turns the temporary folder's std::string paths into QString.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The files exist on disk and the project has two members with b.asm as the main file. The dialog
// hooks are set before SetProject, so no real file or folder chooser ever opens.
struct ProjektFormFixture : ::testing::Test {
    ProjektFormFixture() : project(defaults)
    {
        writeFile(dir.file("a.asm"), "");
        writeFile(dir.file("b.asm"), "");
        writeFile(dir.file("c.inc"), "");
        project.SearchPath = "inc ";
        project.Add(q(dir.file("a.asm")));
        project.Add(q(dir.file("b.asm")));
        project.MainFile = 1;
        // The hook records which start folder the form offers and returns whatever filesToAdd the
        // test has set.
        form.chooseFilesToAdd = [this](const QString& folder) {
            addFolders << folder;
            return filesToAdd;
        };
        form.chooseFolder = [] { return QString("/lib/"); };
        // The form keeps its own copy, so later edits leave the fixture's project as it was.
        form.SetProject(project);
    }
    TTempDir dir;
    TLocalOptions defaults;
    TProject project;
    TProjektForm form;
    QStringList filesToAdd, addFolders;
};

using ProjektForm = ProjektFormFixture;

} // namespace

TEST_F(ProjektForm, ShowsTheProjectAndEditsOnlyItsCopy)
{
    // An unsaved project's title shows Name(); a saved one shows the full path.
    EXPECT_EQ(form.windowTitle(), "Projektverwaltung: Unbenannt");
    ASSERT_EQ(form.FileList->count(), 2);
    EXPECT_EQ(form.FileList->item(0)->text(), q(dir.file("a.asm")));
    EXPECT_EQ(form.MainFileLabel->text(), q(dir.file("b.asm")));
    // The tooltip always has the full path, while the label text may be shortened by
    // ElideMemberPath.
    EXPECT_EQ(form.MainFileLabel->toolTip(), q(dir.file("b.asm")));
    EXPECT_FALSE(form.RemoveButton->isEnabled()); // nothing selected yet
    EXPECT_FALSE(form.MainButton->isEnabled());
    EXPECT_FALSE(form.OpenButton->isEnabled());
    // The buttons follow the selection and not the current row, so RemoveClick below does nothing.
    form.FileList->setCurrentRow(0, QItemSelectionModel::NoUpdate); // focus on a row, no selection
    EXPECT_FALSE(form.RemoveButton->isEnabled());
    form.RemoveClick();
    EXPECT_EQ(form.Project().Count(), 2);
    EXPECT_FALSE(form.Project().Modified);

    form.MajorEdit->setValue(2);
    // The build number takes the largest int, while major and minor stop at 255.
    form.BuildEdit->setValue(2147483647);
    form.AutoIncrementBox->setChecked(false);
    // Each widget edit goes straight into the form's project copy and sets Modified.
    form.SearchPathEdit->setText("x;");
    EXPECT_EQ(form.Project().VersionMajor, 2);
    EXPECT_EQ(form.Project().BuildNumber, 2147483647);
    EXPECT_FALSE(form.Project().AutoIncrement);
    EXPECT_EQ(form.Project().SearchPath, "x;");
    EXPECT_TRUE(form.Project().Modified);
    EXPECT_EQ(project.VersionMajor, 0); // the caller's project is untouched
    EXPECT_EQ(form.MajorEdit->maximum(), 255);
    EXPECT_EQ(form.MinorEdit->maximum(), 255);

    project.Path = q(dir.file("p.APJ"));
    // Calling SetProject again replaces the copy and clears Modified.
    form.SetProject(project);
    EXPECT_EQ(form.windowTitle(), "Projektverwaltung: " + q(dir.file("p.APJ")));
    EXPECT_FALSE(form.Project().Modified);
}

TEST_F(ProjektForm, AddRemoveAndTheMainFile)
{
    form.AddFolder = "/start/";
    filesToAdd = {q(dir.file("c.inc")), q(dir.file("a.asm"))}; // a.asm is a member already
    // c.inc is appended and a.asm is skipped; the new last row becomes the current one.
    form.AddClick();
    EXPECT_EQ(addFolders, QStringList{"/start/"});
    ASSERT_EQ(form.Project().Count(), 3);
    EXPECT_EQ(form.FileList->count(), 3);
    EXPECT_EQ(form.FileList->currentRow(), 2);
    // LastAddFolder is the folder of the added files, ending in a slash.
    EXPECT_EQ(form.LastAddFolder(), q(dir.path() + "/"));
    EXPECT_TRUE(form.RemoveButton->isEnabled());

    // Removing a member before the main file moves the main file's index down.
    form.FileList->setCurrentRow(0);
    // Row 0 is a.asm; b.asm moves from index 1 to 0 and stays the main file.
    form.RemoveClick();
    EXPECT_EQ(form.Project().MainFile, 0);
    EXPECT_EQ(form.MainFileLabel->text(), q(dir.file("b.asm")));

    // Removing the main file leaves none.
    form.FileList->setCurrentRow(0);
    // Row 0 is now b.asm, the main file itself.
    form.RemoveClick();
    EXPECT_EQ(form.Project().MainFile, -1);
    EXPECT_EQ(form.MainFileLabel->text(), "Keine Hauptdatei festgelegt");
    ASSERT_EQ(form.FileList->count(), 1);

    form.FileList->setCurrentRow(0);
    // The selected row becomes the main file.
    form.MainFileClick();
    EXPECT_EQ(form.Project().MainFile, 0);
    EXPECT_EQ(form.MainFileLabel->text(), q(dir.file("c.inc")));

    QString opened;
    form.openInEditor = [&](const QString& path) { opened = path; };
    form.OpenClick();
    EXPECT_EQ(opened, q(dir.file("c.inc")));
}

TEST_F(ProjektForm, BrowseAppendsAFolderToTheSearchPath)
{
    // "inc " loses its blank and gains a separator before /lib/.
    form.BrowseClick();
    EXPECT_EQ(form.SearchPathEdit->text(), "inc;/lib/;");
    EXPECT_EQ(form.Project().SearchPath, "inc;/lib/;");
    EXPECT_TRUE(form.Project().Modified);

    TSearchPathDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Standard-Suchpfad bearbeiten");
    EXPECT_EQ(dialog.SearchPathEdit->toolTip(), QString::fromUtf8("Suchpfad für INCLUDE-Dateien ohne explizite Pfadangabe"));
    dialog.chooseFolder = [] { return QString("/inc/"); };
    dialog.SetSearchPath("");
    dialog.BrowseClick();
    // The dialog does not filter duplicate folders.
    dialog.BrowseClick();
    EXPECT_EQ(dialog.SearchPath(), "/inc/;/inc/;");
    // An empty folder from the chooser means cancel and leaves the path unchanged.
    dialog.chooseFolder = [] { return QString(); }; // cancelled
    dialog.BrowseClick();
    EXPECT_EQ(dialog.SearchPath(), "/inc/;/inc/;");
}

TEST(MemberPath, ALongPathKeepsItsHeadAndTheLongestTailThatFits)
{
    const QFontMetrics metrics(QFont("DejaVu Sans", 9));
    const QString path = "/home/user/projects/firmware/src/drivers/serial/uart_ring_buffer.asm";
    EXPECT_EQ(ElideMemberPath(path, metrics, 10000), path);
    // Half the full width forces the path to be shortened.
    const int width = metrics.horizontalAdvance(path) / 2;
    const QString shown = ElideMemberPath(path, metrics, width);
    EXPECT_TRUE(shown.startsWith(path.left(20) + "..."));
    EXPECT_LE(metrics.horizontalAdvance(shown), width);
    // 23 is the 20 kept head characters plus the three dots.
    const QString tail = shown.mid(23);
    EXPECT_TRUE(path.endsWith(tail));
    // One more character of the tail would not fit.
    EXPECT_GT(metrics.horizontalAdvance(path.left(20) + "..." + path.right(tail.size() + 1)), width);
    // The head and the dots are always kept, even when they are wider than the width given.
    EXPECT_EQ(ElideMemberPath(path, metrics, 1), path.left(20) + "...");
}
