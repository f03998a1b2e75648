// The environment options dialog.
#include "OptionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ContextHelp.h"
#include "DialogButtons.h"
#include "EditFontList.h"
#include "HiliteClasses.h"
#include "OptionsTexts.h"
#include "UiText.h"
#include "WaitCursor.h"

namespace {

// Removes every '&' mnemonic marker so screen readers get the bare caption; a caption "&Schrift"
// becomes "Schrift".
QString plain(const char* caption) { return uiText(caption).remove('&'); }

// Packs the colour into one int with red in the low byte, green in the middle byte and blue in the
// high byte, dropping alpha; red 0x12, green 0x34, blue 0x56 gives 0x563412.
int settingFromColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Elements that have only a text colour, and the first element without styles.
bool textColorOnly(int n) { return n == hilite::kUnknownSymbol || n == hilite::kDivider || n == hilite::kHelpLink; }
// Elements numbered from here on get no style checkboxes: showElement disables them, setStyleBit
// ignores them, and drawElementPreview draws them with no style unless a more specific case
// applies.
constexpr int kFirstUnstyled = hilite::kUnknownSymbol;

// The font list: each family's name and, on the right, a sample in that family.
class TFontItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the item in two passes: the style paints background, selection and focus with the text
    // cleared, then the name goes on the left in the list's font and a sample string goes on the
    // right in the family itself.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString name = opt.text;
        // Without clearing, drawControl would also paint the name and it would show twice under
        // the hand-drawn one.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->save();
        // Follows the selection state so the name stays readable on the highlight colour.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = opt.rect.adjusted(4, 0, -4, 0);
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, name);
        // The sample font is built from the family name alone; copying the option's point size
        // keeps the sample the same height as the name beside it.
        QFont sample(name);
        sample.setPointSizeF(opt.font.pointSizeF());
        painter->setFont(sample);
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignRight, uiText(optiontext::kFontListSample));
        painter->restore();
    }
};

// Range bounds are inclusive; the accessible name is the caption without its '&'.
QSpinBox* spin(QWidget* parent, int low, int high, const char* caption, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setRange(low, high);
    s->setObjectName(name);
    s->setAccessibleName(plain(caption));
    return s;
}

// The visible text keeps the '&' so the mnemonic works, while the accessible name drops it.
QCheckBox* check(QWidget* parent, const char* caption, const char* name)
{
    auto* b = new QCheckBox(uiText(caption), parent);
    b->setObjectName(name);
    b->setAccessibleName(plain(caption));
    return b;
}

// With a buddy, the label's mnemonic moves focus to that control; nullptr gives a plain text
// label.
QLabel* label(QWidget* parent, const char* caption, QWidget* buddy)
{
    auto* l = new QLabel(uiText(caption), parent);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace

// --- the dialog

TOptionsDialog::TOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("OptionsDialog");
    setModal(true);
    setWindowTitle(uiText(optiontext::kCaption));
    setAccessibleName(uiText(optiontext::kCaption));

    // The tab order 0..3 (editor, file, colour, syntax) is also the index into kHelpContexts that
    // HelpContext uses, so a new or moved tab must match that table.
    Pages = new QTabWidget(this);
    Pages->setObjectName("Pages");
    Pages->setAccessibleName(uiText(optiontext::kCaption));
    Pages->addTab(editorPage(), uiText(optiontext::kEditorPage));
    Pages->addTab(filePage(), uiText(optiontext::kFilePage));
    Pages->addTab(colourPage(), uiText(optiontext::kColourPage));
    Pages->addTab(syntaxPage(), uiText(optiontext::kSyntaxPage));

    const TDialogButtons buttons = OkCancelButtons(this, true);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    HelpButton = buttons.help;
    // Passing a lambda means the help context is read when help is asked for, so it follows
    // whichever tab is current at that moment.
    AttachContextHelp(this, HelpButton, [this] { return HelpContext(); });
    // Refreshes the context help after each tab switch, since HelpContext depends on the current
    // page.
    connect(Pages, &QTabWidget::currentChanged, this, [this] { UpdateContextHelp(this); });
    connect(buttons.box, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons.box);

    // moreColors calls this when it is set; it returns an invalid QColor on Cancel, which
    // moreColors takes as "nothing chosen".
    chooseColor = [this](const QColor& initial) {
        QColorDialog dialog(initial, this);
        dialog.setOption(QColorDialog::DontUseNativeDialog); // the custom colours live in Qt's own dialog
        dialog.setAccessibleName(dialog.windowTitle());
        return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
    };
}

