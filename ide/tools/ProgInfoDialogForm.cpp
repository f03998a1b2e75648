// The about box.
#include "ProgInfoDialogForm.h"

#include <QDesktopServices>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "OrbilVersion.h"
#include "ParserExports.h"
#include "QtAnsi.h"
#include "UiText.h"
#include "BaseTexts.h"
#include "ToolTexts.h"

namespace {

// Any code unit at or below the space counts as blank, so tabs, CR and LF before an item are
// skipped too.
bool isBlank(QChar c) { return c.unicode() <= u' '; }

// The target and the shown text are HTML-escaped, so an "&", "<" or quote in them cannot break the
// anchor markup. External links are not opened by the label itself. A click arrives as
// linkActivated and goes through the dialog's openLink, where a failure can be reported. The
// tooltip shows the full target, and the accessible description shows the visible text.
QLabel* linkLabel(QWidget* parent, const char* name, const QString& target, const QString& shown,
                  const char* accessibleName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(false);
    label->setAccessibleName(uiText(accessibleName));
    label->setAccessibleDescription(shown);
    label->setToolTip(target);
    return label;
}

} // namespace

// Leading blanks are skipped only to find an opening quote; pos moves on only when a quote is
// found, so an unquoted item keeps its leading blanks ("a, b" gives "a" and " b"). Trace of
// x,"b,c"d,"e""f": "x", then "b,cd" (the text after the closing quote is appended), then e"f.
// Empty text gives an empty list. "a,,b" gives an empty middle item. A trailing comma adds no
// empty item. An unclosed quote runs to the end of the text.
QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        QString item;
        qsizetype start = pos;
        while (start < n && isBlank(text[start]))
            ++start;
        if (start < n && text[start] == '"') {
            pos = start + 1;
            while (pos < n) {
                if (text[pos] == '"') {
                    if (pos + 1 < n && text[pos + 1] == '"') {
                        item += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                item += text[pos++];
            }
        }
        // Unquoted text, and whatever follows a closing quote, runs to the next comma.
        while (pos < n && text[pos] != ',')
            item += text[pos++];
        items << item;
        if (pos < n)
            ++pos; // the comma
    }
    return items;
}

// The module list stays empty here; showEvent fills it each time the dialog is opened.
TProgInfoDialog::TProgInfoDialog(THostApplication* host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName("ProgInfoDialog");
    setModal(true);
    setWindowTitle(uiText(tooltext::kAboutCaption));
    setAccessibleName(uiText(tooltext::kAboutCaption));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(":/icons/helpinfo.svg").pixmap(48, 48));
    icon->setAccessibleName(uiText(basetext::kInfoIcon));
    // The title is not translated. With major 2 and minor 5 it ends in "v2.5".
    TitleLabel = new QLabel(uiText(tooltext::kAboutTitle).arg(ORBIL_VERSION_MAJOR).arg(ORBIL_VERSION_MINOR), this);
    TitleLabel->setObjectName("TitleLabel");
    QFont titleFont(QStringLiteral("Arial"), 20, QFont::Bold);
    titleFont.setItalic(true);
    TitleLabel->setFont(titleFont);
    SubtitleLabel = new QLabel(uiText(tooltext::kAboutSubtitle), this);
    SubtitleLabel->setObjectName("SubtitleLabel");
    SubtitleLabel->setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette green = SubtitleLabel->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    SubtitleLabel->setPalette(green);
    RightsLabel = new QLabel(uiText(tooltext::kAboutRights), this);
    RightsLabel->setObjectName("RightsLabel");
    // Plain text keeps the texts from being read as markup. Each label's accessible name is its
    // shown text.
    for (QLabel* label : {TitleLabel, SubtitleLabel, RightsLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleName(label->text());
    }

    const QString web = uiText(tooltext::kMakerWebPage);
    const QString mail = uiText(tooltext::kMakerMail);
    WebLink = linkLabel(this, "WebLink", web, web, tooltext::kAboutWebName);
    // The link shows only the URL path, which is the address without the "mailto:" scheme, while
    // the target keeps the scheme so the mail program is chosen.
    MailLink = linkLabel(this, "MailLink", mail, QUrl(mail).path(), tooltext::kAboutMailName);
    for (QLabel* link : {WebLink, MailLink})
        connect(link, &QLabel::linkActivated, this, [this](const QString& target) { LinkClick(QUrl(target)); });

    auto* modulesLabel = new QLabel(uiText(tooltext::kAboutModules), this);
    ModuleList = new QListWidget(this);
    ModuleList->setObjectName("ModuleList");
    // The accessible name drops the label's mnemonic "&" and its trailing colon.
    ModuleList->setAccessibleName(uiText(tooltext::kAboutModules).remove('&').remove(':'));
    ModuleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ModuleList->setSelectionMode(QAbstractItemView::NoSelection);
    modulesLabel->setBuddy(ModuleList);

    CloseButton = new QPushButton(uiText(tooltext::kClose), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(TitleLabel), static_cast<QWidget*>(SubtitleLabel),
                       static_cast<QWidget*>(RightsLabel), static_cast<QWidget*>(WebLink),
                       static_cast<QWidget*>(MailLink)})
        texts->addWidget(w);
    head->addLayout(texts, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(modulesLabel);
    layout->addWidget(ModuleList, 1);
    layout->addLayout(buttonRow);
    resize(460, 360);

    // openLink is assigned last, as the default; tests may replace it after construction.
    openLink = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

// The information text comes as ANSI bytes. It is converted with fromAnsi and split as comma text,
// giving one row per item. The list is cleared first so that repeated showings do not add rows
// twice.
void TProgInfoDialog::FillModules()
{
    std::string text;
    PARSER_GETINFORMATIONTEXT(text, host_);
    ModuleList->clear();
    ModuleList->addItems(SplitCommaText(fromAnsi(text)));
}

// When openLink returns true nothing is shown. Otherwise an error box fills kLinkFailed's %1 with
// the fixed no-handler text.
void TProgInfoDialog::LinkClick(const QUrl& url)
{
    if (openLink(url))
        return;
    // The desktop does not say why it could not open a link; this is what failed.
    ShowInfo(uiText(tooltext::kLinkFailedCaption), uiText(tooltext::kLinkFailed).arg(uiText(tooltext::kNoLinkHandler)),
             TInfoDialog::Error);
}

// Spontaneous show events come from the window system. Filling only on the program's own show
// re-reads the engine once per opening.
void TProgInfoDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) // not when the desktop merely restores the window
        FillModules();
    QDialog::showEvent(event);
}
