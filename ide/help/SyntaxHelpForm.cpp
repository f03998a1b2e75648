// The syntax help window: topics, history, buttons, keys, links and the page it paints from.
#include "SyntaxHelpForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "Ansi.h"
#include "HelpTexts.h"
#include "QtAnsi.h"
#include "UiText.h"

namespace {

// Smallest window width in pixels. The constructor starts the window 100 pixels wider than this.
constexpr int kMinimumWidth = 297;
// Pixels scrolled per arrow key and per scroll-bar single step.
constexpr int kScrollStep = 20;
// Blank pixels left below the last text line.
constexpr int kBottomMargin = 20;
// Length limit of the History_ string in characters, not a count of topics.
constexpr int kHistoryLimit = 1024;
// Side of the check-mark image in logical pixels.
constexpr int kCheckMarkSize = 13;

// Topic names are compared case-insensitively through this key. SetTopics and ShowTopic both build
// it the same way, through the ANSI conversion.
QString upperName(const QString& name) { return fromAnsi(ansi::upper(toAnsi(name))); }

// The caption without its mnemonic marker, as a name for assistive tools.
QString plainCaption(const char* caption) { return uiText(caption).remove(u'&'); }

// Assistive tools read the shown topic as text.
class THelpAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The text is only painted, so the accessible text is rebuilt from the topic's markup. The
    // role is static text, and the text interface is added through interface_cast.
    explicit THelpAccessible(THelpPaintBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the text interface is answered by this object; every other interface goes to the
        // widget base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // Value is the whole plain topic text; name and description come from the widget.
        if (t == QAccessible::Value)
            return all();
        return QAccessibleWidget::text(t);
    }

    // Offsets index the plain text. mid shortens a range that runs past the end.
    QString text(int startOffset, int endOffset) const override { return all().mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return static_cast<int>(all().size()); }
    // There is no cursor or selection in a painted page, so these report nothing and the setters
    // do nothing.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The text exists only as an image, so no character geometry is available: an empty rectangle,
    // and -1 for any point.
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    // Rebuilt from the markup on each call, so it always matches the topic currently in Text_.
    QString all() const { return static_cast<THelpPaintBox*>(widget())->PlainText(); }
};

// Qt calls factories for every object it makes accessible. Returning null for anything but the
// text area leaves other widgets to the default interfaces.
QAccessibleInterface* helpFactory(const QString&, QObject* object)
{
    if (auto* box = dynamic_cast<THelpPaintBox*>(object))
        return new THelpAccessible(box);
    return nullptr;
}

void installHelpAccessibility()
{
    // The factory is installed once per process, however many help windows are created.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(helpFactory);
        installed = true;
    }
}

} // namespace

// --- the text area

