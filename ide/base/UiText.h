// The texts of the program's text tables in the language of the user interface. The tables hold the
// German texts, marked for the translation tools under one context; a loaded translation gives the
// English ones, and without one the German text is shown as it stands.
#pragma once

#include <QCoreApplication>
#include <QString>

inline constexpr const char* kUiTextContext = "Orbil";

inline QString uiText(const char* text) { return QCoreApplication::translate(kUiTextContext, text); }

// A German text that stands for two things the translation tells apart (QT_TRANSLATE_NOOP3: the
// text and a note naming its use), such as "Einfügen" for the input mode and for pasting.
struct TUiText {
    const char* source;
    const char* comment;
};
inline QString uiText(const TUiText& text)
{
    return QCoreApplication::translate(kUiTextContext, text.source, text.comment);
}
