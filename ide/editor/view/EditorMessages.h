// The message list below the editor's text: a view of the last run's messages, each drawn in the
// colours of its kind; and the coloured hints of the text and the list.
#pragma once

#include <QListView>
#include <QString>

#include "MessageModel.h"

class TLocalOptions;

class QPoint;
class QWidget;

// The colours of hints over the text and the message list: notes and symbols on green, errors on red.
inline constexpr unsigned kHintGreen = 0xC8FFC8; // RGB(200,255,200)
inline constexpr unsigned kHintRed = 0xFFC8C8;   // RGB(255,200,200)
inline constexpr unsigned kHintStandard = 0;      // the desktop's hint colours
// Shows a hint (CR breaks lines) on the given background for as long as the pointer stays within
// the widget; an empty text hides any hint.
void ShowColouredHint(const QPoint& globalPos, const QString& text, unsigned rgb, QWidget* widget);

class TMessageList : public QListView {
public:
    static constexpr int kItemHeight = 13;

    TMessageList(const TLocalOptions& settings, TMessageModel& model, QWidget* parent = nullptr);

    TMessageModel& Model() const { return model_; }
    int count() const { return model_.Count(); }
    char Kind(int row) const { return model_.Item(row).kind; }
    int Line(int row) const { return model_.Item(row).line; }
    QString File(int row) const { return model_.Item(row).file; }
    QString Text(int row) const { return model_.Item(row).text; }
    // The selected row, -1 for none; selecting a row makes it current and scrolls it into view.
    int SelectedRow() const;
    void SelectRow(int row);
    // The kind letter and text of the item at y (in the list's coordinates); empty when none.
    QString HintAt(int y) const;

    const TLocalOptions& Settings() const { return settings_; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    const TLocalOptions& settings_;
    TMessageModel& model_;
};
