// Label table: the three kinds of names, their conflicts, and growth.
#include <gtest/gtest.h>

#include "LabelTab.h"
#include "ParserExceptions.h"

// The table refuses lookups until create() is called; the third argument of defineLabel marks a
// redefinable (DEFL-style) label when true and a fixed one when false.
TEST(LabelTab, KindsAndConflicts)
{
    TLabelTab t;
    // Before create() even a lookup throws ENotInitialized, not EUndefinedLabel.
    EXPECT_THROW(t.lookupLabel("X"), ENotInitialized);
    t.create();
    t.defineReserved("LD", 10001);
    // A second defineReserved of the same name is silently ignored, so the lookup below still
    // returns 10001.
    t.defineReserved("LD", 99); // keeps its first meaning
    EXPECT_EQ(t.lookupReserved("LD"), 10001);
    EXPECT_THROW(t.defineLabel("LD", 1, false), ELabelReserved);

    t.defineLabel("FIXED", 1, false);
    EXPECT_THROW(t.defineLabel("FIXED", 2, false), ELabelAlreadyDefined);
    EXPECT_THROW(t.defineLabel("FIXED", 2, true), ELabelAlreadyDefined); // DEFL after EQU

    t.defineLabel("VAR", 1, true);
    t.defineLabel("VAR", 2, true);
    EXPECT_EQ(t.lookupLabel("VAR"), 2);
    // A variable label may still be made fixed, and from then on it is refused like FIXED.
    t.defineLabel("VAR", 3, false); // EQU after DEFL: accepted, becomes fixed
    EXPECT_THROW(t.defineLabel("VAR", 4, true), ELabelAlreadyDefined);

    t.defineMacro("M", 0, false);
    EXPECT_THROW(t.defineMacro("M", 1, false), EMacroAlreadyDefined);
    EXPECT_THROW(t.defineMacro("FIXED", 1, false), ELabelAlreadyDefined);
    EXPECT_THROW(t.defineLabel("M", 1, false), ELabelMacro);
    EXPECT_THROW(t.lookupLabel("M"), EUnexpectedMacro);
    EXPECT_THROW(t.defineMacro("LD", 1, false), EMacroReserved);
    // With the last argument true, the macro takes over the reserved word, so lookupReserved("LD")
    // fails afterwards.
    t.defineMacro("LD", 5, true); // OVERRIDE: the reserved meaning is gone
    EXPECT_EQ(t.lookupMacro("LD"), 5);
    EXPECT_THROW(t.lookupReserved("LD"), EUndefinedReserved);

    EXPECT_THROW(t.lookupLabel("NONE"), EUndefinedLabel);
    EXPECT_THROW(t.lookupLabel(""), EUndefinedLabel);
    EXPECT_THROW(t.lookupMacro("FIXED"), EUndefinedMacro);
    // discard() returns the table to its state before create(), so a second discard throws just as
    // the first lookup did.
    t.discard();
    EXPECT_THROW(t.discard(), ENotInitialized);
}

// The 980 labels still fit a capacity of 1031; the 981st name, here a reserved word, grows the
// table to 2053, and every earlier name must be found again after the rehash.
TEST(LabelTab, GrowsAtTheNineHundredEightyFirstName)
{
    TLabelTab t;
    t.create();
    for (int i = 0; i < 980; ++i)
        t.defineLabel(std::string(1, 'L').append(std::to_string(i)), i, false);
    EXPECT_EQ(t.capacity(), 1031u);
    t.defineReserved("R", 1);
    EXPECT_EQ(t.capacity(), 2053u);
    for (int i = 0; i < 980; ++i)
        ASSERT_EQ(t.lookupLabel(std::string(1, 'L').append(std::to_string(i))), i);
    EXPECT_EQ(t.lookupReserved("R"), 1);
}

TEST(LabelTab, ManyNamesStayFoundThroughSeveralGrowths)
{
    TLabelTab t;
    t.create();
    constexpr int kCount = 200000;
    for (int i = 0; i < kCount; ++i)
        t.defineLabel("SYMBOL_" + std::to_string(i), i, false);
    EXPECT_EQ(t.usedCount(), std::size_t(kCount));
    // After several growths, 200000 names end up in a capacity of 262147.
    EXPECT_EQ(t.capacity(), 262147u);
    for (int i = 0; i < kCount; i += 7)
        ASSERT_EQ(t.lookupLabel("SYMBOL_" + std::to_string(i)), i);
    // find() reports an absent name through a falsy result instead of throwing.
    EXPECT_FALSE(t.find("SYMBOL_X"));
    EXPECT_EQ(t.lookupLabel("SYMBOL_0"), 0);
    t.defineLabel("A", 1, false); // one-character names use their own hash rule
    t.defineLabel("B", 2, false);
    EXPECT_EQ(t.lookupLabel("A") + t.lookupLabel("B"), 3);
}

TEST(LabelTab, NamesKeepTheLineThatEnteredThem)
{
    TLabelTab t;
    t.create();
    t.defineLabel("EARLY", 1, false); // before a line counter: line 0
    uint32_t line = 7;
    // The table keeps the pointer and reads it at each definition, so later changes to line reach
    // later definitions and the variable must outlive its use.
    t.setLineCounter(&line);
    t.defineLabel("V", 1, true);
    line = 9;
    t.defineLabel("V", 2, true); // a redefinition keeps the first line
    t.defineMacro("M", 0, false);
    EXPECT_EQ(TLabelTab::definitionLine(*t.find("EARLY")), 0u);
    EXPECT_EQ(TLabelTab::definitionLine(*t.find("V")), 7u);
    EXPECT_EQ(TLabelTab::definitionLine(*t.find("M")), 9u);
    // The stored line is written straight into the entry that find() returns; the check below
    // shows it survives the 3000 labels that follow.
    TLabelTab::setDefinitionLine(*t.find("M"), UINT32_MAX);
    for (int i = 0; i < 3000; ++i) // growth moves the slots, not the names
        t.defineLabel(std::string(1, 'L').append(std::to_string(i)), i, false);
    EXPECT_EQ(TLabelTab::definitionLine(*t.find("M")), UINT32_MAX);
    EXPECT_EQ(TLabelTab::definitionLine(*t.find("V")), 7u);
}
