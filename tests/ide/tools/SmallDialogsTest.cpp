// Number notations, the find-address dialog, the assembler information window and the about box.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <climits>
#include <string>

#include "AsmInfoForm.h"
#include "DialogTestSupport.h"
#include "FindAddressDialogForm.h"
#include "MessageHelpers.h"
#include "NumConverter.h"
#include "OrbilVersion.h"
#include "ParserExports.h"
#include "ProgInfoDialogForm.h"

namespace {

// Converts a UTF-8 literal so that the German texts with guillemets and "ß" compare exactly.
QString u(const char* text) { return QString::fromUtf8(text); }

struct TFixture : ::testing::Test {
    TMessageDialogs dialogs;
};

using FindAddress = TFixture;
using AsmInfo = TFixture;
using ProgInfo = TFixture;

// Thirty-two binary ones, the 32-bit pattern of -1.
const std::string k32Ones(32, '1');

} // namespace

TEST(NumConverter, ParseNumber)
{
    // Hexadecimal takes a leading "#" or a trailing "h", in which case it must begin with a digit
    // ("0FFh", not "FFh"); binary takes a leading "%" or a trailing "b"/"B"; octal takes a
    // trailing "o"; decimal takes no mark or a trailing "d". A minus may come before "#" or the
    // digits. Digit patterns up to 32 bits wrap into int32, so "0FFFFFFFFh" is -1, while decimal
    // must fit the signed range. Leading zeros do not count toward the 32 bits. Anything else,
    // including blanks, gives value 0 and nkInvalid.
    const struct {
        std::string text;
        int32_t value;
        TNumberKind kind;
    } cases[] = {
        {"0FFh", 255, nkHexadecimal},
        {"#ff", 255, nkHexadecimal},
        {"%101", 5, nkBinary},
        {"17o", 15, nkOctal},
        {"-12", -12, nkDecimal},
        {"FFh", 0, nkInvalid}, // must begin with a digit
        {"1FFFFFFFFh", 0, nkInvalid},
        {"12X", 0, nkInvalid},
        {"", 0, nkInvalid},
        {"12d", 12, nkDecimal},
        {"101B", 5, nkBinary},
        {"-#10", -16, nkHexadecimal},
        {"-0FFh", -255, nkHexadecimal},
        // The borders of 32 bits.
        {"0FFFFFFFFh", -1, nkHexadecimal},
        {"#100000000", 0, nkInvalid},
        {k32Ones + "b", -1, nkBinary},
        {"%" + k32Ones, -1, nkBinary},
        {"1" + std::string(32, '0') + "b", 0, nkInvalid},
        {"0" + k32Ones + "b", -1, nkBinary}, // leading zeros do not count
        {"37777777777o", -1, nkOctal},
        {"40000000000o", 0, nkInvalid},
        {"2147483647", INT32_MAX, nkDecimal},
        {"2147483648", 0, nkInvalid},
        {"-2147483648", INT32_MIN, nkDecimal},
        {"-2147483649", 0, nkInvalid},
        // Digits outside the notation, and nothing but a prefix or a sign.
        {"%102", 0, nkInvalid},
        {"19o", 0, nkInvalid},
        {"1AD", 0, nkInvalid},
        {"#", 0, nkInvalid},
        {"%", 0, nkInvalid},
        {"-", 0, nkInvalid},
        {"H", 0, nkInvalid},
        {" 12", 0, nkInvalid},
        {"1 2", 0, nkInvalid},
    };
    for (const auto& c : cases) {
        const TParsedNumber parsed = ParseNumber(QString::fromStdString(c.text));
        EXPECT_EQ(parsed.value, c.value) << c.text;
        EXPECT_EQ(parsed.kind, c.kind) << c.text;
    }
}

TEST(NumConverter, FormatAndConvert)
{
    // Hexadecimal output gets a leading "0" only when its first digit is a letter ("0FFh", but
    // "10h" and "80000000h"). Negative values in hexadecimal, binary and octal show their 32-bit
    // pattern, decimal keeps the sign, and nkInvalid gives an empty string.
    const struct {
        int32_t value;
        TNumberKind kind;
        std::string text;
    } formats[] = {
        {0, nkBinary, "0b"},          {8, nkOctal, "10o"},     {-1, nkHexadecimal, "0FFFFFFFFh"},
        {255, nkHexadecimal, "0FFh"}, {16, nkHexadecimal, "10h"}, {0, nkHexadecimal, "0h"},
        {5, nkBinary, "101b"},        {-1, nkBinary, k32Ones + "b"}, {-1, nkOctal, "37777777777o"},
        {0, nkOctal, "0o"},           {-12, nkDecimal, "-12"}, {INT32_MIN, nkDecimal, "-2147483648"},
        {7, nkInvalid, ""},
    };
    for (const auto& f : formats)
        EXPECT_EQ(FormatNumber(f.value, f.kind), QString::fromStdString(f.text)) << f.value << " " << f.kind;

    // ConvertNumber parses the text and formats the value in the target notation; text that does
    // not parse counts as 0, so "xyz" becomes "0h".
    const struct {
        const char* text;
        TNumberKind kind;
        const char* converted;
    } conversions[] = {
        {"0FFh", nkDecimal, "255"}, {"%101", nkOctal, "5o"}, {"-1", nkHexadecimal, "0FFFFFFFFh"},
        {"xyz", nkHexadecimal, "0h"}, // no number counts as 0
        {"-2147483648", nkHexadecimal, "80000000h"},
    };
    for (const auto& c : conversions)
        EXPECT_EQ(ConvertNumber(c.text, c.kind), c.converted) << c.text;
}