QWidget* TOptionsDialog::editorPage()
{
    auto* page = new QWidget;
    page->setObjectName("EditorPage");
    page->setAccessibleName(uiText(optiontext::kEditorPage));

    auto* fontGroup = new QGroupBox(uiText(optiontext::kFontGroup), page);
    FontCombo = new QComboBox(fontGroup);
    FontCombo->setObjectName("FontCombo");
    FontCombo->setAccessibleName(plain(optiontext::kFontName));
    // The delegate is parented to the combo and is deleted with it.
    FontCombo->setItemDelegate(new TFontItemDelegate(FontCombo));
    // The popup list is made wider than the combo so the name on the left and the sample on the
    // right both fit.
    FontCombo->view()->setMinimumWidth(300);
    FontCombo->setMinimumWidth(180);
    FontSizeEdit = spin(fontGroup, 6, 72, optiontext::kFontSize, "FontSizeEdit");
    // The preview paints through drawFontPreview, which reads scratch_, so it shows unsaved edits
    // whenever changed() calls update().
    FontPreview = new TPreviewBox([this](QPainter& p, const QRect& r) { drawFontPreview(p, r); }, fontGroup);
    FontPreview->setObjectName("FontPreview");
    FontPreview->setAccessibleName(uiText(optiontext::kFontPreview));
    FontPreview->setMinimumHeight(64);
    auto* fontLayout = new QGridLayout(fontGroup);
    fontLayout->addWidget(label(fontGroup, optiontext::kFontName, FontCombo), 0, 0);
    fontLayout->addWidget(FontCombo, 0, 1);
    fontLayout->addWidget(label(fontGroup, optiontext::kFontSize, FontSizeEdit), 0, 2);
    fontLayout->addWidget(FontSizeEdit, 0, 3);
    fontLayout->addWidget(label(fontGroup, optiontext::kFontPreview, nullptr), 1, 0, 1, 4);
    fontLayout->addWidget(FontPreview, 2, 0, 1, 4);
    fontLayout->setColumnStretch(1, 1);

    auto* moreGroup = new QGroupBox(uiText(optiontext::kMoreGroup), page);
    DividerBox = check(moreGroup, optiontext::kDivider, "DividerBox");
    DividerPosEdit = spin(moreGroup, 1, 1023, optiontext::kDividerPos, "DividerPosEdit");
    // Kept as a member so updateVisibility can hide it together with the position field.
    DividerPosLabel = label(moreGroup, optiontext::kDividerPos, DividerPosEdit);
    AutoTabsBox = check(moreGroup, optiontext::kAutoTabs, "AutoTabsBox");
    TabLengthEdit = spin(moreGroup, 2, 250, optiontext::kTabLength, "TabLengthEdit");
    UndoStepsEdit = spin(moreGroup, 1, 32768, optiontext::kUndoSteps, "UndoStepsEdit");
    auto* bookmarkGroup = new QGroupBox(uiText(optiontext::kBookmarkGroup), moreGroup);
    GlobalBookmarksBox = check(bookmarkGroup, optiontext::kGlobalBookmarks, "GlobalBookmarksBox");
    (new QVBoxLayout(bookmarkGroup))->addWidget(GlobalBookmarksBox);
    auto* moreLayout = new QGridLayout(moreGroup);
    moreLayout->addWidget(DividerBox, 0, 0);
    moreLayout->addWidget(DividerPosLabel, 0, 1, Qt::AlignRight);
    moreLayout->addWidget(DividerPosEdit, 0, 2);
    moreLayout->addWidget(AutoTabsBox, 1, 0);
    moreLayout->addWidget(label(moreGroup, optiontext::kTabLength, TabLengthEdit), 2, 0);
    moreLayout->addWidget(TabLengthEdit, 2, 2);
    moreLayout->addWidget(label(moreGroup, optiontext::kUndoSteps, UndoStepsEdit), 3, 0);
    moreLayout->addWidget(UndoStepsEdit, 3, 2);
    moreLayout->addWidget(bookmarkGroup, 4, 0, 1, 3);
    moreLayout->setColumnStretch(0, 1);

    auto* languageGroup = new QGroupBox(uiText(optiontext::kLanguageGroup), page);
    LanguageCombo = new QComboBox(languageGroup);
    LanguageCombo->setObjectName("LanguageCombo");
    LanguageCombo->setAccessibleName(plain(optiontext::kLanguage));
    // kLanguageNames and kLanguageCodes are read as parallel arrays indexed alike, with the count
    // taken from the names; each item stores its code as data for findData in loadControls and for
    // the handler below.
    for (std::size_t i = 0; i < std::size(optiontext::kLanguageNames); ++i)
        LanguageCombo->addItem(QString::fromUtf8(optiontext::kLanguageNames[i]),
                               QString::fromLatin1(optiontext::kLanguageCodes[i]));
    auto* languageLayout = new QGridLayout(languageGroup);
    languageLayout->addWidget(label(languageGroup, optiontext::kLanguage, LanguageCombo), 0, 0);
    languageLayout->addWidget(LanguageCombo, 0, 1);
    // The language is only read at program start, when main installs the translations, so this
    // label tells the user a change applies after a restart.
    languageLayout->addWidget(label(languageGroup, optiontext::kLanguageRestart, nullptr), 0, 2);
    languageLayout->setColumnStretch(2, 1);

    // Each handler writes scratch_ only while filling_ is false, so loadControls can set the
    // controls without echoing their values back; the empty-name check also skips the empty text
    // that FontCombo->clear() emits.
    connect(FontCombo, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (!filling_ && !name.isEmpty()) {
            scratch_.SetFont(name);
            changed();
        }
    });
    connect(FontSizeEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_) {
            scratch_.SetFontSize(v);
            changed();
        }
    });
    // Visibility is updated even while filling, because it reads the checkbox state and not
    // scratch_.
    connect(DividerBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            scratch_.VerticalDivider = on;
        updateVisibility();
    });
    connect(DividerPosEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.VerticalDividerPos = v;
    });
    // The box is inverted against the setting: checked means FixedTabs is false.
    connect(AutoTabsBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            scratch_.FixedTabs = !on;
    });
    connect(TabLengthEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.TabLength = v;
    });
    connect(UndoStepsEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.UndoSteps = v;
    });
    connect(GlobalBookmarksBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            scratch_.GlobalBookmarks = on;
    });
    // Index -1 comes when the selection is cleared, for example after findData in loadControls
    // finds no match; it leaves Language as it was.
    connect(LanguageCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_ && index >= 0)
            scratch_.Language = LanguageCombo->itemData(index).toString();
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fontGroup);
    layout->addWidget(moreGroup);
    layout->addWidget(languageGroup);
    layout->addStretch();
    return page;
}

