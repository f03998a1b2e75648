// Message texts of the engine's numbers.
#include <gtest/gtest.h>

#include <cstring>

#include "ParserExceptions.h"

// The second argument picks the language: 0 for the English texts, 1 for the German ones. Number
// 500 has no text of its own and gives the same text as 105.
TEST(ParserExceptions, TextsInBothLanguagesWithFallback)
{
    EXPECT_STREQ(errorText(52, 0), "Undefined label");
    EXPECT_STREQ(errorText(52, 1), "Label nicht definiert");
    EXPECT_STREQ(errorText(106, 0), "Missing closing bracket \")\"");
    EXPECT_STREQ(errorText(3, 1), "Ausdruck mu\xDF in Pass 1 auswertbar sein");
    EXPECT_STREQ(errorText(1002, 0), "Operation completed without errors");
    EXPECT_STREQ(errorText(39, 0), "ELSEIF after ELSE");
    EXPECT_STREQ(errorText(40, 1), "ELSEIF ohne vorangehendes IF");
    EXPECT_STREQ(errorText(41, 1), "REPT ohne ENDREPT");
    EXPECT_STREQ(errorText(42, 0), "ENDREPT without preceding REPT");
    EXPECT_STREQ(errorText(43, 0), "Too many lines repeated by REPT");
    EXPECT_STREQ(errorText(99, 0), "Internal error");
    EXPECT_STREQ(errorText(50, 0), "Line continued by \\ at the end of the file");
    EXPECT_STREQ(errorText(50, 1), "Zeile mit \\ am Dateiende fortgesetzt");
    EXPECT_STREQ(errorText(499, 1), "Interner Fehler");
    EXPECT_STREQ(errorText(500, 0), errorText(105, 0));
    EXPECT_STREQ(errorText(503, 0), "Assembler DLL need newer version of PARSER.DLL");
}

// number() is the code the class carries; runLevelNumber() can differ from it, giving 105 for
// EInternalError's 500 and 18 for EMacroNotOpen.
TEST(ParserExceptions, ClassesCarryTheirNumbers)
{
    EXPECT_EQ(ETooManyParameters().number(), 1);
    EXPECT_EQ(EExprEvalPass1().number(), 3);
    EXPECT_EQ(EAlignedAdrRequired().number(), 32);
    EXPECT_EQ(EELSEIFAfterELSE().number(), 39);
    EXPECT_EQ(EELSEIFWithoutIF().number(), 40);
    EXPECT_EQ(EREPTWithoutENDREPT().number(), 41);
    EXPECT_EQ(EENDREPTWithoutREPT().number(), 42);
    EXPECT_EQ(ETooManyRepeatedLines().number(), 43);
    EXPECT_EQ(EContinuationAtEnd().number(), 50);
    EXPECT_EQ(EUndefinedLabel().number(), 52);
    EXPECT_EQ(EInvalidMacroParam().number(), 112);
    EXPECT_EQ(EInternalError().number(), 500);
    EXPECT_EQ(EInternalError().runLevelNumber(), 105);
    EXPECT_EQ(EMacroNotOpen().runLevelNumber(), 18);
}