TEST(NumConverter, ConversionErrorsNameTheText)
{
    // HexToInt32 takes an optional "$" and lower-case digits, and eight digits wrap, so "ffffffff"
    // is -1.
    EXPECT_EQ(HexToInt32("$1F"), 31);
    EXPECT_EQ(HexToInt32("ffffffff"), -1);
    EXPECT_EQ(DecToInt32("-5"), -5);
    // A text that is not a number, and one beyond 32 bits, throw ENumConvert with different
    // messages, each quoting the text in guillemets.
    const struct {
        int32_t (*convert)(const QString&);
        const char* text;
        const char* message;
    } failures[] = {
        {HexToInt32, "$", "«$» ist keine gültige Hexadezimalzahl"},
        {HexToInt32, "1G", "«1G» ist keine gültige Hexadezimalzahl"},
        {HexToInt32, "100000000", "«100000000» passt nicht in 32 Bit"},
        {DecToInt32, "", "«» ist keine gültige Dezimalzahl"},
        {DecToInt32, "2147483648", "«2147483648» passt nicht in 32 Bit"},
    };
    for (const auto& f : failures) {
        // Returning without an exception is a failure. An exception of any type other than
        // ENumConvert leaves the test and fails it.
        try {
            f.convert(f.text);
            ADD_FAILURE() << f.text << " was converted";
        } catch (const ENumConvert& e) {
            EXPECT_EQ(e.Message(), u(f.message));
        }
    }
}

