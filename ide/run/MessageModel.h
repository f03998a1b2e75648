// The messages of the last assembly run as the message list shows them: errors first, then
// warnings, then the rest, each in the engine's order, with the line each one names. The lines
// follow the edits of their file; the texts keep the line number they were made with.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "RunMessage.h"

// The text an item shows for a result record; numberText is the engine's text for its number.
QString MessageDisplayText(const TResultRecord& record, const QString& numberText);

class TMessageModel : public QAbstractListModel {
public:
    // Roles beside Qt::DisplayRole (the item's text).
    enum TRole { KindRole = Qt::UserRole, LineRole, FileRole };

    struct TItem {
        char kind;  // 'E' error, 'W' warning, 'C' anything else (ECHO texts, hints)
        int line;   // 1-based, 0 for none
        QString file;
        QString text;
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the items with a run's messages.
    void SetRun(const std::vector<TRunMessage>& messages);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    const TItem& Item(int row) const { return items_[static_cast<std::size_t>(row)]; }
    // A deleted line (0-based) of a file takes its messages along and moves the later ones up; an
    // inserted line moves the later ones down.
    void LineDeleted(const QString& file, int line);
    void LineInserted(const QString& file, int line);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<TItem> items_;
};
