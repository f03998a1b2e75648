// The list of fitting symbols for Ctrl+Space: a borderless modal window at the caret.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

class TSymbolCompletionForm : public QDialog {
public:
    static constexpr int kClientWidth = 209;
    static constexpr int kClientHeight = 68;

    explicit TSymbolCompletionForm(QWidget* parent = nullptr);

    // Shows the items with the first selected, its top left corner at the screen point (x, y),
    // moved left and up as far as needed to stay on the screen. Enter or a double click takes the
    // selected item, Escape cancels. The chosen index, -1 when cancelled or nothing is selected.
    int ShowCompletion(int x, int y, const QStringList& items);

    QListWidget* ListBox1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void confirm();
    int chosen_ = -1;
};
