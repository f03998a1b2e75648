// The dialog that edits the default search path for INCLUDE files.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class TSearchPathDialog : public QDialog {
public:
    explicit TSearchPathDialog(QWidget* parent = nullptr);

    void SetSearchPath(const QString& path);
    QString SearchPath() const;
    // Replaceable (tests answer it): a folder to append, "" when cancelled.
    std::function<QString()> chooseFolder;
    void BrowseClick();

    QLineEdit* SearchPathEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
};
