// The editor window's popup menu (on the text area, the status bar and the message list): the
// main window's clipboard actions, the bookmark submenus, the file entries, the message commands
// and the number-format submenu.
#include <QAction>
#include <QMenu>

#include "CodeEditorForm.h"
#include "EditorMessages.h"
#include "EditorPaintBox.h"
#include "EditorTexts.h"
#include "QtAnsi.h"
#include "UiText.h"

namespace {

QMenu* newMenu(const char* title, QWidget* parent)
{
    auto* menu = new QMenu(uiText(title), parent);
    menu->setAccessibleName(uiText(title).remove('&'));
    return menu;
}

// The characters of a number: the notation marks, digits, letters and the underscore.
bool numberChar(char c, bool leftSide)
{
    // The cast to unsigned char keeps ANSI bytes above 127 out of the digit and letter ranges
    // whatever the signedness of char. A minus counts only on the side left of the caret, so in
    // "X,-12" with the caret on the 2 the token is "-12", while a minus to the right of the caret
    // ends it.
    const auto u = static_cast<unsigned char>(c);
    return c == '%' || c == '_' || (leftSide && c == '-') || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
           (u >= 'a' && u <= 'z');
}

} // namespace

void TCodeEditForm::createPopupMenu()
{
    PopupMenu1 = newMenu(edtext::kPopupMenu, this);
    PopupMenu1->setObjectName("PopupMenu1");
    SetBookmarkMenu = newMenu(edtext::kSetBookmark, this);
    FindBookmarkMenu = newMenu(edtext::kFindBookmark, this);
    NumberFormatMenu = newMenu(edtext::kNumberFormat, this);
    SetBookmarkMenu->setObjectName("Lesezeichensetzen1");
    FindBookmarkMenu->setObjectName("Lesezeichensuchen1");
    NumberFormatMenu->setObjectName("Zahlenformatndern1");
    // Bookmark n gets two entries sharing one caption: a checkable one in the set submenu that
    // toggles the mark, and one in the find submenu that jumps to it.
    for (int n = 0; n < kBookmarkCount; ++n) {
        const QString caption = uiText(edtext::kBookmarkEntry).arg(n);
        SetBookmark[n] = SetBookmarkMenu->addAction(caption, this, [this, n] { ToggleBookmark(n); });
        SetBookmark[n]->setCheckable(true);
        SetBookmark[n]->setShortcut(QKeySequence(QString("Ctrl+Shift+%1").arg(n)));
        FindBookmark[n] = FindBookmarkMenu->addAction(caption, this, [this, n] { GoToBookmark(n); });
        FindBookmark[n]->setShortcut(QKeySequence(QString("Ctrl+%1").arg(n)));
    }
    // The keys of the bookmark entries are the text area's own (shown here only): the entries live
    // in the submenus, whose shortcuts work only while they are open.
    for (int kind = 0; kind < 4; ++kind) {
        // Each format entry is added to PaintBox1 with a window context, so its key works without
        // the submenu being open.
        NumberFormat[kind] = NumberFormatMenu->addAction(uiText(edtext::kNumberFormats[kind]), this,
                                                         [this, kind] { ChangeNumberFormat(kind); });
        NumberFormat[kind]->setShortcut(QKeySequence(QString::fromLatin1(edtext::kNumberFormatKeys[kind])));
        NumberFormat[kind]->setShortcutContext(Qt::WindowShortcut);
        PaintBox1->addAction(NumberFormat[kind]); // its key works while the editor window is active
    }
    OpenFileAtCursor1 = new QAction(uiText(edtext::kOpenFileAtCursor), this);
    OpenFileAtCursor1->setObjectName("DateiamCursorffnen1");
    connect(OpenFileAtCursor1, &QAction::triggered, this, [this] { OpenFileAtCursor(); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(SetBookmarkMenu, &QMenu::aboutToShow, this, [this] { SetBookmarkMenuPopup(); });
    connect(FindBookmarkMenu, &QMenu::aboutToShow, this, [this] { FindBookmarkMenuPopup(); });
    connect(NumberFormatMenu, &QMenu::aboutToShow, this, [this] { NumberFormatMenuPopup(); });
    // Their keys ask for themselves whether the number at the caret allows them.
    connect(NumberFormatMenu, &QMenu::aboutToHide, this, [this] {
        // While the submenu was open, entries that did not fit the number at the caret were
        // disabled; left that way, their keys would stay dead after it closes, so all four are
        // enabled again.
        for (QAction* a : NumberFormat)
            a->setEnabled(true);
    });
    // The same popup serves the text area, the status bar and the message list; the request point
    // is local to the clicked widget and is mapped to screen coordinates.
    for (QWidget* w : std::initializer_list<QWidget*>{PaintBox1, StatusBar1, ListBox1}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { PopupMenu1->popup(w->mapToGlobal(at)); });
    }
    fillPopupMenu();
}

void TCodeEditForm::UseEditActions(QAction* cut, QAction* copy, QAction* paste, QAction* clear, QAction* newFile,
                                   QAction* close, QAction* keywordHelp)
{
    // The order fixes the indices fillPopupMenu reads: 0 to 3 clipboard actions, 4 new file, 5
    // close, 6 keyword help.
    QAction* actions[7] = {cut, copy, paste, clear, newFile, close, keywordHelp};
    std::copy(std::begin(actions), std::end(actions), std::begin(popupActions_));
    fillPopupMenu();
}

// Rebuilds the whole menu from scratch; null actions are skipped, so it can run before
// UseEditActions or UseCommands has supplied them, and runs again after each of them.
void TCodeEditForm::fillPopupMenu()
{
    QMenu* m = PopupMenu1;
    m->clear();
    const auto add = [m](QAction* a) {
        if (a)
            m->addAction(a);
    };
    for (int i = 0; i < 4; ++i)
        add(popupActions_[i]);
    m->addSeparator();
    m->addMenu(SetBookmarkMenu);
    m->addMenu(FindBookmarkMenu);
    m->addSeparator();
    add(popupActions_[4]);
    add(OpenFileAtCursor1);
    add(popupActions_[5]);
    m->addSeparator();
    add(popupActions_[6]);
    add(ShowErrors1);
    add(HideErrors1);
    add(ClearMarkers1);
    add(FindSymbol1);
    m->addMenu(NumberFormatMenu);
}

void TCodeEditForm::PopupMenu1Popup()
{
    if (!PopupMenu1->actions().contains(ShowErrors1))
        fillPopupMenu(); // the message commands came after the menu was filled
    // Clearing markers is offered only while the gutter is wider than its narrow width.
    if (ClearMarkers1)
        ClearMarkers1->setEnabled(PaintBox1->GutterWidth() > TEditorPaintBox::kGutterNarrow);
    if (FindSymbol1)
        FindSymbol1->setEnabled(!SymbolTable.IsEmpty());
    // With no assemblyRunning callback set, the entry stays enabled.
    OpenFileAtCursor1->setEnabled(!(assemblyRunning && assemblyRunning()));
}

void TCodeEditForm::SetBookmarkMenuPopup()
{
    for (int n = 0; n < kBookmarkCount; ++n)
        SetBookmark[n]->setChecked(BookmarkSet(n));
}

void TCodeEditForm::FindBookmarkMenuPopup()
{
    for (int n = 0; n < kBookmarkCount; ++n)
        FindBookmark[n]->setEnabled(BookmarkSet(n));
}

// Scans outward from the caret column, which is clamped to the line length because the caret may
// sit past the text. For "LD A,%1010" with the caret at column 7, the scan goes left to column 5
// and right to column 10, so start is 5 and the token is "%1010". An empty token means no number
// touches the caret.
QString TCodeEditForm::NumberAtCaret(int& start) const
{
    start = 0;
    const TEditDataEntry* e = Current();
    if (!e)
        return {};
    const std::string& text = e->Line(e->CaretLine);
    const auto size = static_cast<int>(text.size());
    int from = std::min(e->CaretCol, size), to = from;
    while (from > 0 && numberChar(text[static_cast<std::size_t>(from) - 1], true))
        --from;
    while (to < size && numberChar(text[static_cast<std::size_t>(to)], false))
        ++to;
    start = from;
    return fromAnsi(std::string_view(text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void TCodeEditForm::NumberFormatMenuPopup()
{
    int start;
    const QString token = NumberAtCaret(start);
    // 4, one past the four entries, stands for no number, and then all entries are disabled;
    // otherwise only the entry of the token's present format is disabled.
    const int kind = token.isEmpty() || !numberKind ? 4 : numberKind(token);
    for (int k = 0; k < 4; ++k)
        NumberFormat[k]->setEnabled(kind != 4 && k != kind);
}

void TCodeEditForm::ChangeNumberFormat(int kind)
{
    TEditDataEntry* e = Current();
    if (!e || !convertNumber || !numberKind)
        return;
    int start;
    const QString token = NumberAtCaret(start);
    const int current = token.isEmpty() ? 4 : numberKind(token);
    if (current == 4 || current == kind) // the key of an entry that is disabled
        return;
    // The token is replaced within a copy of the caret line at its start column, and the whole
    // line is then written back through SetLine inside a TEditTransaction of kind ukInput.
    std::string text = e->Line(e->CaretLine);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(token.size()),
                 toAnsi(convertNumber(token, kind)));
    TEditTransaction edit(e->Document, ukInput);
    e->Document.SetLine(e->CaretLine, std::move(text));
}
