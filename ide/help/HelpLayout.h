// Lays out one syntax-help topic written in the help markup: fonts, colours, paragraphs, hanging
// indents, the check mark, links and tables. The same pass measures (no painter) or draws onto any
// QPainter; the window keeps no layout state of its own.
//
// Markup: "\\" separates paragraphs; "\" plus one character is a command:
//   \B \b bold, \I \i italic, \U \u underline, \H \h size +2/-2, \L \l monospaced font,
//   \Y \y symbol characters, \. window text colour, \0..\9 \< \> fixed colours, \/ a backslash,
//   \S \s \d hanging indent (set, clear, go to), \c check mark, \Aname|text\a link,
//   \Tccrr cell\, cell\, ...\t table with \- grid, \= frame, \C centred cell.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

// One piece of link text: the topic it leads to and where it was drawn.
struct TAnchor {
    QString target;
    QRect rect;
};

// A markup fault found while laying out; the window ignores them, the data checks list them.
struct THelpFault {
    int position; // character index in the topic text (in the table's text for faults in cells)
    QString message;
};

class THelpLayout {
public:
    THelpLayout();
    ~THelpLayout();
    THelpLayout(const THelpLayout&) = delete;
    THelpLayout& operator=(const THelpLayout&) = delete;

    // Text colour of the window, link colour and the base font size in points.
    void SetStyle(const QColor& text, const QColor& link, int fontSize);
    // The check mark: its dark pixels are painted in the current text colour.
    void SetCheckMark(const QImage& picture);

    // Lays the topic out on a page of the given width (margins included) and returns the height of
    // the text from the page's top (5 pixels margin above, none below). With a painter the text is
    // drawn (the page's background is the caller's) and the links are registered.
    int Layout(const QString& markup, int width, QPainter* painter);

    const std::vector<TAnchor>& Links() const { return links_; }
    const std::vector<THelpFault>& Faults() const { return faults_; }

    // The text a reader sees, without markup: paragraphs on lines of their own, table cells
    // separated by tabs, rows by line breaks.
    static QString PlainText(const QString& markup);
    // The character shown for a character of a symbol run (\Y ... \y).
    static QChar SymbolChar(QChar c);

    // A window narrower than this starts hanging-indent text on lines of its own.
    static constexpr int kNarrowWidth = 390;

    struct TImpl; // the layout state, shared with the line builder of the .cpp

private:
    std::unique_ptr<TImpl> d_;
    std::vector<TAnchor> links_;
    std::vector<THelpFault> faults_;
};