THelpPaintBox::THelpPaintBox(TSyntaxHelpForm* form) : QWidget(nullptr), form_(form)
{
    setObjectName("PaintBox1");
    setAccessibleName(uiText(helptext::kTextArea));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // paintEvent covers every dirty pixel from Page_, so Qt does not need to clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString THelpPaintBox::PlainText() const { return THelpLayout::PlainText(form_->Text_); }

void THelpPaintBox::paintEvent(QPaintEvent* event)
{
    // The page is rebuilt if it is invalid or if the widget's pixel ratio changed, for example
    // after moving to another screen, because Page_ holds device pixels.
    if (!form_->PageValid_ || form_->Page_.devicePixelRatio() != devicePixelRatioF())
        form_->renderPage();
    QPainter p(this);
    const QRect r = event->rect();
    const qreal ratio = form_->Page_.devicePixelRatio();
    // The source rectangle is in device pixels. At ratio 2, the dirty rectangle (10,20 100x50)
    // reads (20,40 200x100) from the image.
    p.drawImage(QRectF(r), form_->Page_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    const int focused = form_->FocusedLink_;
    if (focused >= 0 && focused < static_cast<int>(form_->Links_.size())) {
        p.setPen(QPen(form_->TextColour_, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The dotted focus frame is drawn over the image. It is shrunk by one pixel so the outline
        // stays inside the link's rectangle.
        p.drawRect(form_->Links_[static_cast<std::size_t>(focused)].rect.adjusted(0, 0, -1, -1));
    }
}

void THelpPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    // Hovering a link also moves the focus frame there, so Enter follows the link the mouse last
    // pointed at.
    const int index = form_->linkAt(event->position().toPoint());
    if (index >= 0) {
        form_->setFocusedLink(index);
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void THelpPaintBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button follows links; other buttons go to QWidget.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int index = form_->linkAt(event->position().toPoint());
    if (index >= 0)
        form_->followLink(index);
}

void THelpPaintBox::leaveEvent(QEvent* event)
{
    unsetCursor();
    // While the text area has the keyboard focus, the frame stays on the last link so keys still
    // act on it.
    if (!hasFocus())
        form_->setFocusedLink(-1);
    QWidget::leaveEvent(event);
}

void THelpPaintBox::focusInEvent(QFocusEvent* event)
{
    // Entering by Tab lands on the first link, by Shift+Tab on the last one.
    if (!form_->Links_.empty()) {
        if (event->reason() == Qt::TabFocusReason)
            form_->setFocusedLink(0);
        else if (event->reason() == Qt::BacktabFocusReason)
            form_->setFocusedLink(static_cast<int>(form_->Links_.size()) - 1);
        // Other focus reasons, such as a click, keep the current link, which may be -1;
        // scrollLinkIntoView ignores -1.
        form_->scrollLinkIntoView(form_->FocusedLink_);
    }
    QWidget::focusInEvent(event);
}

void THelpPaintBox::focusOutEvent(QFocusEvent* event)
{
    form_->setFocusedLink(-1);
    QWidget::focusOutEvent(event);
}

bool THelpPaintBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Tab is caught here because QWidget::event would use it to move the focus before
        // keyPressEvent runs. Tab and Shift+Tab with Ctrl or Alt still go to the base.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == 0
            && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            form_->moveLinkFocus(key->key() == Qt::Key_Tab);
            return true;
        }
    }
    return QWidget::event(event);
}

// --- the window

TSyntaxHelpForm::TSyntaxHelpForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    installHelpAccessibility();
    setObjectName("SyntaxHelpForm");
    setWindowTitle(uiText(helptext::kCaption));
    setAccessibleName(uiText(helptext::kCaption));
    setMinimumWidth(kMinimumWidth);
    resize(kMinimumWidth + 100, 480);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setAccessibleName(uiText(helptext::kButtonPanel));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // Every button gets stretch 1 and minimum width 0, so the four share the row and still fit at
    // kMinimumWidth.
    const auto button = [&](const char* name, const char* caption, const char* hint) {
        auto* b = new QPushButton(uiText(caption), panel);
        b->setObjectName(name);
        b->setAccessibleName(plainCaption(caption));
        if (hint) {
            b->setToolTip(uiText(hint));
            b->setAccessibleDescription(uiText(hint));
        }
        b->setAutoDefault(false);
        b->setMinimumWidth(0);
        row->addWidget(b, 1);
        return b;
    };
    ContentsButton = button("ContentsButton", helptext::kContents, helptext::kContentsHint);
    BackButton = button("BackButton", helptext::kBack, helptext::kBackHint);
    PreviousButton = button("PreviousButton", helptext::kPrevious, nullptr);
    NextButton = button("NextButton", helptext::kNext, nullptr);
    // ShowTopic enables Back once a second topic enters the history.
    BackButton->setEnabled(false);
    connect(ContentsButton, &QPushButton::clicked, this, [this] { ContentsClick(); });
    connect(BackButton, &QPushButton::clicked, this, [this] { BackClick(); });
    connect(PreviousButton, &QPushButton::clicked, this, [this] { PreviousClick(); });
    connect(NextButton, &QPushButton::clicked, this, [this] { NextClick(); });
    outer->addWidget(panel);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName("ScrollBox1");
    ScrollBox->setAccessibleName(uiText(helptext::kScrollBox));
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->verticalScrollBar()->setSingleStep(kScrollStep);
    PaintBox = new THelpPaintBox(this);
    ScrollBox->setWidget(PaintBox);
    outer->addWidget(ScrollBox, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu1");
    PopupMenu->setAccessibleName(uiText(helptext::kPopupMenu));
    QAction* onTop = PopupMenu->addAction(uiText(helptext::kStayOnTop));
    onTop->setObjectName("StayOnTop");
    onTop->setCheckable(true);
    // Changing the window flags hides a visible window, so it is shown again and the toggle does
    // not make the window vanish.
    connect(onTop, &QAction::toggled, this, [this](bool on) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible)
            show();
    });

    setTabOrder(ContentsButton, BackButton);
    setTabOrder(BackButton, PreviousButton);
    setTabOrder(PreviousButton, NextButton);
    // The tab chain ends at the text area. Tab then walks its links, and after the last link
    // moveLinkFocus returns to ContentsButton.
    setTabOrder(NextButton, PaintBox);

    // The check mark is rendered at the window's pixel ratio. SetStyle passes the starting colours
    // and size before the first layout.
    Layout_.SetCheckMark(QIcon(":/icons/hook.svg").pixmap(QSize(kCheckMarkSize, kCheckMarkSize), devicePixelRatio()).toImage());
    Layout_.SetStyle(TextColour_, LinkColour_, FontSize_);

    // The form filters its own and each child's events, so keys and Alt work wherever the focus
    // is, and a viewport resize triggers relayout.
    installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(ContentsButton), static_cast<QWidget*>(BackButton),
                       static_cast<QWidget*>(PreviousButton), static_cast<QWidget*>(NextButton), static_cast<QWidget*>(ScrollBox),
                       ScrollBox->viewport(), static_cast<QWidget*>(ScrollBox->verticalScrollBar()), static_cast<QWidget*>(PaintBox)})
        w->installEventFilter(this);
    relayout();
}

