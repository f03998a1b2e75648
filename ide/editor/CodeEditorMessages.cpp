// The editor window's part of assembly runs: the message list below the text, the line markers,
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

QString engineText(int number)
{
    std::string text;
    PARSER_GETERRORTEXT(text, 1, number);
    return fromAnsi(text);
}

} // namespace

void TCodeEditForm::createMessageList()
{
    ListBox1 = new TMessageList(settings_);
    ListBox1->setMinimumHeight(TMessageList::kItemHeight);
    Splitter1->addWidget(ListBox1);
    ListBox1->hide();
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListBox1DblClick(ListBox1->row(item)); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { PaintBox1->setFocus(); });

    auto action = [this](const char* text, const char* name, const QKeySequence& keys, auto handler) {
        auto* a = new QAction(utf8(text), this);
        a->setObjectName(name);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    ShowErrors1 = action(edtext::kShowMessages, "ShowErrors1", QKeySequence(Qt::CTRL | Qt::Key_E),
                         [this] { ShowErrors1Click(); });
    HideErrors1 = action(edtext::kHideMessages, "HideErrors1", QKeySequence(Qt::CTRL | Qt::Key_H),
                         [this] { HideErrors1Click(); });
    ClearMarkers1 = action(edtext::kClearMarkers, "Fehlermarkierungenlschen1", QKeySequence(Qt::Key_F7),
                           [this] { ClearMarkers(); });
    FindSymbol1 = action(edtext::kFindSymbol, "SymbolamCursorsuchen1", QKeySequence(Qt::Key_F6),
                         [this] { FindSymbolAtCursor(); });
    ShowErrors1->setCheckable(true);
    HideErrors1->setCheckable(true);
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
    ShowErrors1->setChecked(MessagesVisible());
    HideErrors1->setChecked(!MessagesVisible());
}

void TCodeEditForm::ShowErrors1Click() { showMessageList(true); }

void TCodeEditForm::HideErrors1Click() { showMessageList(false); }

void TCodeEditForm::LoadResultFile(const QString& name)
{
    for (const auto& e : entries_)
        e->Document.ClearMarkers(); // Modified stays as it is
    ListBox1->clear();
    const bool show = listResultFile(name);
    markersChanged();
    showMessageList(show);
}

// The items of a result file and the marks of the lines they name; true when the list is to be
// shown (the file had lines, or it is missing).
bool TCodeEditForm::listResultFile(const QString& name)
{
    bool show = false;
    if (!name.isEmpty()) {
        TStringList lines;
        if (!lines.loadFromFile(QFile::encodeName(name).toStdString())) {
            ListBox1->AddMessage('E', 0, QString(), utf8(edtext::kResultFileMissing));
            show = true;
        } else {
            // Every line is a message, a malformed one too (its missing fields read as 0 and W).
            std::vector<TResultRecord> records;
            for (const std::string& line : lines) {
                if (line.find_first_not_of(" \t") == std::string::npos)
                    continue;
                parseResultLine(line, records.emplace_back());
            }
            show = !records.empty();
            // Errors first, then warnings, then the rest, each in file order; a warning marks a
            // line only when no error did.
            for (char pass : {'E', 'W', 'C'}) {
                for (const TResultRecord& r : records) {
                    const char kind = r.kind == 'E' || r.kind == 'W' ? r.kind : 'C';
                    if (kind != pass)
                        continue;
                    const QString path = QFile::decodeName(QByteArray::fromStdString(r.file));
                    const QString text = r.kind == 'C' ? QString() : engineText(r.number);
                    ListBox1->AddMessage(kind, r.line, path, MessageDisplayText(r, text));
                    if (kind == 'C')
                        continue;
                    const int index = IndexOfFile(path);
                    TEditDataEntry* e = Entry(index);
                    if (!e || r.line < 1 || r.line > e->LineCount())
                        continue;
                    if (kind == 'E')
                        e->Document.SetMarker(r.line - 1, TLineMarker::Error);
                    else if (e->Document.Marker(r.line - 1) == TLineMarker::None)
                        e->Document.SetMarker(r.line - 1, TLineMarker::Warning);
                }
            }
        }
    }
    return show;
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
    const int selected = ListBox1->selectedItems().isEmpty() ? -1 : ListBox1->currentRow();
    const int next = selected < 0 || selected + 1 >= ListBox1->count() ? 0 : selected + 1;
    ListBox1->setCurrentRow(next);
    ListBox1->scrollToItem(ListBox1->item(next));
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
    int start = col, end = col;
    while (start > 0 && isWordChar(text[static_cast<std::size_t>(start - 1)], extended))
        --start;
    while (end + 1 < static_cast<int>(text.size()) && isWordChar(text[static_cast<std::size_t>(end + 1)], extended))
        ++end;
    return QString::fromLatin1(text.data() + start, end - start + 1).toUpper();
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