QWidget* TOptionsDialog::filePage()
{
    auto* page = new QWidget;
    page->setObjectName("FilePage");
    page->setAccessibleName(uiText(optiontext::kFilePage));

    auto* projectGroup = new QGroupBox(uiText(optiontext::kProjectGroup), page);
    CompleteProjectOpenBox = check(projectGroup, optiontext::kCompleteProjectOpen, "CompleteProjectOpenBox");
    (new QVBoxLayout(projectGroup))->addWidget(CompleteProjectOpenBox);

    auto* saveGroup = new QGroupBox(uiText(optiontext::kSaveGroup), page);
    CompactOnSaveBox = check(saveGroup, optiontext::kCompactOnSave, "CompactOnSaveBox");
    CreateBackupsBox = check(saveGroup, optiontext::kCreateBackups, "CreateBackupsBox");
    // Allows 1 to 9 backup generations; the field is only shown while CreateBackupsBox is checked.
    GenerationsEdit = spin(saveGroup, 1, 9, optiontext::kGenerations, "GenerationsEdit");
    GenerationsLabel = label(saveGroup, optiontext::kGenerations, GenerationsEdit);
    AutoSaveBox = check(saveGroup, optiontext::kAutoSave, "AutoSaveBox");
    // The auto-save interval runs from 1 to 60, with the unit given by the minutes label after the
    // field.
    AutoSaveTimeEdit = spin(saveGroup, 1, 60, optiontext::kAutoSaveMinutes, "AutoSaveTimeEdit");
    AutoSaveEveryLabel = label(saveGroup, optiontext::kAutoSaveEvery, nullptr);
    AutoSaveMinutesLabel = label(saveGroup, optiontext::kAutoSaveMinutes, AutoSaveTimeEdit);
    auto* saveLayout = new QGridLayout(saveGroup);
    saveLayout->addWidget(CompactOnSaveBox, 0, 0, 1, 4);
    saveLayout->addWidget(CreateBackupsBox, 1, 0);
    saveLayout->addWidget(GenerationsLabel, 1, 1, Qt::AlignRight);
    saveLayout->addWidget(GenerationsEdit, 1, 2);
    saveLayout->addWidget(AutoSaveBox, 2, 0);
    saveLayout->addWidget(AutoSaveEveryLabel, 2, 1, Qt::AlignRight);
    saveLayout->addWidget(AutoSaveTimeEdit, 2, 2);
    saveLayout->addWidget(AutoSaveMinutesLabel, 2, 3);
    saveLayout->setColumnStretch(0, 1);

    auto* startGroup = new QGroupBox(uiText(optiontext::kStartGroup), page);
    ReopenFileBox = check(startGroup, optiontext::kReopenFile, "ReopenFileBox");
    ReopenProjectBox = check(startGroup, optiontext::kReopenProject, "ReopenProjectBox");
    MultipleInstancesBox = check(startGroup, optiontext::kMultipleInstances, "MultipleInstancesBox");
    MultipleInstancesBox->setToolTip(uiText(optiontext::kMultipleInstancesHint));
    auto* startLayout = new QVBoxLayout(startGroup);
    startLayout->addWidget(ReopenFileBox);
    startLayout->addWidget(ReopenProjectBox);
    startLayout->addWidget(MultipleInstancesBox);

    auto* historyGroup = new QGroupBox(uiText(optiontext::kHistoryGroup), page);
    ClearHistoryButton = new QPushButton(uiText(optiontext::kClearHistory), historyGroup);
    ClearHistoryButton->setObjectName("ClearHistoryButton");
    ClearHistoryButton->setAccessibleName(plain(optiontext::kClearHistory));
    auto* historyLayout = new QHBoxLayout(historyGroup);
    historyLayout->addWidget(ClearHistoryButton);
    historyLayout->addStretch();

    // A pointer to a bool member of TLocalOptions lets one handler shape serve every checkbox;
    // each connection captures its own field by value and writes scratch_.*field, then refreshes
    // the dependent controls.
    const auto bind = [this](QCheckBox* box, bool TLocalOptions::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (!filling_)
                scratch_.*field = on;
            updateVisibility();
        });
    };
    bind(CompleteProjectOpenBox, &TLocalOptions::CompleteProjectOpen);
    bind(CompactOnSaveBox, &TLocalOptions::CompactOnSave);
    bind(CreateBackupsBox, &TLocalOptions::CreateBackups);
    bind(AutoSaveBox, &TLocalOptions::AutoSave);
    bind(ReopenFileBox, &TLocalOptions::ReopenFileOnStart);
    bind(ReopenProjectBox, &TLocalOptions::ReopenProjectOnStart);
    bind(MultipleInstancesBox, &TLocalOptions::MultipleInstances);
    connect(GenerationsEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.BackupGenerations = v;
    });
    connect(AutoSaveTimeEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.AutoSaveTime = v;
    });
    // The history is cleared in scratch_ only, so it stays lost only if the dialog ends with OK;
    // the button stays disabled until the next Load checks the slots again.
    connect(ClearHistoryButton, &QPushButton::clicked, this, [this] {
        scratch_.FileHistory.Clear();
        ClearHistoryButton->setEnabled(false);
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(projectGroup);
    layout->addWidget(saveGroup);
    layout->addWidget(startGroup);
    layout->addWidget(historyGroup);
    layout->addStretch();
    return page;
}

QWidget* TOptionsDialog::colourPage()
{
    auto* page = new QWidget;
    page->setObjectName("ColourPage");
    page->setAccessibleName(uiText(optiontext::kColourPage));

    auto* elementGroup = new QGroupBox(uiText(optiontext::kElementGroup), page);
    ElementList = new QListWidget(elementGroup);
    ElementList->setObjectName("ElementList");
    ElementList->setAccessibleName(plain(optiontext::kElementGroup));
    // Each item stores its element number under Qt::UserRole because sortItems orders the rows by
    // translated name, so a row no longer equals an element number.
    for (int n = 0; n < kTextElementCount; ++n) {
        auto* item = new QListWidgetItem(uiText(kTextElementNames[static_cast<std::size_t>(n)]));
        item->setData(Qt::UserRole, n);
        ElementList->addItem(item);
    }
    ElementList->sortItems();
    ElementList->setMinimumWidth(200);
    (new QVBoxLayout(elementGroup))->addWidget(ElementList);

    auto* colourGroup = new QGroupBox(uiText(optiontext::kColourGroup), page);
    // The grid reports picks through the two callbacks set below; it never writes scratch_ itself.
    ColorGrid = new TColorGrid(colourGroup);
    MoreColorsButton = new TTwoButtonPushButton(uiText(optiontext::kMoreColours), colourGroup);
    MoreColorsButton->setObjectName("MoreColorsButton");
    MoreColorsButton->setAccessibleName(plain(optiontext::kMoreColours));
    auto* colourLayout = new QVBoxLayout(colourGroup);
    colourLayout->addWidget(ColorGrid, 0, Qt::AlignHCenter);
    colourLayout->addWidget(MoreColorsButton);

    auto* styleGroup = new QGroupBox(uiText(optiontext::kStyleGroup), page);
    BoldBox = check(styleGroup, optiontext::kBold, "BoldBox");
    ItalicBox = check(styleGroup, optiontext::kItalic, "ItalicBox");
    UnderlineBox = check(styleGroup, optiontext::kUnderline, "UnderlineBox");
    auto* styleLayout = new QVBoxLayout(styleGroup);
    styleLayout->addWidget(BoldBox);
    styleLayout->addWidget(ItalicBox);
    styleLayout->addWidget(UnderlineBox);

    auto* previewGroup = new QGroupBox(uiText(optiontext::kElementPreview), page);
    ElementPreview = new TPreviewBox([this](QPainter& p, const QRect& r) { drawElementPreview(p, r); }, previewGroup);
    ElementPreview->setObjectName("ElementPreview");
    ElementPreview->setAccessibleName(uiText(optiontext::kElementPreview));
    ElementPreview->setMinimumSize(300, 56);
    (new QVBoxLayout(previewGroup))->addWidget(ElementPreview);

    // Row -1 arrives when the list has no current item and is ignored; otherwise the element
    // number comes from the item data, not from the row.
    connect(ElementList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            element_ = ElementList->item(row)->data(Qt::UserRole).toInt();
            showElement();
        }
    });
    ColorGrid->onTextColor = [this](const QColor& c) { setTextColor(c); };
    ColorGrid->onBackgroundColor = [this](const QColor& c) { setBackgroundColor(c); };
    connect(MoreColorsButton, &QPushButton::clicked, this, [this] { moreColors(false); });
    // A left click picks the text colour, and a right click on the same button picks the
    // background colour.
    MoreColorsButton->onRightClick = [this] { moreColors(true); };
    // The style boxes call setStyleBit directly, which checks filling_ and the element itself.
    connect(BoldBox, &QCheckBox::toggled, this, [this](bool on) { setStyleBit(fontstyle::kBold, on); });
    connect(ItalicBox, &QCheckBox::toggled, this, [this](bool on) { setStyleBit(fontstyle::kItalic, on); });
    connect(UnderlineBox, &QCheckBox::toggled, this, [this](bool on) { setStyleBit(fontstyle::kUnderline, on); });

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(colourGroup);
    top->addWidget(styleGroup);
    right->addLayout(top);
    right->addWidget(previewGroup);
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(elementGroup);
    layout->addLayout(right);
    return page;
}