// The text area calls back into the window when it loses the focus: it goes while the window is
// still whole.
TSyntaxHelpForm::~TSyntaxHelpForm()
{
    // Closing_ makes eventFilter ignore events. Deleting the scroll area, and the text area inside
    // it, now lets its focus-out callback run while Links_ and the other members still exist.
    Closing_ = true;
    delete ScrollBox;
}

void TSyntaxHelpForm::SetTopics(const TStringList& entries)
{
    Topics_.clear();
    Index_.clear();
    Topics_.reserve(entries.count());
    // Each entry is "name=text" and is split at the first '=', so "a=b=c" gives name "a" and text
    // "b=c". A line without '=' becomes a name with empty text.
    for (const std::string& line : entries) {
        const std::size_t eq = line.find('=');
        QString name = fromAnsi(std::string_view(line).substr(0, eq));
        QString text = eq == std::string::npos ? QString() : fromAnsi(std::string_view(line).substr(eq + 1));
        Topics_.emplace_back(std::move(name), std::move(text));
    }
    // The first entry of a name wins.
    for (int i = static_cast<int>(Topics_.size()) - 1; i >= 0; --i)
        Index_[upperName(Topics_[static_cast<std::size_t>(i)].first)] = i;
}

void TSyntaxHelpForm::ShowTopic(const QString& name)
{
    Text_.clear();
    FocusedLink_ = -1;
    ScrollBox->verticalScrollBar()->setValue(0);
    const QString key = upperName(name);
    const auto it = Index_.constFind(key);
    if (it != Index_.constEnd()) {
        QString value = Topics_[static_cast<std::size_t>(*it)].second;
        // A value wrapped in double quotes loses them. A lone '"' stays, because the size must be
        // at least 2.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        Text_ = value;
        // Back is enabled only if a topic was already in the history before this one.
        if (History_.contains(u'|'))
            BackButton->setEnabled(true);
        // The history is one string with a '|' before each key: after A and B it reads "|A|B".
        // CurrentTopic is the part after the last '|'.
        History_ += u'|' + key;
        // Once past kHistoryLimit characters, the text up to and including the first '|' is
        // dropped.
        if (History_.size() > kHistoryLimit)
            History_ = History_.mid(History_.indexOf(u'|') + 1);
    } else {
        // A name with no topic shows the not-found page and is not added to the history, so Back
        // and CurrentTopic still refer to the last topic found.
        Text_ = uiText(helptext::kNotFound);
    }
    relayout();
}

void TSyntaxHelpForm::SetColours(const QColor& text, const QColor& background, const QColor& link, int fontSize)
{
    TextColour_ = text;
    BackgroundColour_ = background;
    LinkColour_ = link;
    FontSize_ = fontSize;
    // The layout gets the text and link colours. The background colour is used only when
    // renderPage fills Page_.
    Layout_.SetStyle(text, link, fontSize);
    relayout();
}

// With no '|', lastIndexOf gives -1 and mid(0) returns the whole string, which is empty.
QString TSyntaxHelpForm::CurrentTopic() const { return History_.mid(History_.lastIndexOf(u'|') + 1); }

