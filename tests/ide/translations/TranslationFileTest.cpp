// The English translation source: every text of the text tables is translated, keeps its
// placeholders and has as many keyboard accelerators as the German text.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "TsCatalog.h"

namespace {

std::multiset<QString> placeholders(const QString& text)
{
    std::multiset<QString> found;
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// The accelerators: an & before anything but a second & ("&&" shows one ampersand).
int accelerators(const QString& text)
{
    int count = 0;
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                ++count;
            ++i;
        }
    return count;
}

// What a translation keeps as it stands: the file patterns of a file type filter ("(*.ASM *.asm)")
// and the markup escapes of the help pages (\H, \b, \\).
QStringList kept(const QString& text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral(R"(\(\*[^)]*\)|\\.)"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

TEST(TranslationFile, EveryMessageIsTranslatedWithItsPlaceholdersAndAccelerator)
{
    const std::vector<TTsMessage> messages = readTsFile(QStringLiteral(ORBIL_EN_TS));
    ASSERT_GT(messages.size(), 300u) << "the translation source could not be read";
    for (const TTsMessage& m : messages) {
        const std::string source = m.source.toStdString();
        EXPECT_TRUE(m.finished) << source;
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << source;
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << source;
        EXPECT_EQ(accelerators(m.translation), accelerators(m.source)) << source;
        EXPECT_LE(accelerators(m.translation), 1) << source;
        EXPECT_EQ(m.translation.count(u'\r'), m.source.count(u'\r')) << source;
        EXPECT_EQ(kept(m.translation), kept(m.source)) << source;
        EXPECT_EQ(m.translation.endsWith(QStringLiteral("...")), m.source.endsWith(QStringLiteral("..."))) << source;
    }
}

TEST(TranslationFile, TheCountingRulesThemselves)
{
    EXPECT_EQ(accelerators(QStringLiteral("Save &As...")), 1);
    EXPECT_EQ(accelerators(QStringLiteral("Tom && Jerry")), 0);
    EXPECT_EQ(accelerators(QStringLiteral("No accelerator")), 0);
    EXPECT_EQ(placeholders(QStringLiteral("%1 (%2%3) “%4”")), (std::multiset<QString>{"%1", "%2", "%3", "%4"}));
    EXPECT_EQ(kept(QStringLiteral("Text files (*.TXT *.txt);;All files (*)")), (QStringList{"(*.TXT *.txt)", "(*)"}));
    EXPECT_EQ(kept(QStringLiteral("\\H\\BTitle\\b\\h\\\\ \\\\Text")),
              (QStringList{"\\H", "\\B", "\\b", "\\h", "\\\\", "\\\\"}));
}

} // namespace