QWidget* TOptionsDialog::syntaxPage()
{
    auto* page = new QWidget;
    page->setObjectName("SyntaxPage");
    page->setAccessibleName(uiText(optiontext::kSyntaxPage));

    auto* hiliteGroup = new QGroupBox(uiText(optiontext::kHiliteGroup), page);
    SyntaxHiliteBox = check(hiliteGroup, optiontext::kSyntaxHilite, "SyntaxHiliteBox");
    SymbolCheckBox = check(hiliteGroup, optiontext::kSymbolCheck, "SymbolCheckBox");
    // The redraw idle time runs from 5 to 300 in the unit that the kIdleUnit label names.
    RedrawIdleEdit = spin(hiliteGroup, 5, 300, optiontext::kRedrawIdle, "RedrawIdleEdit");
    auto* hiliteLayout = new QGridLayout(hiliteGroup);
    hiliteLayout->addWidget(SyntaxHiliteBox, 0, 0, 1, 3);
    hiliteLayout->addWidget(SymbolCheckBox, 1, 0, 1, 3);
    hiliteLayout->addWidget(label(hiliteGroup, optiontext::kRedrawIdle, RedrawIdleEdit), 2, 0);
    hiliteLayout->addWidget(RedrawIdleEdit, 2, 1);
    hiliteLayout->addWidget(label(hiliteGroup, optiontext::kIdleUnit, nullptr), 2, 2);
    hiliteLayout->setColumnStretch(2, 1);

    auto* helpGroup = new QGroupBox(uiText(optiontext::kHelpGroup), page);
    AutoUpdateBox = check(helpGroup, optiontext::kAutoUpdate, "AutoUpdateBox");
    UpdateIdleEdit = spin(helpGroup, 5, 30, optiontext::kUpdateIdle, "UpdateIdleEdit");
    UpdateIdleLabel = label(helpGroup, optiontext::kUpdateIdle, UpdateIdleEdit);
    UpdateIdleUnitLabel = label(helpGroup, optiontext::kIdleUnit, nullptr);
    // With a step of 2 from a minimum of 8, the arrows give 8, 10 … 18; an odd value can still be
    // typed in.
    HelpFontSizeEdit = spin(helpGroup, 8, 18, optiontext::kHelpFontSize, "HelpFontSizeEdit");
    HelpFontSizeEdit->setSingleStep(2);
    auto* helpLayout = new QGridLayout(helpGroup);
    helpLayout->addWidget(AutoUpdateBox, 0, 0, 1, 3);
    helpLayout->addWidget(UpdateIdleLabel, 1, 0, Qt::AlignRight);
    helpLayout->addWidget(UpdateIdleEdit, 1, 1);
    helpLayout->addWidget(UpdateIdleUnitLabel, 1, 2);
    helpLayout->addWidget(label(helpGroup, optiontext::kHelpFontSize, HelpFontSizeEdit), 2, 0);
    helpLayout->addWidget(HelpFontSizeEdit, 2, 1);
    helpLayout->setColumnStretch(2, 1);

    // Same pattern as on the file page: each box writes its own bool field of scratch_ and then
    // refreshes which fields are shown.
    const auto bind = [this](QCheckBox* box, bool TLocalOptions::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (!filling_)
                scratch_.*field = on;
            updateVisibility();
        });
    };
    bind(SyntaxHiliteBox, &TLocalOptions::SyntaxHilite);
    bind(SymbolCheckBox, &TLocalOptions::SymbolCheck);
    bind(AutoUpdateBox, &TLocalOptions::AutoUpdate);
    connect(RedrawIdleEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.RedrawIdleTime = v;
    });
    connect(UpdateIdleEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_)
            scratch_.UpdateIdleTime = v;
    });
    // Calls changed() because the help-text and help-link previews are drawn at HelpFontSize.
    connect(HelpFontSizeEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!filling_) {
            scratch_.HelpFontSize = v;
            changed();
        }
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hiliteGroup);
    layout->addWidget(helpGroup);
    layout->addStretch();
    return page;
}

