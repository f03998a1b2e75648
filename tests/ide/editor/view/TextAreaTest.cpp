// The text area as the view of a document: an edit repaints the rows it touched, and the engine's
// symbol check follows a project file's edits and reloads but not its first load.
#include "EditorFixture.h"

#include "HiliteClasses.h"
#include "ParserExports.h"

using TextArea = EditorFixture;

namespace {

// The colour class of the symbol in " JP name" with the symbol check on.
uint8_t classOfJumpTarget(const std::string& name)
{
    std::string classes;
    PARSER_GETHILITESTRING(classes, " JP " + name, 1);
    return classes.size() > 4 ? static_cast<uint8_t>(classes[4]) : 0;
}

} // namespace

TEST_F(TextArea, AnEditRepaintsTheRowsItTouched)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    open(text, "plain.txt", false);
    const int rows = form->PaintBox1->VisibleRows();
    ASSERT_GT(rows, 10);
    int painted = 0;
    form->PaintBox1->onPainted = [&] { ++painted; };
    const struct {
        const char* name;
        std::function<void()> edit;
        int rows;
    } cases[] = {
        {"a change within a line", [&] { form->InsertText(3, 0, {"x"}); }, 1},
        {"a line more: the rest of the view", [&] { form->InsertText(5, 0, {"a", "b"}); }, rows + 1 - 5},
        {"a line less", [&] { form->DeleteRange(7, 0, 8, 0); }, rows + 1 - 7},
        {"an undo of a change", [&] { form->InsertText(2, 0, {"y"}); form->Undo(); painted = 0; form->Undo(); }, rows + 1 - 7},
    };
    for (const auto& c : cases) {
        painted = 0;
        c.edit();
        EXPECT_EQ(painted, c.rows) << c.name;
    }
    // A selection that an edit ends: every row at once.
    form->FormKeyDown(Qt::Key_Home, Qt::ControlModifier);
    form->FormKeyDown(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(form->Current()->SelectionActive);
    painted = 0;
    form->DeleteRange(5, 0, 5, 1);
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(form->Current()->SelectionActive);
}

TEST_F(TextArea, TheSymbolCheckFollowsEditsAndReloadsButNotTheFirstLoad)
{
    settings.DLLName = "TGT_Z80.so";
    settings.SymbolCheck = true;
    form->projectContains = [](const QString&) { return true; };
    PARSER_SYMBOLTRACKCLEAR();
    TEditDataEntry& e = open("first: NOP\r\n");
    EXPECT_EQ(classOfJumpTarget("first"), hilite::kUnknownSymbol); // the first load is not told
    form->InsertText(0, 0, {"second: NOP", ""});
    EXPECT_EQ(classOfJumpTarget("second"), hilite::kSymbol);
    form->Undo();
    EXPECT_EQ(classOfJumpTarget("second"), hilite::kUnknownSymbol);
    form->Redo();
    EXPECT_EQ(classOfJumpTarget("second"), hilite::kSymbol);
    // A reload takes the old lines out and the new ones in.
    writeFile(dir.file("prog.asm"), "third: NOP\r\n");
    form->OpenFile(QString::fromStdString(dir.file("prog.asm")), true, TCodeEditForm::kReload);
    EXPECT_EQ(e.Line(0), "third: NOP");
    EXPECT_EQ(classOfJumpTarget("second"), hilite::kUnknownSymbol);
    EXPECT_EQ(classOfJumpTarget("third"), hilite::kSymbol);
    // Without the setting, nothing is told.
    settings.SymbolCheck = false;
    form->InsertText(0, 0, {"fourth: NOP", ""});
    EXPECT_EQ(classOfJumpTarget("fourth"), hilite::kUnknownSymbol);
    PARSER_SYMBOLTRACKCLEAR();
}
