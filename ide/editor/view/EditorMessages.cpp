// The message list and the coloured hints.
#include "EditorMessages.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QPainter>
#include <QStyledItemDelegate>

#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "UiText.h"

namespace {

// Errors in the colours of element 15, ECHO texts and other notes in those of 17, the rest in 16.
int elementOf(char kind)
{
    // 'E' marks errors, 'C' and 'O' mark notes, and every other letter counts as a warning.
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

class TMessageDelegate : public QStyledItemDelegate {
public:
    explicit TMessageDelegate(TMessageList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TLocalOptions& s = list_->Settings();
        // The kind letter is stored in the model as an int under KindRole.
        const int element = elementOf(static_cast<char>(index.data(TMessageModel::KindRole).toInt()));
        // The background, the text colour and a 2-pixel left inset are drawn by hand, so the
        // style's own selection highlight is not used.
        painter->fillRect(option.rect, colorFromSetting(s.BackgroundColor(element)));
        painter->setPen(colorFromSetting(s.TextColor(element)));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_Selected) { // a frame, not a colour change
            painter->setPen(QColor(0xC0, 0xC0, 0xC0));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A fixed row height keeps HintAt's row arithmetic in step with the drawn rows.
        return {QStyledItemDelegate::sizeHint(option, index).width(), TMessageList::kItemHeight};
    }

private:
    TMessageList* list_;
};

} // namespace

void ShowColouredHint(const QPoint& globalPos, const QString& text, unsigned rgb, QWidget* widget)
{
    // An empty text hides any hint and leaves the palette as it is.
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Captured on the first call; each hint starts from it, so a red hint's palette does not carry
    // over to a standard one.
    static const QPalette standard = QToolTip::palette(); // before any hint changed it
    QPalette palette = standard;
    // The standard value keeps the desktop colours; any other value gets black text on that
    // background.
    if (rgb != kHintStandard) {
        palette.setColor(QPalette::ToolTipBase, QColor::fromRgb(rgb));
        palette.setColor(QPalette::ToolTipText, Qt::black);
    }
    QToolTip::setPalette(palette);
    // Lines break where the text breaks them (CR), not inside a path; the text itself is escaped.
    const QString shown = QString("<p style='white-space:pre'>%1</p>")
                              .arg(text.toHtmlEscaped().replace("\r\n", "<br>").replace('\r', "<br>"));
    QToolTip::showText(globalPos, shown, widget);
}

TMessageList::TMessageList(const TLocalOptions& settings, TMessageModel& model, QWidget* parent)
    : QListView(parent), settings_(settings), model_(model)
{
    setObjectName("ListBox1");
    setAccessibleName(uiText(edtext::kMessageList));
    setModel(&model_);
    setItemDelegate(new TMessageDelegate(this));
    // The rows share one height, which matches sizeHint.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus); // a click selects; the focus stays in the text
    setMouseTracking(true);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

int TMessageList::SelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Gives -1 when nothing is selected, even if a current index exists.
    return selected.isEmpty() ? -1 : currentIndex().row();
}

void TMessageList::SelectRow(int row)
{
    const QModelIndex index = model_.index(row);
    setCurrentIndex(index);
    scrollTo(index);
}

// The hint over a message: its text, on red for an error, on green for a note.
bool TMessageList::viewportEvent(QEvent* event)
{
    // The kind letter picks the colour; returning true keeps the base view from showing its own
    // tooltip, and an empty hint hides any hint shown.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = HintAt(help->pos().y());
        const QChar kind = hint.isEmpty() ? QChar() : hint.at(0);
        const unsigned colour = kind == 'E' ? kHintRed : kind == 'C' || kind == 'O' ? kHintGreen : kHintStandard;
        ShowColouredHint(help->globalPos(), hint.mid(1), colour, viewport());
        return true;
    }
    return QListView::viewportEvent(event);
}

QString TMessageList::HintAt(int y) const
{
    if (!isVisible() || count() == 0)
        return {};
    // The top visible row plus whole rows of y: with 13-pixel rows, top row 20 and y 30 give row
    // 22.
    const QModelIndex top = indexAt(QPoint(1, 1));
    const int row = (top.isValid() ? top.row() : 0) + y / kItemHeight;
    if (row < 0 || row >= count())
        return {};
    // The kind letter is prefixed so that viewportEvent can pick the colour.
    return QString(QChar(Kind(row))) + Text(row);
}