// All editing happens on scratch_; the caller's settings are overwritten only on OK, so after
// Cancel they are untouched, which lets the main window compare its saved copies with the values
// it gets back.
bool TOptionsDialog::Execute(TLocalOptions& settings)
{
    Load(settings);
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted)
        settings.Assign(scratch_);
    return accepted;
}

void TOptionsDialog::Load(const TLocalOptions& settings)
{
    // Kept for the whole of Load, which fills the font list and all pages.
    const TWaitCursor wait;
    scratch_.Assign(settings);
    loadControls();
    // setCurrentRow(0) does not emit currentRowChanged when row 0 is already current, so element_
    // and showElement are set explicitly; row 0 is the alphabetically first element, not element
    // 0.
    ElementList->setCurrentRow(0);
    element_ = ElementList->item(0)->data(Qt::UserRole).toInt();
    showElement();
    // Fills QColorDialog's process-wide custom colour table from the settings, so every open
    // starts from the saved custom colours even if a cancelled session changed the table.
    LoadCustomColors(scratch_.UserDefColors);
}

void TOptionsDialog::loadControls()
{
    // Suppresses the write-back in every control handler while the controls take their values from
    // scratch_.
    filling_ = true;
    FontCombo->clear();
    QStringList families = fixedPitchFamilies();
    // If the saved font is not among the listed families it is put first, so it stays selected and
    // indexOf never returns -1; a saved "Courier New" missing from the list ends up at index 0.
    if (!families.contains(scratch_.Font))
        families.prepend(scratch_.Font);
    FontCombo->addItems(families);
    FontCombo->setCurrentIndex(static_cast<int>(families.indexOf(scratch_.Font)));
    FontSizeEdit->setValue(scratch_.FontSize);
    DividerBox->setChecked(scratch_.VerticalDivider);
    DividerPosEdit->setValue(scratch_.VerticalDividerPos);
    AutoTabsBox->setChecked(!scratch_.FixedTabs);
    TabLengthEdit->setValue(scratch_.TabLength);
    UndoStepsEdit->setValue(scratch_.UndoSteps);
    GlobalBookmarksBox->setChecked(scratch_.GlobalBookmarks);
    // An unknown language code gives -1 from findData, which leaves the combo with no selection
    // and scratch_.Language unchanged.
    LanguageCombo->setCurrentIndex(LanguageCombo->findData(scratch_.Language));

    CompleteProjectOpenBox->setChecked(scratch_.CompleteProjectOpen);
    CompactOnSaveBox->setChecked(scratch_.CompactOnSave);
    CreateBackupsBox->setChecked(scratch_.CreateBackups);
    GenerationsEdit->setValue(scratch_.BackupGenerations);
    AutoSaveBox->setChecked(scratch_.AutoSave);
    AutoSaveTimeEdit->setValue(scratch_.AutoSaveTime);
    ReopenFileBox->setChecked(scratch_.ReopenFileOnStart);
    ReopenProjectBox->setChecked(scratch_.ReopenProjectOnStart);
    MultipleInstancesBox->setChecked(scratch_.MultipleInstances);
    // The clear button is enabled only if at least one of the kSlots history slots holds a path.
    bool anyHistory = false;
    for (int i = 0; i < TFileHistory::kSlots; ++i)
        anyHistory = anyHistory || !scratch_.FileHistory.SlotPath(i).isEmpty();
    ClearHistoryButton->setEnabled(anyHistory);

    SyntaxHiliteBox->setChecked(scratch_.SyntaxHilite);
    SymbolCheckBox->setChecked(scratch_.SymbolCheck);
    RedrawIdleEdit->setValue(scratch_.RedrawIdleTime);
    AutoUpdateBox->setChecked(scratch_.AutoUpdate);
    UpdateIdleEdit->setValue(scratch_.UpdateIdleTime);
    HelpFontSizeEdit->setValue(scratch_.HelpFontSize);
    // Once filling ends, one updateVisibility and one changed() bring the shown fields and both
    // previews in line with the loaded values.
    filling_ = false;
    updateVisibility();
    changed();
}

