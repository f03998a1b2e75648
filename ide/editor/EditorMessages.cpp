// The message list and the label table.
#include "EditorMessages.h"

#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <QPainter>
#include <QStyledItemDelegate>

#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "LabelTableFile.h"
#include "QtAnsi.h"

namespace {

// Item data roles start at Qt::UserRole so they never collide with Qt's own roles. AddMessage
// writes all three, and Kind, Line and File read them back. Kind is stored as an int and cast back
// to char.
enum TRole { kKindRole = Qt::UserRole, kLineRole, kFileRole };

// Errors in the colours of element 15, ECHO texts and other notes in those of 17, the rest in 16.
int elementOf(char kind)
{
    // A missing kind role reads as 0. That value, like 'W' and any other letter besides E, C and
    // O, falls to the default and uses the warning element.
    switch (kind) {
    case 'E':
        return hilite::kErrorMessage;
    case 'C':
    case 'O':
        return hilite::kHintMessage;
    default:
        return hilite::kWarningMessage;
    }
}

// Draws every item itself in the element colours of the list's settings instead of the style's
// colours. The fixed height from sizeHint is what lets HintAt turn a y coordinate into a row by
// plain division.
class TMessageDelegate : public QStyledItemDelegate {
public:
    explicit TMessageDelegate(TMessageList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The settings are read on every paint, so changed colours show at the next repaint
        // without rebuilding any item.
        const TLocalOptions& s = list_->Settings();
        const int element = elementOf(static_cast<char>(index.data(kKindRole).toInt()));
        painter->fillRect(option.rect, colorFromSetting(s.BackgroundColor(element)));
        painter->setPen(colorFromSetting(s.TextColor(element)));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        // The frame is drawn after the text in light grey. The rectangle is shrunk by one pixel so
        // its right and bottom edges stay inside the item.
        if (option.state & QStyle::State_Selected) { // a frame, not a colour change
            painter->setPen(QColor(0xC0, 0xC0, 0xC0));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is fixed: every row is kItemHeight pixels, which matches
        // setUniformItemSizes in the constructor.
        return {QStyledItemDelegate::sizeHint(option, index).width(), TMessageList::kItemHeight};
    }

private:
    TMessageList* list_;
};

} // namespace

void ShowColouredHint(const QPoint& globalPos, const QString& text, unsigned rgb, QWidget* widget)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // This static is initialised once, on the first non-empty call and before this function first
    // calls setPalette. Every later hint therefore starts from the unchanged desktop palette, and
    // kHintStandard gets it back as it was.
    static const QPalette standard = QToolTip::palette(); // before any hint changed it
    QPalette palette = standard;
    if (rgb != kHintStandard) {
        palette.setColor(QPalette::ToolTipBase, QColor::fromRgb(rgb));
        // Black text on the light green or red backgrounds; with kHintStandard the desktop's own
        // text colour stays.
        palette.setColor(QPalette::ToolTipText, Qt::black);
    }
    QToolTip::setPalette(palette);
    // Lines break where the text breaks them (CR), not inside a path; the text itself is escaped.
    const QString shown = QString("<p style='white-space:pre'>%1</p>")
                              .arg(text.toHtmlEscaped().replace("\r\n", "<br>").replace('\r', "<br>"));
    // Passing the widget ties the hint to it, so Qt hides the hint once the pointer leaves that
    // widget.
    QToolTip::showText(globalPos, shown, widget);
}

QString MessageDisplayText(const TResultRecord& record, const QString& messageText)
{
    // The file name is decoded as a local file name, not as Windows-1252 text.
    const QString file = QFile::decodeName(QByteArray::fromStdString(record.file));
    const QString line = QString::number(record.line);
    const QString pass = QString::number(record.pass);
    QString text;
    // Echo records ('C') show their own text converted from ANSI. Every other kind shows the
    // engine's messageText with the kind letter and message number.
    if (record.kind == 'C')
        text = utf8(edtext::kEchoItem).arg(fromAnsi(record.text), file, line, pass);
    else
        text = utf8(edtext::kMessageItem)
                   .arg(messageText, QString(QChar(record.kind)), QString::number(record.number), file, line, pass);
    // A macro line of 0 or less means none, and no suffix is added.
    if (record.macroLine > 0)
        text += utf8(edtext::kMacroLine).arg(record.macroLine);
    return text;
}

