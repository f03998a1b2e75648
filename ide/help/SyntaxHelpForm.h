// The syntax help window: a small hypertext viewer for the assembler reference. Topics come from the
// engine as "NAME=text" entries in the help markup (HelpLayout.h); the window lays them out on a
// paint box in a vertical scroll box and keeps a back history.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "HelpLayout.h"
#include "StringList.h"

class QMenu;
class QPushButton;
class QScrollArea;
class TSyntaxHelpForm;

// The text area: draws the laid-out topic and moves the link focus.
class THelpPaintBox : public QWidget {
public:
    explicit THelpPaintBox(TSyntaxHelpForm* form);

    // The plain text of the shown topic (for assistive tools).
    QString PlainText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    TSyntaxHelpForm* form_;
};

class TSyntaxHelpForm : public QWidget {
public:
    explicit TSyntaxHelpForm(QWidget* parent = nullptr);
    ~TSyntaxHelpForm() override;

    // "NAME=text" entries (Windows-1252) as the engine gives them; lookup is by upper-cased name.
    void SetTopics(const TStringList& entries);
    void ShowTopic(const QString& name);
    void SetColours(const QColor& text, const QColor& background, const QColor& link, int fontSize);

    // The last entry of the history (a name that was not found leaves it as it was).
    QString CurrentTopic() const;
    const QString& History() const { return History_; }
    const std::vector<TAnchor>& Links() const { return Links_; }
    int FocusedLink() const { return FocusedLink_; }
    // Faults of the shown topic's markup (data checks only).
    const std::vector<THelpFault>& Faults() const { return Faults_; }

    // Brings the main window forward (Alt alone or Alt with a key other than Space).
    std::function<void()> onBringMainForward;

    // The buttons' actions ("&Inhalt", "&Zurück", "&Voriges", "&Nächstes").
    void ContentsClick();
    void BackClick();
    void PreviousClick();
    void NextClick();

    QPushButton* ContentsButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* PreviousButton = nullptr;
    QPushButton* NextButton = nullptr;
    QScrollArea* ScrollBox = nullptr;
    THelpPaintBox* PaintBox = nullptr;
    QMenu* PopupMenu = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class THelpPaintBox;

    bool handleKey(QKeyEvent* event);
    void scrollBy(int delta);
    void stepTopic(int direction);
    void relayout();
    void renderPage();
    void setFocusedLink(int index);
    void followLink(int index);
    void moveLinkFocus(bool forward);
    void scrollLinkIntoView(int index);
    int linkAt(const QPoint& pos) const;

    std::vector<std::pair<QString, QString>> Topics_; // name as given, text
    QHash<QString, int> Index_;                       // upper-cased name -> first entry
    QString Text_;
    QString History_;
    std::vector<TAnchor> Links_;
    std::vector<THelpFault> Faults_;
    int FocusedLink_ = -1;
    QColor TextColour_ = Qt::black;
    QColor BackgroundColour_ = QColor(255, 255, 215);
    QColor LinkColour_ = Qt::blue;
    int FontSize_ = 10;
    THelpLayout Layout_;
    QImage Page_;
    bool PageValid_ = false;
    bool AltAlone_ = false;
    bool Closing_ = false;
};