// Each dependent field and its labels are shown only while their checkbox is ticked; the checkbox
// state is read directly, so this works during filling as well.
void TOptionsDialog::updateVisibility()
{
    DividerPosLabel->setVisible(DividerBox->isChecked());
    DividerPosEdit->setVisible(DividerBox->isChecked());
    GenerationsLabel->setVisible(CreateBackupsBox->isChecked());
    GenerationsEdit->setVisible(CreateBackupsBox->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(AutoSaveEveryLabel), static_cast<QWidget*>(AutoSaveTimeEdit),
                       static_cast<QWidget*>(AutoSaveMinutesLabel)})
        w->setVisible(AutoSaveBox->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(UpdateIdleLabel), static_cast<QWidget*>(UpdateIdleEdit),
                       static_cast<QWidget*>(UpdateIdleUnitLabel)})
        w->setVisible(AutoUpdateBox->isChecked());
}

// Tabs 0..3 map to kHelpContexts, and anything else, such as -1 with no current tab, gives 0.
int TOptionsDialog::HelpContext() const
{
    const int page = Pages->currentIndex();
    return page >= 0 && page < 4 ? optiontext::kHelpContexts[page] : 0;
}

// Searches by the stored element number because the list is sorted; setCurrentRow then leads to
// showElement through currentRowChanged. An unknown number selects nothing.
void TOptionsDialog::SelectElement(int n)
{
    for (int row = 0; row < ElementList->count(); ++row)
        if (ElementList->item(row)->data(Qt::UserRole).toInt() == n)
            ElementList->setCurrentRow(row);
}

