// The list of fitting symbols.
#include "SymbolCompletionForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "EditorTexts.h"
#include "UiText.h"

// A fixed-size, borderless modal dialog that holds only the list, which fills it without margins.
// Double-clicking an item confirms it, as Enter does.
TSymbolCompletionForm::TSymbolCompletionForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("TSymbolCompletionForm");
    setAccessibleName(uiText(edtext::kCompletionWindow));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    ListBox1 = new QListWidget;
    ListBox1->setObjectName("ListBox1");
    ListBox1->setAccessibleName(uiText(edtext::kCompletionList));
    ListBox1->setToolTip(uiText(edtext::kCompletionHint));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { confirm(); });
}

int TSymbolCompletionForm::ShowCompletion(int x, int y, const QStringList& items)
{
    ListBox1->clear();
    ListBox1->addItems(items);
    if (!items.isEmpty())
        ListBox1->setCurrentRow(0);
    // The screen under the point, or else the primary screen. The window is only pulled left or
    // up: on a 1920 pixel wide screen, x 1800 with width 209 becomes 1711.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        if (x + width() > area.x() + area.width())
            x = area.x() + area.width() - width();
        if (y + height() > area.y() + area.height())
            y = area.y() + area.height() - height();
    }
    move(x, y);
    // Reset before exec(), which blocks until confirm() or Escape closes the dialog.
    chosen_ = -1;
    ListBox1->setFocus();
    exec();
    return chosen_;
}

// The list passes Enter on (it has nothing to edit); Escape reaches the dialog, which cancels.
void TSymbolCompletionForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSymbolCompletionForm::confirm()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    // A current item that is not selected counts as no choice and closes the dialog as cancelled.
    if (!item || !item->isSelected()) {
        reject();
        return;
    }
    chosen_ = ListBox1->row(item);
    accept();
}
