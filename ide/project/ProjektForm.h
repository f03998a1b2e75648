// The project dialog: members, main file, search path and version of a copy of the current project.
// OK hands the copy back to the main window; Abbrechen drops it.
#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QStringList>
#include <functional>
#include <optional>

#include "Projektverwaltung.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// A member path as its row shows it: whole when it fits, else its first 20 characters, "..." and
// the longest tail that fits.
QString ElideMemberPath(const QString& path, const QFontMetrics& metrics, int width);

class TProjektForm : public QDialog {
public:
    explicit TProjektForm(QWidget* parent = nullptr);

    // Copies the project into the dialog and fills the controls.
    void SetProject(const TProject& project);
    const TProject& Project() const { return *project_; }
    // The folder of the last file chosen through Hinzufügen ("" when none was chosen).
    const QString& LastAddFolder() const { return lastAddFolder_; }

    // Replaceable (tests answer them): the files to add (folder to start in), a folder for the
    // search path, and opening a member in the editor.
    std::function<QStringList(const QString& folder)> chooseFilesToAdd;
    std::function<QString()> chooseFolder;
    std::function<void(const QString& path)> openInEditor;
    QString AddFolder; // where the add dialog starts

    QListWidget* FileList = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* MainButton = nullptr;
    QPushButton* OpenButton = nullptr;
    QLabel* MainFileLabel = nullptr;
    QLineEdit* SearchPathEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QSpinBox* MajorEdit = nullptr;
    QSpinBox* MinorEdit = nullptr;
    QSpinBox* BuildEdit = nullptr;
    QCheckBox* AutoIncrementBox = nullptr;

    void AddClick();
    void RemoveClick();
    void MainFileClick();
    void OpenClick();
    void BrowseClick();

private:
    void updateButtons();
    int selectedRow() const;
    void showMainFile();

    std::optional<TProject> project_;
    QString lastAddFolder_;
    bool filling_ = false;
};