// The previous filling_ is saved and restored rather than reset, so a call made during loading
// does not end the suppression early, and the setChecked calls below do not reach setStyleBit.
void TOptionsDialog::showElement()
{
    const bool wasFilling = filling_;
    filling_ = true;
    // Text-colour-only elements get no background choice in the grid.
    ColorGrid->SetBackgroundAllowed(!textColorOnly(element_));
    ColorGrid->SetMarks(colorFromSetting(scratch_.TextColor(element_)),
                        colorFromSetting(scratch_.BackgroundColor(element_)));
    const int style = scratch_.Style(element_);
    // Only elements below kFirstUnstyled have editable styles; for the rest the boxes show the
    // stored bits but are disabled.
    const bool styled = element_ < kFirstUnstyled;
    BoldBox->setChecked(style & fontstyle::kBold);
    ItalicBox->setChecked(style & fontstyle::kItalic);
    UnderlineBox->setChecked(style & fontstyle::kUnderline);
    for (QCheckBox* box : {BoldBox, ItalicBox, UnderlineBox})
        box->setEnabled(styled);
    filling_ = wasFilling;
    ElementPreview->update();
}

// Stores the packed colour for the current element and moves the grid's text mark, taking the
// background mark from scratch_.
void TOptionsDialog::setTextColor(const QColor& colour)
{
    scratch_.SetTextColor(element_, settingFromColor(colour));
    ColorGrid->SetMarks(colour, colorFromSetting(scratch_.BackgroundColor(element_)));
    changed();
}

void TOptionsDialog::setBackgroundColor(const QColor& colour)
{
    // Elements with only a text colour keep their background whatever path leads here.
    if (textColorOnly(element_))
        return;
    scratch_.SetBackgroundColor(element_, settingFromColor(colour));
    ColorGrid->SetMarks(colorFromSetting(scratch_.TextColor(element_)), colour);
    changed();
}

// background is true for a right click. Custom colours are loaded from scratch_ before the dialog
// and stored back afterwards, even on Cancel, so edits to them last for this options session and
// are saved only if the options dialog ends with OK.
void TOptionsDialog::moreColors(bool background)
{
    if (background && textColorOnly(element_))
        return;
    const int current = background ? scratch_.BackgroundColor(element_) : scratch_.TextColor(element_);
    LoadCustomColors(scratch_.UserDefColors);
    // An unset chooseColor counts like a cancelled dialog and gives an invalid colour.
    const QColor chosen = chooseColor ? chooseColor(colorFromSetting(current)) : QColor();
    scratch_.UserDefColors = CustomColorsText();
    if (!chosen.isValid())
        return;
    if (background)
        setBackgroundColor(chosen);
    else
        setTextColor(chosen);
}

// Sets or clears one bit and keeps the others; with bold and italic stored, unticking italic
// leaves style & ~kItalic, which is bold alone.
void TOptionsDialog::setStyleBit(int bit, bool on)
{
    if (filling_ || element_ >= kFirstUnstyled)
        return;
    const int style = scratch_.Style(element_);
    scratch_.SetStyle(element_, on ? style | bit : style & ~bit);
    changed();
}

// Repaints both previews, since each reads its values from scratch_ when drawn.
void TOptionsDialog::changed()
{
    FontPreview->update();
    ElementPreview->update();
}

// Parses comma-separated "ColorX=hex" entries; "colorc=00FF00" passes the case-insensitive prefix
// check, the letter 'c' upper-cased gives index 2, and 0x00FF00 goes into slot 2. Entries shorter
// than 8 characters, without '=' at position 6, with bad hex or with an index beyond customCount
// are skipped, and slots not named keep their current colour.
void TOptionsDialog::LoadCustomColors(const QString& text)
{
    for (const QString& entry : text.split(u',', Qt::SkipEmptyParts)) {
        const QString item = entry.trimmed();
        // "ColorA" .. "ColorP" = the colour as the settings write it, in hex
        if (item.size() < 8 || !item.startsWith(QLatin1String("Color"), Qt::CaseInsensitive) || item[6] != u'=')
            continue;
        const int index = item[5].toUpper().unicode() - u'A';
        bool ok = false;
        const int value = item.mid(7).toInt(&ok, 16);
        if (ok && index >= 0 && index < QColorDialog::customCount())
            QColorDialog::setCustomColor(index, colorFromSetting(value));
    }
}

