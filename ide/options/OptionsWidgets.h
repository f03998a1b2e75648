// The controls of the options dialog of their own making: the colour grid, a push button that also
// answers the right mouse button, and the white preview boxes.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QPainter;

// The 16 colours of the grid: 4 rows of 4, left click picks the text colour, right click the
// background colour. The marks show the element's two colours when they are in the grid.
class TColorGrid : public QWidget {
public:
    explicit TColorGrid(QWidget* parent = nullptr);
    static constexpr int kCells = 16;
    static constexpr int kCellSize = 22;
    static QColor CellColor(int index);
    static int IndexOf(const QColor& colour); // -1 when not in the grid
    QRect CellRect(int index) const;

    void SetMarks(const QColor& text, const QColor& background);
    void SetBackgroundAllowed(bool allowed);
    bool BackgroundAllowed() const { return backgroundAllowed_; }
    int TextIndex() const { return textIndex_; }
    int BackgroundIndex() const { return backgroundIndex_; }

    std::function<void(const QColor&)> onTextColor;
    std::function<void(const QColor&)> onBackgroundColor;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int textIndex_ = -1;
    int backgroundIndex_ = -1;
    bool backgroundAllowed_ = true;
};

// A push button that also answers the right mouse button.
class TTwoButtonPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    std::function<void()> onRightClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool rightDown_ = false;
};

// A white paint box drawn by a function; counts its paints (the tests watch it redraw).
class TPreviewBox : public QWidget {
public:
    explicit TPreviewBox(std::function<void(QPainter&, const QRect&)> draw, QWidget* parent = nullptr);
    int PaintCount() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&, const QRect&)> draw_;
    int paints_ = 0;
};
