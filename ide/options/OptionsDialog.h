// The environment options dialog: the editor, file and help settings on a scratch copy, with
// previews of the editor font and of every text element. OK assigns the copy to the settings.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPushButton>
#include <array>
#include <functional>

#include "GlobalOptionsUnit.h"
#include "OptionsWidgets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTabWidget;

class TOptionsDialog : public QDialog {
public:
    explicit TOptionsDialog(QWidget* parent = nullptr);

    // Fills the scratch copy from the settings and every control from it, shows the dialog
    // modally; on OK assigns the copy to the settings (true), on Abbrechen leaves them (false).
    bool Execute(TLocalOptions& settings);
    // The first half of Execute: the scratch copy and the controls, the first element selected.
    void Load(const TLocalOptions& settings);
    const TLocalOptions& Scratch() const { return scratch_; }
    // The help context of the page shown.
    int HelpContext() const;
    // The element shown on the colour page (its number).
    int CurrentElement() const { return element_; }
    void SelectElement(int n);

    // The custom colours of the colour dialog in the settings' form ("ColorA=BBGGRR,...", hex)
    // and back.
    static void LoadCustomColors(const QString& text);
    static QString CustomColorsText();

    // Picks a colour, starting from the colour given; invalid when cancelled. A colour dialog
    // unless replaced (the tests replace it).
    std::function<QColor(const QColor&)> chooseColor;

    QTabWidget* Pages = nullptr;
    // Editoroptionen
    QComboBox* FontCombo = nullptr;
    QSpinBox* FontSizeEdit = nullptr;
    TPreviewBox* FontPreview = nullptr;
    QCheckBox* DividerBox = nullptr;
    QLabel* DividerPosLabel = nullptr;
    QSpinBox* DividerPosEdit = nullptr;
    QCheckBox* AutoTabsBox = nullptr;
    QSpinBox* TabLengthEdit = nullptr;
    QSpinBox* UndoStepsEdit = nullptr;
    QCheckBox* GlobalBookmarksBox = nullptr;
    QComboBox* LanguageCombo = nullptr;
    // Öffnen/Sichern
    QCheckBox* CompleteProjectOpenBox = nullptr;
    QCheckBox* CompactOnSaveBox = nullptr;
    QCheckBox* CreateBackupsBox = nullptr;
    QLabel* GenerationsLabel = nullptr;
    QSpinBox* GenerationsEdit = nullptr;
    QCheckBox* AutoSaveBox = nullptr;
    QLabel* AutoSaveEveryLabel = nullptr;
    QSpinBox* AutoSaveTimeEdit = nullptr;
    QLabel* AutoSaveMinutesLabel = nullptr;
    QCheckBox* ReopenFileBox = nullptr;
    QCheckBox* ReopenProjectBox = nullptr;
    QCheckBox* MultipleInstancesBox = nullptr;
    QPushButton* ClearHistoryButton = nullptr;
    // Editorfarben
    QListWidget* ElementList = nullptr;
    TColorGrid* ColorGrid = nullptr;
    TTwoButtonPushButton* MoreColorsButton = nullptr;
    QCheckBox* BoldBox = nullptr;
    QCheckBox* ItalicBox = nullptr;
    QCheckBox* UnderlineBox = nullptr;
    TPreviewBox* ElementPreview = nullptr;
    // Syntaxhilfen
    QCheckBox* SyntaxHiliteBox = nullptr;
    QCheckBox* SymbolCheckBox = nullptr;
    QSpinBox* RedrawIdleEdit = nullptr;
    QCheckBox* AutoUpdateBox = nullptr;
    QLabel* UpdateIdleLabel = nullptr;
    QSpinBox* UpdateIdleEdit = nullptr;
    QLabel* UpdateIdleUnitLabel = nullptr;
    QSpinBox* HelpFontSizeEdit = nullptr;

    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

private:
    QWidget* editorPage();
    QWidget* filePage();
    QWidget* colourPage();
    QWidget* syntaxPage();
    void loadControls();
    void updateVisibility();
    void showElement();
    void setTextColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    void moreColors(bool background);
    void setStyleBit(int bit, bool on);
    void drawFontPreview(QPainter& painter, const QRect& area) const;
    void drawElementPreview(QPainter& painter, const QRect& area) const;
    // The scratch value changed: the previews draw it.
    void changed();

    TLocalOptions scratch_;
    int element_ = 0;
    bool filling_ = false;
};
