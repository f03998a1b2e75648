// The keyboard reference page.
#include "KeyReference.h"

#include <QKeySequence>
#include <QStringList>
#include <utility>

#include "CommandRegistry.h"
#include "EditorKeys.h"
#include "MainWindowTexts.h"
#include "UiText.h"

namespace {

// Maps a menu of the command table to its translated caption, still with its '&' marks, which the
// caller strips. TMenu::None and any value without a case fall through to an empty string, so such
// a row gets an empty Menu cell.
QString menuCaption(TMenu menu)
{
    switch (menu) {
    case TMenu::File: return uiText(mwtext::kMenuFile);
    case TMenu::Edit: return uiText(mwtext::kMenuEdit);
    case TMenu::Find: return uiText(mwtext::kMenuFind);
    case TMenu::Project: return uiText(mwtext::kMenuProject);
    case TMenu::Assembler: return uiText(mwtext::kMenuAssembler);
    case TMenu::Options: return uiText(mwtext::kMenuOptions);
    case TMenu::Help: return uiText(mwtext::kMenuHelp);
    case TMenu::EditorShortcuts: return uiText(mwtext::kKeysEditorMenu);
    case TMenu::None: break;
    }
    return {};
}

// cell escapes its text. keyCell takes markup already built by kbd, whose key names were escaped
// there, so escaping it again would print the <kbd> tags as text.
QString cell(const QString& text) { return "<td>" + text.toHtmlEscaped() + "</td>"; }
QString keyCell(const QString& keys) { return "<td class=\"key\">" + keys + "</td>"; }
// Builds a header row of two cells, or three when c is given: the command table uses three and the
// editor table two.
QString head(const char* a, const char* b, const char* c = nullptr)
{
    QString row = "<tr><th>" + uiText(a).toHtmlEscaped() + "</th><th>" + uiText(b).toHtmlEscaped() + "</th>";
    if (c)
        row += "<th>" + uiText(c).toHtmlEscaped() + "</th>";
    return row + "</tr>\n";
}
QString kbd(const char* portable) { return "<kbd>" + KeyText(portable).toHtmlEscaped() + "</kbd>"; }
// Gives a command caption without its mnemonic marks and dots, e.g. "Dateien im &Projekt..."
// becomes "Dateien im Projekt"; cell escapes it afterwards.
QString plain(const char* caption) { return uiText(caption).remove('&').remove("..."); }

} // namespace

// The keys whose names the page writes in the language of the page; arrows as arrows; any other
// key as Qt names it.
QString KeyText(const char* portable)
{
    static const std::pair<Qt::Key, const char*> names[] = {
        {Qt::Key_PageUp, mwtext::kKeyPageUp},   {Qt::Key_PageDown, mwtext::kKeyPageDown},
        {Qt::Key_Home, mwtext::kKeyHome},       {Qt::Key_End, mwtext::kKeyEnd},
        {Qt::Key_Insert, mwtext::kKeyInsert},   {Qt::Key_Delete, mwtext::kKeyDelete},
        {Qt::Key_Backspace, mwtext::kKeyBackspace}, {Qt::Key_Return, mwtext::kKeyReturn},
        {Qt::Key_Space, mwtext::kKeySpace},
    };
    static const std::pair<Qt::Key, const char*> arrows[] = {
        {Qt::Key_Left, "\u2190"}, {Qt::Key_Up, "\u2191"}, {Qt::Key_Right, "\u2192"}, {Qt::Key_Down, "\u2193"}};
    // PortableText reads names like "Ctrl+Shift+F3". Text that gives no key, or more than one
    // chord such as "Ctrl+K, Ctrl+B" with a count of 2, is shown as written.
    const QKeySequence sequence = QKeySequence::fromString(QString::fromLatin1(portable), QKeySequence::PortableText);
    if (sequence.count() != 1)
        return QString::fromLatin1(portable);
    const QKeyCombination combination = sequence[0];
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // The modifiers come out in a fixed order whatever the input order: "Shift+Ctrl+Left" becomes
    // Strg+Umschalt+← with the untranslated texts. Other modifiers, such as Meta, are not named.
    if (modifiers & Qt::ControlModifier)
        parts << uiText(mwtext::kKeyCtrl);
    if (modifiers & Qt::ShiftModifier)
        parts << uiText(mwtext::kKeyShift);
    if (modifiers & Qt::AltModifier)
        parts << uiText(mwtext::kKeyAlt);
    const Qt::Key key = combination.key();
    // This is the key without its modifiers in Qt's own spelling, e.g. "F3". The two tables below
    // replace it for the keys they list.
    QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    for (const auto& [k, text] : names)
        if (k == key)
            name = uiText(text);
    for (const auto& [k, text] : arrows)
        if (k == key)
            name = QString::fromUtf8(text);
    parts << name;
    return parts.join('+');
}

QString KeyReferenceHtml(const QString& language)
{
    const QString title = uiText(mwtext::kKeysTitle).toHtmlEscaped();
    QString html = "<!DOCTYPE html>\n<html lang=\"" + language + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                   "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"../help.css\">\n</head>\n<body>\n";
    html += "<p class=\"nav\"><a href=\"index.html\">" + uiText(mwtext::kKeysContents).toHtmlEscaped() + "</a></p>\n";
    html += "<h1>" + title + "</h1>\n<p>" + uiText(mwtext::kKeysIntro).toHtmlEscaped() + "</p>\n";
    html += "<h2 id=\"commands\">" + uiText(mwtext::kKeysCommands).toHtmlEscaped() + "</h2>\n<table>\n";
    html += head(mwtext::kKeysKey, mwtext::kKeysCommand, mwtext::kKeysMenu);
    // Commands whose shortcut is the empty string get no row. The shortcut pointer itself is read,
    // so it must not be null.
    for (const TCommandRow& row : TCommandRegistry::Rows()) {
        if (!*row.shortcut)
            continue;
        html += "<tr>" + keyCell(kbd(row.shortcut)) + cell(plain(row.caption)) +
                cell(menuCaption(row.menu).remove('&')) + "</tr>\n";
    }
    html += "</table>\n<h2 id=\"editor\">" + uiText(mwtext::kKeysEditor).toHtmlEscaped() + "</h2>\n<table>\n";
    html += head(mwtext::kKeysKey, mwtext::kKeysAction);
    for (const TEditorKeyRow& row : kEditorKeys) {
        QStringList keys;
        // Null entries of row.keys are skipped. A Range row joins its keys with an ellipsis, as
        // the first and last key of a run; any other row lists alternatives split by slashes.
        for (const char* key : row.keys)
            if (key)
                keys << kbd(key);
        html += "<tr>" + keyCell(keys.join(row.join == TKeyJoin::Range ? QStringLiteral(" … ") : QStringLiteral(" / "))) +
                cell(uiText(row.action)) + "</tr>\n";
    }
    html += "</table>\n</body>\n</html>\n";
    return html;
}
