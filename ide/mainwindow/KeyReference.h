// The keyboard reference page of the program help, made from the command table (every command with
// a shortcut, with its menu) and the editor's own keys, in the language of the loaded translation.
// The build writes it into help/<language>/keys.html (KeysPageMain.cpp), so it follows the tables.
#pragma once

#include <QString>

// A key sequence as the page shows it.
QString KeyText(const char* portable);
// The whole page; `language` is the page's language code ("de", "en").
QString KeyReferenceHtml(const QString& language);
