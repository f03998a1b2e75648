// The EPROM emulator dialog: the emulator command line of every installed processor family.
#pragma once

#include <QDialog>
#include <QValidator>

#include "GlobalOptionsUnit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Accepts only text whose characters exist in the OEM code page (850), as the emulator tools of
// that code page expect.
class TOemValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    static bool IsOemCharacter(QChar c);
};

class TEpromEmuConfigDlg : public QDialog {
public:
    explicit TEpromEmuConfigDlg(QWidget* parent = nullptr);

    // Edits a copy of the options; OK assigns it (true), Abbrechen drops it (false). Without any
    // installed back-end it only says so and returns false.
    bool Execute(TEpromEmulatorOptions& options);

    // The options as edited so far.
    const TEpromEmulatorOptions& Scratch() const { return scratch_; }

    // Shows another family after storing the fields into the family shown so far.
    void FamilyChange(int index);
    // Stores the fields; closes unless a family's command line has text but no "*".
    void OkClick();

    QComboBox* FamilyCombo = nullptr;
    QLineEdit* CommandEdit = nullptr;
    QCheckBox* ResidentBox = nullptr;
    QCheckBox* DOSNameBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

private:
    void storeFields();
    void showFamily(int index);

    TEpromEmulatorOptions scratch_;
    int shown_ = -1; // the family whose configuration the fields show
    bool filling_ = false;
};