TEST_F(FindAddress, ParsesTheFourNotations)
{
    // ParseAddress accepts leading blanks, "$", "#" and a trailing "h", with "0FFFFFFFFh" wrapping
    // to -1. Text with none of these marks is read as decimal, so "12G" fails with the decimal
    // message wrapped in the dialog's own sentence.
    const struct {
        const char* text;
        int32_t value;
    } valid[] = {{"0123h", 291}, {"$1F", 31}, {"12", 12}, {"  7Fh", 127}, {"#10", 16},
                 {"  42", 42},   {"x$10", 16}, {"0FFFFFFFFh", -1}};
    for (const auto& c : valid) {
        int32_t value = 0;
        // Preset to "stale" to show that a successful parse clears the error.
        QString error = "stale";
        EXPECT_TRUE(TFindAddressDialog::ParseAddress(c.text, value, error)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_TRUE(error.isEmpty());
    }
    int32_t value = 0;
    QString error;
    EXPECT_FALSE(TFindAddressDialog::ParseAddress("12G", value, error));
    EXPECT_EQ(error, u("Der eingegebene Wert «12G» ist nicht zulässig («12G» ist keine gültige Dezimalzahl)"));
}

TEST_F(FindAddress, OkRefusesAnInvalidValueAndStaysOpen)
{
    // The edit starts at "0", and the three labels together spell out the accepted notations.
    TFindAddressDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Adresse suchen");
    EXPECT_EQ(dialog.AddressEdit->text(), "0");
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("&Suchadresse"));
    EXPECT_TRUE(labels.contains("(dezimal (123) oder"));
    EXPECT_TRUE(labels.contains("hexadezimal ($123, 0123h)"));
    EXPECT_EQ(dialog.OkButton->text(), "OK");
    EXPECT_EQ(dialog.CancelButton->text(), "Abbrechen");

    for (const char* text : {"xyz", "", "$", "12G"}) {
        // The dialog is shown before each attempt, so the visibility check after the refusal tests
        // what OK did.
        dialog.show();
        dialog.AddressEdit->setText(text);
        const auto shown = answerDialogs([&] { dialog.OkButton->click(); }, {"BitBtn1"});
        ASSERT_EQ(shown.size(), 1u) << text;
        EXPECT_EQ(shown[0].caption, "Adresse suchen");
        const QString head = u("Der eingegebene Wert «") + text + u("» ist nicht zulässig (");
        EXPECT_TRUE(shown[0].text.startsWith(head) && shown[0].text.endsWith(')')) << shown[0].text.toStdString();
        // The part in parentheses must not be empty: it carries the reason from the conversion.
        EXPECT_GT(shown[0].text.size(), head.size() + 1); // the conversion says why
        EXPECT_TRUE(dialog.isVisible()) << text;
    }

    dialog.AddressEdit->setText("0123h");
    EXPECT_TRUE(answerDialogs([&] { dialog.OkButton->click(); }, {}).empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 0123h is 0x123, that is 1*256 + 2*16 + 3 = 291.
    EXPECT_EQ(dialog.Address(), 291);
    dialog.show(); // the text stays for the next search
    EXPECT_EQ(dialog.AddressEdit->text(), "0123h");
    dialog.CancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(AsmInfo, ShowsTheRecordOfARun)
{
    // Before Fill, the status reads "---" and wraps long text.
    TASMInfoForm form;
    EXPECT_EQ(form.windowTitle(), "Assembler Information");
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.StatusLabel->text(), "---");
    EXPECT_TRUE(form.StatusLabel->wordWrap());

    TASMSpecialInfo info;
    info.OutputBase = "/home/anwender/projekte/steuerung/firmware/quellen/MAIN"; // 55 characters
    info.VersionMajor = 1;
    info.VersionMinor = 2;
    info.BuildNumber = 34;
    info.ErrorsReported = 3;
    info.WarningsReported = 5;
    info.LinesProcessed = 1234;
    info.CodeSize = 674;
    info.StartAddress = 256;
    form.Fill(info, false, "Erfolgreich übersetzt.");
    // 46 characters: the first 11, "..." and the last 32.
    EXPECT_EQ(form.OutputLabel->text(), "/home/anwen.../steuerung/firmware/quellen/MAIN");
    EXPECT_EQ(form.VersionLabel->text(), "Version 1.2 Build 34");
    EXPECT_EQ(form.ErrorsLabel->text(), "3 Fehler");
    EXPECT_EQ(form.WarningsLabel->text(), "5 Warnungen/Hinweise");
    EXPECT_EQ(form.LinesLabel->text(), "1234");
    // The code size is shown in decimal and as five hexadecimal digits padded with zeros: 674 is
    // 0x2A2, shown as "002A2h"; the start address 256 is shown as "00100h".
    EXPECT_EQ(form.CodeSizeLabel->text(), "674 (=002A2h) Bytes");
    EXPECT_EQ(form.StartAddressLabel->text(), "256 (=00100h)");
    EXPECT_EQ(form.StatusLabel->text(), u("Erfolgreich übersetzt."));

    // Red and yellow ground behind the counts.
    const QColor red = form.ErrorsLabel->palette().color(QPalette::Window);
    const QColor yellow = form.WarningsLabel->palette().color(QPalette::Window);
    // Only the rough hue is checked, so any clearly red or yellow shade passes.
    EXPECT_TRUE(red.red() > 150 && red.green() < 80 && red.blue() < 80);
    EXPECT_TRUE(yellow.red() > 200 && yellow.green() > 180 && yellow.blue() < 80);

    // A build number of -1 is printed as it is, and a start address of -1 reads "keine". With true
    // as the second argument the code size reads "n.a.". A path this short is not shortened.
    info.BuildNumber = -1;
    info.CodeSize = 0x12345;
    info.StartAddress = -1;
    info.OutputBase = "/p/PROG";
    form.Fill(info, true, "Syntaxprüfung erfolgreich. Keine Ausgabedatei erzeugt.");
    EXPECT_EQ(form.OutputLabel->text(), "/p/PROG");
    EXPECT_EQ(form.VersionLabel->text(), "Version 1.2 Build -1");
    EXPECT_EQ(form.CodeSizeLabel->text(), "n.a.");
    EXPECT_EQ(form.StartAddressLabel->text(), "keine");
    // With false the size is shown again; 0x12345 already has five digits, so no padding is added.
    form.Fill(info, false, "");
    EXPECT_EQ(form.CodeSizeLabel->text(), "74565 (=12345h) Bytes");
}

TEST(CommaText, SplitsQuotedItems)
{
    // Items are separated by commas. A double-quoted item may hold commas, and a doubled quote
    // inside it stands for one quote. Blanks inside quotes are kept, and an empty text gives no
    // items.
    const struct {
        const char* text;
        QStringList items;
    } cases[] = {
        {"", {}},
        {"\"a\",\"b c\",d", {"a", "b c", "d"}},
        {"\"a,b\"", {"a,b"}},
        {"\"x \"\"y\"\"\"", {"x \"y\""}},
        {"\"\",\"   v1\"", {"", "   v1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
}

TEST_F(ProgInfo, ListsTheModulesOnEveryShowing)
{
    // The host is pointed at the binary folder, so the dialog lists the modules actually built
    // there. The list stays empty until the dialog is shown.
    TTestHost host(ORBIL_BIN_DIR);
    TProgInfoDialog dialog(&host);
    EXPECT_EQ(dialog.windowTitle(), "Information");
    // The title line shows the major and minor part of the one version number.
    EXPECT_EQ(dialog.TitleLabel->text(), QString("Orbil v%1.%2").arg(ORBIL_VERSION_MAJOR).arg(ORBIL_VERSION_MINOR));
    EXPECT_TRUE(QString(ORBIL_VERSION).startsWith(QString("%1.%2.").arg(ORBIL_VERSION_MAJOR).arg(ORBIL_VERSION_MINOR)));
    EXPECT_TRUE(dialog.TitleLabel->font().bold());
    EXPECT_TRUE(dialog.TitleLabel->font().italic());
    EXPECT_EQ(dialog.TitleLabel->font().family(), "Arial");
    EXPECT_EQ(dialog.CloseButton->text(), u("Schließen"));
    EXPECT_EQ(dialog.ModuleList->count(), 0);

    dialog.show();
    std::string raw;
    // Fetches the same comma text the dialog splits. Counting the `","` separators gives the item
    // count minus one, provided no item itself contains that sequence.
    PARSER_GETINFORMATIONTEXT(raw, &host);
    // One line per double-quoted item of the engine's comma text.
    qsizetype separators = QString::fromStdString(raw).count("\",\"");
    ASSERT_GT(dialog.ModuleList->count(), 1);
    EXPECT_EQ(dialog.ModuleList->count(), separators + 1);
    // The modules are named by the files a user finds in the program directory.
    EXPECT_EQ(dialog.ModuleList->item(0)->text(), "libParser.so (v1.3)");
    const struct {
        const char* file;
        const char* family;
    } backends[] = {{"TGT_Z80.so", "Z80"}, {"TGT_51.so", "8051"}, {"TGT_AVR.so", "Atmel AVR"}, {"TGT_48.so", "8048"}};
    for (const auto& b : backends) {
        // Each back-end file must exist in the binary folder, and its line must read "file
        // (Family: name): " exactly.
        ASSERT_TRUE(QFileInfo::exists(QString(ORBIL_BIN_DIR) + b.file)) << b.file;
        EXPECT_FALSE(dialog.ModuleList->findItems(QString("%1 (Family: %2): ").arg(b.file, b.family), Qt::MatchExactly)
                         .isEmpty())
            << b.file;
    }
    for (int i = 0; i < dialog.ModuleList->count(); ++i) {
        const QString item = dialog.ModuleList->item(i)->text();
        // No line may keep an upper-case ".DLL" or ".SO " name; each module appears under the name
        // of its file.
        EXPECT_FALSE(item.contains(".DLL") || item.contains(".SO ")) << item.toStdString();
    }
    EXPECT_FALSE(dialog.ModuleList->findItems("   Z80 assembler DLL", Qt::MatchStartsWith).isEmpty());

    // Clearing the list and showing the dialog again must refill it, so the list is built on every
    // showing, not once.
    dialog.ModuleList->clear();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.ModuleList->count(), separators + 1);
    dialog.CloseButton->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ProgInfo, ALinkThatCannotOpenSaysSo)
{
    TTestHost host(ORBIL_BIN_DIR);
    TProgInfoDialog dialog(&host);
    QList<QUrl> opened;
    bool works = true;
    // The link opener is replaced, so links are recorded instead of opened and failure can be
    // simulated.
    dialog.openLink = [&](const QUrl& url) {
        opened << url;
        return works;
    };
    // The signal is emitted directly, which runs the dialog's handler without a mouse click. While
    // the opener succeeds, no message appears.
    EXPECT_TRUE(answerDialogs([&] { emit dialog.WebLink->linkActivated("https://orbil.dev/"); }, {}).empty());
    works = false;
    const auto shown =
        answerDialogs([&] { emit dialog.MailLink->linkActivated("mailto:info@orbil.dev"); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("Fehlerhafte Internetverknüpfung"));
    EXPECT_EQ(shown[0].text, u("Die Internetverknüpfung konnte nicht geöffnet werden. Systemmeldung: «Kein Programm "
                               "für diese Verknüpfung gefunden»"));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://orbil.dev/"), QUrl("mailto:info@orbil.dev")}));
    EXPECT_TRUE(dialog.WebLink->text().contains("href=\"https://orbil.dev/\""));
    EXPECT_TRUE(dialog.MailLink->text().contains("info@orbil.dev"));
}
