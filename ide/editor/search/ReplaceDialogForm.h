// The replace dialog "Suchen und Ersetzen": the search dialog's controls, the replacement with its
// own history and the confirmation option. Erset&zen closes it with OK (replace the first
// occurrence), A&lle ersetzen with kReplaceAll.
#pragma once

#include "SearchDialogForm.h"

class TReplaceDialog : public TSearchOptionsDialog {
public:
    // The dialog result of "A&lle ersetzen" (the question box's "Ja").
    static constexpr int kReplaceAll = 6;

    explicit TReplaceDialog(QWidget* parent = nullptr);
    int GetOptions() const override;
    void SetOptions(int options) override;
    QString GetReplaceText() const;

    QLabel* Label2;
    QComboBox* ComboBox2;
    QCheckBox* CheckBox3;
    QPushButton* BitBtn1; // Ersetzen (default, OK)
    QPushButton* BitBtn2; // Alle ersetzen
    QPushButton* BitBtn3; // Abbrechen
    QPushButton* BitBtn4; // Hilfe

protected:
    void RememberMore() override;
};
