// Text styles of the editor.
#include "EditFontList.h"

#include <QFontDatabase>

// Both variants start with the same family and size; the style bits and colours come later from
// setStyle.
TEditFontListEntry::TEditFontListEntry(const QString& fontName, int fontSize)
    : Font(fontName, fontSize), SelFont(fontName, fontSize)
{
}

void TEditFontList::SetFontName(const QString& name)
{
    FontName = name;
    for (TEditFontListEntry& e : Entries) {
        e.Font.setFamily(name);
        e.SelFont.setFamily(name);
    }
}

// FontSize keeps the value as given, but the fonts get at least 1 point, since QFont takes only a
// positive point size.
void TEditFontList::SetFontSize(int size)
{
    FontSize = size;
    for (TEditFontListEntry& e : Entries) {
        e.Font.setPointSize(size > 0 ? size : 1);
        e.SelFont.setPointSize(size > 0 ? size : 1);
    }
}

// Only the selected variant's colours change; each entry's own text and background colours stay.
void TEditFontList::SetSelectionColors(const QColor& text, const QColor& background)
{
    for (TEditFontListEntry& e : Entries) {
        e.SelFontColor = text;
        e.SelBrush = background;
    }
}

const TEditFontListEntry& TEditFontList::entryOf(uint8_t styleIndex) const
{
    // Static, so the returned reference stays valid for an empty list.
    static const TEditFontListEntry kNone;
    // The low 7 bits pick the entry: 0x85 is entry 5, and an index past the end falls back to
    // entry 0.
    const std::size_t index = styleIndex & 0x7F;
    if (Entries.empty())
        return kNone;
    return index < Entries.size() ? Entries[index] : Entries[0];
}

const QFont& TEditFontList::FontOf(uint8_t styleIndex) const
{
    const TEditFontListEntry& e = entryOf(styleIndex);
    // Bit 7 picks the selected variant: 0x85 gives entry 5's SelFont, 0x05 its Font.
    return styleIndex & 0x80 ? e.SelFont : e.Font;
}

const QColor& TEditFontList::FontColorOf(uint8_t styleIndex) const
{
    const TEditFontListEntry& e = entryOf(styleIndex);
    return styleIndex & 0x80 ? e.SelFontColor : e.FontColor;
}

const QColor& TEditFontList::BrushOf(uint8_t styleIndex) const
{
    const TEditFontListEntry& e = entryOf(styleIndex);
    return styleIndex & 0x80 ? e.SelBrush : e.Brush;
}

void TEditFontList::applyStyle(QFont& font, int style)
{
    font.setBold(style & fontstyle::kBold);
    font.setItalic(style & fontstyle::kItalic);
    font.setUnderline(style & fontstyle::kUnderline);
    font.setStrikeOut(style & fontstyle::kStrikeOut);
}

void TEditFontList::AddEntry(int style, const QColor& text, const QColor& selText, const QColor& background,
                             const QColor& selBackground)
{
    // A new entry takes the list's current family and size, at least 1 point.
    Entries.emplace_back(FontName, FontSize > 0 ? FontSize : 1);
    setStyle(Entries.back(), style, text, selText, background, selBackground);
}

void TEditFontList::SetEntry(int index, int style, const QColor& text, const QColor& selText,
                             const QColor& background, const QColor& selBackground)
{
    // A negative index is ignored.
    if (index < 0)
        return;
    // Fills the gap with entries in the default colours (black on white, white on blue when
    // selected): SetEntry(3) on a list of two adds entries 2 and 3, then styles entry 3.
    while (Count() <= index)
        AddEntry(0, Qt::black, Qt::white, Qt::white, Qt::blue);
    setStyle(Entries[static_cast<std::size_t>(index)], style, text, selText, background, selBackground);
}

void TEditFontList::setStyle(TEditFontListEntry& e, int style, const QColor& text, const QColor& selText,
                             const QColor& background, const QColor& selBackground)
{
    // The style bits go to both variants, so a bold keyword stays bold when selected.
    applyStyle(e.Font, style);
    applyStyle(e.SelFont, style);
    e.FontColor = text;
    e.SelFontColor = selText;
    e.Brush = background;
    e.SelBrush = selBackground;
}

void TEditFontList::Assign(const TEditFontList& other)
{
    FontName = other.FontName;
    FontSize = other.FontSize;
    // Copies the entries by value; the two lists change independently afterwards.
    Entries = other.Entries;
}

QStringList fixedPitchFamilies()
{
    QStringList families;
    // Families Qt reports as private are left out; they are not meant for the user's choice.
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
            families << family;
    return families;
}
