// Windows-1252 text for Qt widgets (included only by window code).
#pragma once

#include <QString>
#include <string_view>

#include "Ansi.h"

inline QString fromAnsi(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text)
        out.append(QChar(static_cast<char16_t>(ansi::toUnicode(c))));
    return out;
}

// Windows-1252 bytes of a text; characters the code page lacks become "?".
inline std::string toAnsi(const QString& text) { return ansi::fromUtf8(text.toUtf8().toStdString()); }

// A text of the program's text tables (UTF-8 source) for a widget.
inline QString utf8(const char* text) { return QString::fromUtf8(text); }
