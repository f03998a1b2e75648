// The search dialog "Suchen" and what it shares with the replace dialog: the search text with
// its history, the options (case, whole words) and the three radio groups direction, range and
// start. Created once and shown modally; settings and histories last until the program ends.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class TSearchOptionsDialog : public QDialog {
public:
    // The option bits (searchopt::...): exactly one bit of each radio group.
    virtual int GetOptions() const;
    virtual void SetOptions(int options);
    // Selects the text's entry of the history when it has one, else clears the list's selection
    // and puts the text into the edit field.
    void SetSearchText(const QString& text);
    QString GetSearchText() const;
    // Enables or disables the range group (only a selection gives it a choice).
    void SetRangeEnabled(bool enabled);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QGroupBox* RadioGroup1;
    QRadioButton* Forward;
    QRadioButton* Backward;
    QGroupBox* RadioGroup2;
    QRadioButton* SelectedRange;
    QRadioButton* WholeText;
    QGroupBox* RadioGroup3;
    QRadioButton* FromCaret;
    QRadioButton* FromBeginning;

protected:
    TSearchOptionsDialog(const char* caption, QWidget* parent);
    // The layout the subclass adds its own controls and buttons to, and the options box.
    QVBoxLayout* Layout;
    QVBoxLayout* OptionsLayout;
    // A confirm button: an empty search text is refused with a message (the dialog stays open),
    // otherwise the texts go into the histories and the dialog closes with the result.
    void Confirm(int result);
    // Adds a text to a history when it is not there yet.
    static void Remember(QComboBox* box, const QString& text);
    // The replace dialog remembers its replacement as well.
    virtual void RememberMore() {}
    void showEvent(QShowEvent* event) override;

private:
    const char* caption_;
};

class TSearchDialog : public TSearchOptionsDialog {
public:
    explicit TSearchDialog(QWidget* parent = nullptr);

    QPushButton* BitBtn1; // Suchen (default, OK)
    QPushButton* BitBtn2; // Abbrechen
    QPushButton* BitBtn3; // Hilfe
};

// A history list of a combo box, for the tests and the accessibility tree.
QStringList HistoryOf(const QComboBox* box);