void TSyntaxHelpForm::ContentsClick() { ShowTopic(QStringLiteral("CONTENTS")); }

void TSyntaxHelpForm::BackClick()
{
    // Tracing "|A|B|C": the current C is dropped, B is popped leaving "|A", and ShowTopic(B)
    // appends it again, giving "|A|B". With just "|A", dropping A leaves no '|', so Back is
    // disabled.
    if (!History_.contains(u'|')) {
        BackButton->setEnabled(false);
        return;
    }
    History_.truncate(History_.lastIndexOf(u'|'));
    if (!History_.contains(u'|')) {
        BackButton->setEnabled(false);
        return;
    }
    const qsizetype last = History_.lastIndexOf(u'|');
    const QString name = History_.mid(last + 1);
    History_.truncate(last);
    const bool earlier = History_.contains(u'|');
    ShowTopic(name);
    // Set explicitly because ShowTopic only ever enables Back, and it appends nothing if the name
    // is no longer found.
    BackButton->setEnabled(earlier);
}

void TSyntaxHelpForm::PreviousClick() { stepTopic(-1); }
void TSyntaxHelpForm::NextClick() { stepTopic(+1); }

// The topic before or after the current one in the list, wrapping around; the first topic when the
// current one is not in the list. Only once a topic was shown.
void TSyntaxHelpForm::stepTopic(int direction)
{
    // Stepping needs a shown topic and a topic list.
    if (!History_.contains(u'|') || Topics_.empty())
        return;
    const QString current = CurrentTopic();
    const int count = static_cast<int>(Topics_.size());
    int target = 0;
    for (int i = 0; i < count; ++i)
        if (Topics_[static_cast<std::size_t>(i)].first == current) {
            // The entry is compared exactly with the names as listed. The step wraps around: with
            // 5 topics, index 0 and direction -1 gives (0 - 1 + 5) % 5 = 4.
            target = (i + direction + count) % count;
            break;
        }
    ShowTopic(Topics_[static_cast<std::size_t>(target)].first);
}

// The page is measured, then drawn once into an image the text area paints from; drawing registers
// the links.
void TSyntaxHelpForm::relayout()
{
    const QWidget* viewport = ScrollBox->viewport();
    const int width = viewport->width();
    // A measuring pass without a painter gives the text height. The area is made the larger of
    // height + 20 and the viewport height: 300 and 400 give 400, so the background fills the view.
    const int height = Layout_.Layout(Text_, width, nullptr);
    PaintBox->resize(width, std::max(height + kBottomMargin, viewport->height()));
    // The page is rendered right away, so Links_ match the new layout before the next mouse or key
    // event.
    renderPage();
    PaintBox->update();
}

void TSyntaxHelpForm::renderPage()
{
    const qreal ratio = PaintBox->devicePixelRatioF();
    const QSize size = PaintBox->size();
    // Size in device pixels: 397x500 at ratio 1.5 gives qRound(595.5) = 596 by 750.
    Page_ = QImage(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)), QImage::Format_RGB32);
    Page_.setDevicePixelRatio(ratio);
    Page_.fill(BackgroundColour_);
    {
        // The painter is scoped so it has finished with Page_ before the links are copied and the
        // image is painted.
        QPainter p(&Page_);
        p.setRenderHint(QPainter::TextAntialiasing);
        Layout_.Layout(Text_, size.width(), &p);
    }
    Links_ = Layout_.Links();
    Faults_ = Layout_.Faults();
    // A focused index beyond the new number of links is cleared.
    if (FocusedLink_ >= static_cast<int>(Links_.size()))
        FocusedLink_ = -1;
    PageValid_ = true;
    // The text area's accessible description is kept in step with the shown topic.
    PaintBox->setAccessibleDescription(THelpLayout::PlainText(Text_));
}

void TSyntaxHelpForm::setFocusedLink(int index)
{
    if (index == FocusedLink_)
        return;
    FocusedLink_ = index;
    PaintBox->update();
}

void TSyntaxHelpForm::followLink(int index)
{
    if (index < 0 || index >= static_cast<int>(Links_.size()))
        return;
    const QString target = Links_[static_cast<std::size_t>(index)].target;
    ShowTopic(target);
}

