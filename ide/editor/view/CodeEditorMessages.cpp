// The editor window's share of assembly runs: the message list below the text, the line markers,
// the jumps from a message to its line, and the label table's hints and jumps.
#include <QAction>
#include <QFile>
#include <QSplitter>
#include <QStatusBar>

#include "CodeEditorForm.h"
#include "EditorPaintBox.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "ParserExports.h"
#include "QtAnsi.h"
#include "WordChars.h"

namespace {

constexpr int kListHeight = 50;
constexpr int kTabsMinimum = 80; // the text part's minimum height; 20 more must stay free

} // namespace

void TCodeEditForm::createMessageList()
{
    ListBox1 = new TMessageList(settings_, Messages);
    ListBox1->setMinimumHeight(TMessageList::kItemHeight);
    Splitter1->addWidget(ListBox1);
    ListBox1->hide();
    connect(ListBox1, &QListView::doubleClicked, this, [this](const QModelIndex& index) { ListBox1DblClick(index.row()); });
    connect(ListBox1, &QListView::clicked, this, [this] { PaintBox1->setFocus(); });
}

void TCodeEditForm::UseCommands(QAction* showMessages, QAction* hideMessages, QAction* clearMarkers, QAction* findSymbol)
{
    ShowErrors1 = showMessages;
    HideErrors1 = hideMessages;
    ClearMarkers1 = clearMarkers;
    FindSymbol1 = findSymbol;
    ShowErrors1->setCheckable(true);
    HideErrors1->setCheckable(true);
    addActions({ShowErrors1, HideErrors1, ClearMarkers1, FindSymbol1}); // their keys work in this window
    fillPopupMenu();
}

bool TCodeEditForm::MessagesVisible() const { return !ListBox1->isHidden(); }

// The list is 50 pixels high directly above the status bar; it stays hidden when the text part
// would keep less than its minimum height and 20 pixels more.
void TCodeEditForm::showMessageList(bool show)
{
    const int room = Splitter1->height() - Splitter1->handleWidth() - kListHeight;
    if (show && room >= kTabsMinimum + 20) {
        ListBox1->show();
        Splitter1->setSizes({room, kListHeight});
    } else {
        ListBox1->hide();
    }
    if (ShowErrors1) {
        ShowErrors1->setChecked(MessagesVisible());
        HideErrors1->setChecked(!MessagesVisible());
    }
}

void TCodeEditForm::ShowErrors1Click() { showMessageList(true); }

void TCodeEditForm::HideErrors1Click() { showMessageList(false); }

void TCodeEditForm::ShowRunMessages(const std::vector<TRunMessage>& messages)
{
    Messages.SetRun(messages);
    markLines();
    markersChanged();
    showMessageList(!messages.empty());
}

// The marks of the lines the messages name in open files; a warning marks a line only when no
// error did (the errors come first).
void TCodeEditForm::markLines()
{
    for (const auto& e : entries_)
        e->Document.ClearMarkers(); // Modified stays as it is
    for (int row = 0; row < Messages.Count(); ++row) {
        const TMessageModel::TItem& m = Messages.Item(row);
        if (m.kind == 'C')
            continue;
        TEditDataEntry* e = Entry(IndexOfFile(m.file));
        if (!e || m.line < 1 || m.line > e->LineCount())
            continue;
        if (m.kind == 'E')
            e->Document.SetMarker(m.line - 1, TLineMarker::Error);
        else if (e->Document.Marker(m.line - 1) == TLineMarker::None)
            e->Document.SetMarker(m.line - 1, TLineMarker::Warning);
    }
}

// The marker column follows the marks of the current file.
void TCodeEditForm::markersChanged()
{
    PaintBox1->UpdateGutterWidth();
    PaintBox1->RepaintAll();
    UpdateCaret();
    UpdateActionStates();
}

void TCodeEditForm::showLine(const QString& file, int line, int highlight)
{
    if (file.isEmpty() || file == "?" || line == 0)
        return;
    OpenFile(file, true, kActivate); // an open copy is only activated
    TEditDataEntry* e = Current();
    if (!e)
        return;
    ClearSelection();
    PaintBox1->MoveCaretTo(line - 1, 0);
    ScrollCaretIntoView();
    UpdateCaret();
    if (highlight >= 0)
        PaintBox1->SetHighlight(e->CaretLine, highlight == 1);
}

void TCodeEditForm::ShowFileLine(const QString& file, int line) { showLine(file, line, -1); }
void TCodeEditForm::ShowErrorLine(const QString& file, int line) { showLine(file, line, 1); }
void TCodeEditForm::ShowWarningLine(const QString& file, int line) { showLine(file, line, 0); }

void TCodeEditForm::ListBox1DblClick(int row)
{
    if (row < 0 || row >= ListBox1->count())
        return;
    const char kind = ListBox1->Kind(row);
    const int line = ListBox1->Line(row);
    const QString file = ListBox1->File(row);
    if (kind == 'E')
        ShowErrorLine(file, line);
    else if (kind == 'W')
        ShowWarningLine(file, line);
    else
        ShowFileLine(file, line);
    PaintBox1->setFocus();
}

void TCodeEditForm::NextMessage()
{
    if (ListBox1->count() == 0)
        return;
    showMessageList(true);
    const int selected = ListBox1->SelectedRow();
    const int next = selected < 0 || selected + 1 >= ListBox1->count() ? 0 : selected + 1;
    ListBox1->SelectRow(next);
    ListBox1DblClick(next);
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TCodeEditForm::ClearMarkers()
{
    for (const auto& e : entries_)
        e->Document.ClearMarkers();
    markersChanged();
}

void TCodeEditForm::LoadSymbolFile(const QString& name)
{
    SymbolTable.Load(name);
    UpdateActionStates();
}

QString TCodeEditForm::wordAt(const std::string& text, int col) const
{
    const bool extended = extendedSymbolsOn(settings_.ParserOptions.toStdString());
    if (col < 0 || col >= static_cast<int>(text.size()) || !isWordChar(text[static_cast<std::size_t>(col)], extended))
        return {};
    std::size_t start, end;
    wordBounds(text, col, extended, start, end);
    return fromAnsi(std::string_view(text).substr(start, end - start)).toUpper();
}

QString TCodeEditForm::SymbolHintAt(int x, int y) const
{
    const TEditDataEntry* e = Current();
    const int gutter = PaintBox1->GutterWidth(), cw = PaintBox1->CharWidth();
    if (!e || !e->IsAssembler || SymbolTable.IsEmpty() || x < gutter)
        return {};
    const int col = (x + cw / 2 - gutter) / cw + e->LeftCol;
    const int line = y / PaintBox1->LineHeight() + e->TopLine;
    if (line >= e->LineCount())
        return {};
    const TSymbolTable::TEntry* entry = SymbolTable.Find(wordAt(e->Line(line), col));
    return entry ? TSymbolTable::Hint(*entry) : QString();
}

QString TCodeEditForm::MessageHintAt(int, int y) const { return ListBox1->HintAt(y); }

void TCodeEditForm::FindSymbolAtCursor()
{
    const TEditDataEntry* e = Current();
    if (!e)
        return;
    const TSymbolTable::TEntry* entry = SymbolTable.Find(wordAt(e->Line(e->CaretLine), e->CaretCol));
    if (entry)
        ShowFileLine(entry->file, entry->line.toInt()); // a line that is no number is 0: nothing
}
