// The print dialog: range, font, options, margins and columns on three pages, each with a live
// miniature of the page drawn by the print layout itself.
#pragma once

#include <QDialog>
#include <QTimer>

#include "GlobalOptionsUnit.h"
#include "PrintLayout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The miniature: the sheet with its shadow and, scaled into it, the page as it prints.
class TPrintPreview : public QWidget {
public:
    TPrintPreview(const TLocalOptions& settings, const TPageMetrics& metrics, const TPrintSource& sample,
                  QWidget* parent);
    QSize sizeHint() const override { return {200, 260}; }
    // The sheet inside the box, as the last paint placed it.
    QRect PageRect() const;
    double LastPaintMs = 0; // how long the last paint took

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TLocalOptions& settings_;
    const TPageMetrics& metrics_;
    const TPrintSource& sample_;
};

class TPrintCodeDialog : public QDialog {
public:
    enum class TRange { Document, Selection, Lines };

    // The sample is the 250 lines the miniature cycles through; the selection is given in file lines
    // from 1 (first <= last) or 0 without one.
    TPrintCodeDialog(TLocalOptions& settings, const TPageMetrics& metrics, const QString& printerName,
                     const TPrintSource& sample, int lineCount, int selectionFirst, int selectionLast,
                     QWidget* parent = nullptr);

    // Shows the dialog modally; true on OK, with the settings copied back.
    bool Show();
    TRange Range() const;
    QString LineList() const;
    const TLocalOptions& Scratch() const { return scratch_; }

    QTabWidget* Pages;
    QComboBox* FontName;
    QSpinBox* FontSize;
    QRadioButton *WholeDocument, *Selection, *Lines;
    QLineEdit* LineField;
    QCheckBox *Headline, *PageNumbers, *LineNumbers, *SyntaxHilite, *SyntaxColors, *LineBreak;
    QSpinBox *TopBorder, *BottomBorder, *LeftBorder, *RightBorder, *HeadlineBorder, *BottomlineBorder;
    QSpinBox *Columns, *ColumnSpace;
    QCheckBox* ColumnLine;
    TPrintPreview* Previews[3];
    QTimer PreviewTimer; // 500 ms after the last change the visible miniature is redrawn

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFonts();
    void limitMargins();
    void changed();
    void updateVisibility();
    void accepted();

    TLocalOptions& settings_;
    TLocalOptions scratch_;
    TPageMetrics metrics_;
    TPrintSource sample_;
    bool isAssembler_;
};
