// The keyboard reference page: made from the command table and the editor's key table, written by
// the build into the program directory exactly as the tables give it now.
#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>

#include "CommandRegistry.h"
#include "EditorKeys.h"
#include "KeyReference.h"
#include "UiText.h"

namespace {

// Reads the page the build wrote for one language under the program directory's help folder. A
// missing or unreadable file gives an empty string, so the comparisons below fail instead of
// throwing.
QString builtPage(const char* language)
{
    QFile file(QString(ORBIL_BIN_DIR) + "help/" + language + "/keys.html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// KeyText turns Qt's portable key names into German key caps: Ctrl becomes Strg, Shift becomes
// Umschalt, Ins becomes Einfg, and arrows become arrow characters. A "+" or "-" key after the
// modifier's own "+" stays a key, so "Ctrl++" is shown as "Strg++".
TEST(KeyReference, KeysAreWrittenAsOnAGermanKeyboard)
{
    const struct {
        const char* portable;
        const char* shown;
    } cases[] = {
        {"F9", "F9"},
        {"Ctrl+F2", "Strg+F2"},
        {"Shift+F8", "Umschalt+F8"},
        {"Ctrl+Shift+Z", "Strg+Umschalt+Z"},
        {"Ctrl++", "Strg++"},
        {"Ctrl+-", "Strg+-"},
        {"Alt+F4", "Alt+F4"},
        {"Ctrl+Left", "Strg+\u2190"},
        {"Shift+Ins", "Umschalt+Einfg"},
        {"Ctrl+PgDown", "Strg+Bild\u2193"},
        {"Ctrl+Space", "Strg+Leertaste"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyText(c.portable), QString::fromUtf8(c.shown)) << c.portable;
}

TEST(KeyReference, EveryCommandWithAShortcutIsListedWithItsKey)
{
    // Each registry row is looked for as a table cell pair: the key in a kbd element, then the
    // caption with its accelerator "&" and any "..." removed, both HTML-escaped.
    const QString html = KeyReferenceHtml("de");
    int listed = 0;
    for (const TCommandRow& row : TCommandRegistry::Rows()) {
        const QString caption = uiText(row.caption).remove('&').remove("...");
        const QString entry = "<kbd>" + KeyText(row.shortcut).toHtmlEscaped() + "</kbd></td><td>" + caption.toHtmlEscaped() + "</td>";
        // `*row.shortcut != 0` is true for a non-empty shortcut, so a row without a key must not
        // show up as a key entry at all.
        EXPECT_EQ(html.contains(entry), *row.shortcut != 0) << row.objectName;
        listed += *row.shortcut != 0;
    }
    EXPECT_GE(listed, 25);
    EXPECT_TRUE(html.contains("<kbd>Strg+F9</kbd></td><td>Starten</td><td>Assembler</td>"));
    EXPECT_TRUE(html.contains("<kbd>F7</kbd></td><td>Fehlermarkierungen  löschen</td><td>Editorfenster (Kontextmenü)</td>"));
    for (const TEditorKeyRow& row : kEditorKeys)
        EXPECT_TRUE(html.contains(uiText(row.action).toHtmlEscaped())) << row.keys[0];
    EXPECT_TRUE(html.contains("<kbd>Strg+0</kbd> … <kbd>Strg+9</kbd>"));
}

TEST(KeyReference, TheBuildWroteThePageFromTheTablesAsTheyAreNow)
{
    EXPECT_EQ(builtPage("de"), KeyReferenceHtml("de"));
    // The English page: with the translation the build had, or the German captions without one.
    const QString english = builtPage("en");
    ASSERT_FALSE(english.isEmpty());
    EXPECT_TRUE(english.startsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
    QTranslator translator;
    // The translator is installed only for this comparison and removed right after, so the German
    // texts hold again for whatever runs next in the same process.
    if (translator.load(QString(ORBIL_BIN_DIR) + "translations/orbil_en.qm")) {
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(english, KeyReferenceHtml("en"));
        QCoreApplication::removeTranslator(&translator);
    } else {
        EXPECT_EQ(english, KeyReferenceHtml("en"));
    }
}