void TSyntaxHelpForm::moveLinkFocus(bool forward)
{
    const int count = static_cast<int>(Links_.size());
    // From -1, forward gives link 0. Beyond the last link the focus goes to ContentsButton, and
    // before the first link to NextButton, so Tab cycles through the whole window.
    const int next = forward ? FocusedLink_ + 1 : FocusedLink_ - 1;
    if (next >= count || next < 0) {
        setFocusedLink(-1);
        (forward ? ContentsButton : NextButton)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
    setFocusedLink(next);
    scrollLinkIntoView(next);
}

void TSyntaxHelpForm::scrollLinkIntoView(int index)
{
    if (index < 0 || index >= static_cast<int>(Links_.size()))
        return;
    const QRect r = Links_[static_cast<std::size_t>(index)].rect;
    // The margin of half the link height plus 2 pixels brings the whole link into view, not just
    // its centre.
    ScrollBox->ensureVisible(r.center().x(), r.center().y(), 0, r.height() / 2 + 2);
}

int TSyntaxHelpForm::linkAt(const QPoint& pos) const
{
    // The first link whose rectangle contains the point wins; -1 means none.
    for (std::size_t i = 0; i < Links_.size(); ++i)
        if (Links_[i].rect.contains(pos))
            return static_cast<int>(i);
    return -1;
}

void TSyntaxHelpForm::scrollBy(int delta)
{
    QScrollBar* bar = ScrollBox->verticalScrollBar();
    // Clamped to the scroll bar's range, so Page Up at the top stays at 0.
    bar->setValue(std::clamp(bar->value() + delta, 0, bar->maximum()));
}

bool TSyntaxHelpForm::handleKey(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is ignored, so keypad Enter and the keypad arrows act like the main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Alt) {
        // Alt pressed alone is remembered: if it is released with no other key in between,
        // eventFilter brings the main window forward.
        AltAlone_ = true;
        return false;
    }
    AltAlone_ = false;
    // Any Alt combination except Alt+Space, which is left to the window system, goes to the main
    // window instead of the buttons' mnemonics.
    if (mods & Qt::AltModifier) {
        if (key == Qt::Key_Space)
            return false;
        if (onBringMainForward)
            onBringMainForward();
        return true;
    }
    if (mods & (Qt::ControlModifier | Qt::MetaModifier)) {
        // The hint of "&Zurück" names Strg+Z.
        if (key == Qt::Key_Z && (mods & ~Qt::ControlModifier) == 0) {
            if (BackButton->isEnabled())
                BackClick();
            return true;
        }
        return false;
    }
    // Plain letters act as the buttons' mnemonic letters without Alt: I Inhalt, Z Zurück, V
    // Voriges, N Nächstes.
    switch (key) {
    case Qt::Key_I:
    case Qt::Key_F1:
        ContentsClick();
        return true;
    case Qt::Key_Z:
        if (BackButton->isEnabled())
            BackClick();
        return true;
    case Qt::Key_V:
        PreviousClick();
        return true;
    case Qt::Key_N:
        NextClick();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no focused link, Space and Enter pass on to the focused widget, such as a button.
        if (FocusedLink_ < 0)
            return false;
        followLink(FocusedLink_);
        return true;
    case Qt::Key_Up:
        scrollBy(-kScrollStep);
        return true;
    case Qt::Key_Down:
        scrollBy(kScrollStep);
        return true;
    case Qt::Key_PageUp:
        scrollBy(-ScrollBox->viewport()->height());
        return true;
    case Qt::Key_PageDown:
        scrollBy(ScrollBox->viewport()->height());
        return true;
    default:
        return false;
    }
}

bool TSyntaxHelpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (Closing_)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Alt with a key belongs to the main window, not to the buttons' mnemonics.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver Alt with a key as a KeyPress instead of firing a
        // mnemonic, and handleKey then hands it to the main window.
        if ((key->modifiers() & Qt::AltModifier) && key->key() != Qt::Key_Space && key->key() != Qt::Key_Alt) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (handleKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && AltAlone_) {
            AltAlone_ = false;
            if (onBringMainForward)
                onBringMainForward();
            return true;
        }
        break;
    case QEvent::Resize:
        // Only viewport resizes matter: a new width changes the line breaks and so the height.
        if (watched == ScrollBox->viewport())
            relayout();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The menu holds only the stay-on-top toggle and opens wherever the window is right-clicked.
void TSyntaxHelpForm::contextMenuEvent(QContextMenuEvent* event) { PopupMenu->popup(event->globalPos()); }
