// The text style of every colour class of the editor: font, text colour and background, each in a
// normal and a selected variant. A style index byte selects the entry (low 7 bits) and the variant
// (bit 7).
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <cstdint>
#include <vector>

// A colour of the settings file (0x00BBGGRR); a negative value (a system colour) is black.
inline QColor colorFromSetting(int value)
{
    return value < 0 ? QColor(Qt::black) : QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The font families the system offers with one width for every character (the editor's, the
// print's and the options dialog's choice).
QStringList fixedPitchFamilies();

struct TEditFontListEntry {
    QFont Font;
    QColor FontColor = Qt::black;
    QFont SelFont;
    QColor SelFontColor = Qt::white;
    QColor Brush = Qt::white;
    QColor SelBrush = Qt::blue;

    TEditFontListEntry(const QString& fontName = QStringLiteral("Courier New"), int fontSize = 12);
};

// Style bits of an element (settings and dialogs): 1 bold, 2 italic, 4 underline, 8 strike-out.
namespace fontstyle {
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 4;
constexpr int kStrikeOut = 8;
} // namespace fontstyle

class TEditFontList {
public:
    int Count() const { return static_cast<int>(Entries.size()); }
    void SetFontName(const QString& name);
    void SetFontSize(int size);
    void SetSelectionColors(const QColor& text, const QColor& background);
    // The font of a style index, with its text colour.
    const QFont& FontOf(uint8_t styleIndex) const;
    const QColor& FontColorOf(uint8_t styleIndex) const;
    const QColor& BrushOf(uint8_t styleIndex) const;
    void AddEntry(int style, const QColor& text, const QColor& selText, const QColor& background,
                  const QColor& selBackground);
    // Adds entries until the index exists.
    void SetEntry(int index, int style, const QColor& text, const QColor& selText, const QColor& background,
                  const QColor& selBackground);
    void Assign(const TEditFontList& other);

    std::vector<TEditFontListEntry> Entries;
    QString FontName = QStringLiteral("Courier New");
    int FontSize = 12;

private:
    const TEditFontListEntry& entryOf(uint8_t styleIndex) const;
    static void applyStyle(QFont& font, int style);
    static void setStyle(TEditFontListEntry& entry, int style, const QColor& text, const QColor& selText,
                         const QColor& background, const QColor& selBackground);
};