// The inverse of LoadCustomColors: each slot becomes a letter from 'A' with the packed value as 6
// upper-case hex digits; pure red (255,0,0) packs to 0x0000FF and is written "ColorA=0000FF" when
// it is slot 0.
QString TOptionsDialog::CustomColorsText()
{
    QStringList entries;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        entries << QStringLiteral("Color%1=%2")
                       .arg(QChar(u'A' + i))
                       .arg(QString::number(settingFromColor(QColorDialog::customColor(i)), 16)
                                .rightJustified(6, u'0')
                                .toUpper());
    return entries.join(u',');
}

// Draws the family name followed by the sample text in the chosen font and size, always in black.
void TOptionsDialog::drawFontPreview(QPainter& painter, const QRect& area) const
{
    QFont f(scratch_.Font);
    f.setPointSize(scratch_.FontSize);
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(area.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     scratch_.Font + uiText(optiontext::kFontSample));
}

// Starts from the element's own font and colours, then overrides by kind: messages use the fixed
// message font, help text and help link use the message font at HelpFontSize on the help text's
// background, the unknown symbol borrows the symbol's look, the divider borrows plain text's look,
// and the remaining unstyled elements use the unstyled editor font with their own colours.
void TOptionsDialog::drawElementPreview(QPainter& painter, const QRect& area) const
{
    const int n = element_;
    const QString name = uiText(kTextElementNames[static_cast<std::size_t>(n)]);
    const auto editorFont = [this](int style) {
        QFont f(scratch_.Font);
        f.setPointSize(scratch_.FontSize);
        f.setBold(style & fontstyle::kBold);
        f.setItalic(style & fontstyle::kItalic);
        f.setUnderline(style & fontstyle::kUnderline);
        f.setStrikeOut(style & fontstyle::kStrikeOut);
        return f;
    };
    QFont font = editorFont(scratch_.Style(n));
    QColor text = colorFromSetting(scratch_.TextColor(n));
    QColor background = colorFromSetting(scratch_.BackgroundColor(n));
    if (n == hilite::kErrorMessage || n == hilite::kWarningMessage || n == hilite::kHintMessage) {
        font = QFont(uiText(optiontext::kMessageFont), optiontext::kMessageFontSize);
    } else if (n == hilite::kHelpText || n == hilite::kHelpLink) {
        font = QFont(uiText(optiontext::kMessageFont), scratch_.HelpFontSize);
        background = colorFromSetting(scratch_.BackgroundColor(hilite::kHelpText));
    } else if (n == hilite::kUnknownSymbol) {
        font = editorFont(scratch_.Style(hilite::kSymbol));
        text = colorFromSetting(scratch_.TextColor(hilite::kSymbol));
        background = colorFromSetting(scratch_.BackgroundColor(hilite::kSymbol));
    } else if (n == hilite::kDivider) {
        font = editorFont(scratch_.Style(hilite::kPlain));
        text = colorFromSetting(scratch_.TextColor(hilite::kPlain));
        background = colorFromSetting(scratch_.BackgroundColor(hilite::kPlain));
    } else if (n >= kFirstUnstyled) {
        font = editorFont(0); // the selected look: the selection's colours
    }
    painter.fillRect(area, background);
    painter.setFont(font);
    painter.setPen(text);
    const QRect textArea = area.adjusted(6, 0, -6, 0);
    QRect bounds;
    // bounds receives the rectangle the name took up, which the zig-zag below needs.
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, name, &bounds);
    if (n == hilite::kUnknownSymbol) {
        // the zig-zag under the symbol, in the mark's colour
        QPainterPath wave;
        const int y = bounds.bottom();
        wave.moveTo(bounds.left(), y);
        // Steps 2 px at a time, alternating between 2 px above the baseline and on it; for bounds
        // from x 10 to 20 the points are (12,y-2), (14,y), (16,y-2), (18,y), (20,y-2).
        for (int x = bounds.left(), up = 1; x < bounds.right(); x += 2, up = -up)
            wave.lineTo(x + 2, y - (up > 0 ? 2 : 0));
        painter.setPen(QPen(colorFromSetting(scratch_.TextColor(n)), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wave);
    } else if (n == hilite::kDivider) {
        // The divider line goes 40 px left of the preview's right edge, in the divider's own text
        // colour, over the plain-text sample.
        const int x = area.right() - 40;
        painter.setPen(colorFromSetting(scratch_.TextColor(n)));
        painter.drawLine(x, area.top(), x, area.bottom());
    }
}
