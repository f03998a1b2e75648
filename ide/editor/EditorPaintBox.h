// The self-drawn text area of the editor (PaintBox1): an off-screen bitmap of its size into which
// rows are painted in the text style of each character's colour class, the marker column, the
// selection and the vertical divider; the caret drawn on top, blinking. Input goes to the window.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LineRenderer.h"

class QPainter;
class TCodeEditForm;
class TEditDataEntry;

class TEditorPaintBox : public QWidget {
public:
    explicit TEditorPaintBox(TCodeEditForm* form);
    TCodeEditForm* Form() const { return form_; }
    // The window is going: no more questions to it.
    void Detach() { form_ = nullptr; }

    // --- painting into the bitmap
    void PaintRow(int row);
    void PaintColumns(int col);
    void PaintAllRows();
    // Copies rows of the bitmap to the screen.
    void BlitRow(int row);
    void BlitAll();
    // Paints every row and shows the bitmap.
    void RepaintAll()
    {
        PaintAllRows();
        BlitAll();
    }
    void ClearClassCache() { classCache_.clear(); }
    // Scrolls the bitmap by whole rows or columns (right of the marker column) and paints what
    // becomes visible.
    void ScrollRows(int delta);
    void ScrollColumns(int delta);
    const QImage& ViewBitmap() const { return bitmap_; }
    int VisibleRows() const;
    int VisibleColumns() const;

    // --- the caret
    void SetCaretShape(int width, int height);
    void SetCaretPosition(int x, int y, bool visible);
    QRect CaretRect() const;

    // The class string of a line and its fill class (the class of the area right of the text).
    void ClassString(const TEditDataEntry& entry, int line, std::string& classes, uint8_t& fill) const;
    // What the rows are painted with now: the window's settings and the current file's view.
    TRenderContext Context() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void paintRow(QPainter& painter, const TRenderContext& context, int row);
    const std::string& cachedClasses(const TRenderContext& context, const TEditDataEntry& entry, int row, uint8_t& fill);

    TCodeEditForm* form_;
    QImage bitmap_;
    struct TCachedRow {
        bool valid = false;
        std::string classes;
        uint8_t fill = 0;
    };
    std::vector<TCachedRow> classCache_;
    QTimer blink_;
    bool caretOn_ = true;
    bool altAlone_ = false; // Alt is down and no other key came since
    TLineRenderer renderer_;
    bool caretVisible_ = false;
    QRect caret_;
};