// The settings are held by reference, so they must outlive the list.
TMessageList::TMessageList(const TLocalOptions& settings, QWidget* parent) : QListWidget(parent), settings_(settings)
{
    setObjectName("ListBox1");
    setAccessibleName(utf8(edtext::kMessageList));
    setItemDelegate(new TMessageDelegate(this));
    setUniformItemSizes(true);
    setFocusPolicy(Qt::NoFocus); // a click selects; the focus stays in the text
    setMouseTracking(true);
    // An 11-pixel font keeps each line of text within the fixed kItemHeight of 13.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

void TMessageList::AddMessage(char kind, int line, const QString& file, const QString& text)
{
    // Constructing the item with the list as parent appends it at the end.
    auto* item = new QListWidgetItem(text, this);
    item->setData(kKindRole, static_cast<int>(kind));
    item->setData(kLineRole, line);
    item->setData(kFileRole, file);
}

// Each accessor expects a row in 0..count()-1.
char TMessageList::Kind(int row) const { return static_cast<char>(item(row)->data(kKindRole).toInt()); }
int TMessageList::Line(int row) const { return item(row)->data(kLineRole).toInt(); }
QString TMessageList::File(int row) const { return item(row)->data(kFileRole).toString(); }

void TMessageList::LineDeleted(const QString& file, int line)
{
    for (int row = count() - 1; row >= 0; --row) {
        if (File(row) != file)
            continue;
        const int at = Line(row);
        if (at == line + 1)
            delete takeItem(row);
        else if (at > line + 1)
            item(row)->setData(kLineRole, at - 1);
    }
}

void TMessageList::LineInserted(const QString& file, int line)
{
    for (int row = 0; row < count(); ++row)
        if (File(row) == file && Line(row) > line)
            item(row)->setData(kLineRole, Line(row) + 1);
}

// The hint over a message: its text, on red for an error, on green for a note.
bool TMessageList::viewportEvent(QEvent* event)
{
    // HintAt puts the kind letter first. That letter chooses the colour and only the rest is
    // shown. Returning true keeps the base class from showing an item tooltip of its own.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = HintAt(help->pos().y());
        const QChar kind = hint.isEmpty() ? QChar() : hint.at(0);
        const unsigned colour = kind == 'E' ? kHintRed : kind == 'C' || kind == 'O' ? kHintGreen : kHintStandard;
        ShowColouredHint(help->globalPos(), hint.mid(1), colour, viewport());
        return true;
    }
    return QListWidget::viewportEvent(event);
}

// Here y is in viewport coordinates. The row is the top visible row plus whole item heights.
// Example: top row 10 and y 30 give 10 + 30 / 13 = row 12.
QString TMessageList::HintAt(int y) const
{
    if (!isVisible() || count() == 0)
        return {};
    // The item at the viewport's top-left corner; when there is none, counting starts at row 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    const int row = (top.isValid() ? top.row() : 0) + y / kItemHeight;
    if (row < 0 || row >= count())
        return {};
    return QString(QChar(Kind(row))) + item(row)->text();
}

// ---------------------------------------------------------------------------------------------

void TSymbolTable::Load(const QString& path)
{
    // The table is cleared before reading, so a file that fails to read leaves it empty.
    entries_.clear();
    std::vector<TLabelRecord> records;
    readLabelTableFile(QFile::encodeName(path).toStdString(), records);
    for (const TLabelRecord& r : records) {
        // Only the name is upper-cased: the file keeps its letter case (Linux names differ by it).
        TEntry entry{fromAnsi(r.name).toUpper(), QString::fromLatin1(r.valueText), QString::number(r.location.line),
                     QString::number(r.location.macroLine), QFile::decodeName(QByteArray::fromStdString(r.location.file))};
        // The key is the upper-cased name, and QHash::insert replaces an existing key, so of two
        // records with the same name the later one wins.
        entries_.insert(entry.name, std::move(entry));
    }
}

const TSymbolTable::TEntry* TSymbolTable::Find(const QString& name) const
{
    // Upper-casing the query as well makes lookups ignore letter case.
    const auto it = entries_.constFind(name.toUpper());
    return it == entries_.cend() ? nullptr : &it.value();
}

QString TSymbolTable::Hint(const TEntry& entry)
{
    QString hint = utf8(edtext::kSymbolHint).arg(entry.name, entry.file, entry.line);
    // Load builds macroLine from a number, so "0" means the label did not come from a macro.
    if (!entry.macroLine.isEmpty() && entry.macroLine != "0")
        hint += utf8(edtext::kSymbolHintMacroLine).arg(entry.macroLine);
    bool ok = false;
    // The value is parsed as decimal. Text that is not an int shows hex 0. A negative value shows
    // its 32-bit two's complement: -1 gives FFFFFFFF.
    const int value = entry.value.toInt(&ok);
    const quint32 bits = ok ? static_cast<quint32>(value) : 0u;
    return hint + utf8(edtext::kSymbolHintValue).arg(entry.value, QString::number(bits, 16).toUpper());
}
