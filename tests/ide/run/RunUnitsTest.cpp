// The units of an assembly run without a window: the plan of a run, the editor's texts by name,
// and the message model with its order, texts and lines that follow edits.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

#include "AssemblyRunner.h"
#include "GlobalOptionsUnit.h"
#include "MessageModel.h"
#include "Projektverwaltung.h"
#include "SourceTexts.h"

TEST(RunPlan, TheProjectsMainFileAndOptionsOrTheCurrentFileWithTheDefaults)
{
    TLocalOptions settings;
    settings.DLLName = "TGT_Z80.so";
    settings.ParserOptions = "LISTING=0;";
    TProject project(settings);
    project.Add("/p/main.asm");
    project.Add("/p/part.asm");
    project.MainFile = 0;
    project.DLLName = "TGT_51.so";
    project.ParserOptions = "LISTING=1;";
    project.SearchPath = "/p/inc";
    // current file -> main file, project options
    const struct {
        const char* current;
        const char* main;
        bool projectMode;
    } cases[] = {
        {"/p/part.asm", "/p/main.asm", true},
        {"/p/main.asm", "/p/main.asm", true},
        {"/q/other.asm", "/q/other.asm", false},
        {"NONAME1.ASM*", "", false}, // unnamed: saved first, nothing to assemble yet
        {"", "", false},
    };
    for (const auto& c : cases) {
        const TRunPlan plan = PlanRun(project, settings, c.current);
        EXPECT_EQ(plan.mainFile, c.main) << c.current;
        EXPECT_EQ(plan.projectMode, c.projectMode) << c.current;
        if (!plan.mainFile.isEmpty()) {
            EXPECT_EQ(plan.library, c.projectMode ? "TGT_51.so" : "TGT_Z80.so");
            EXPECT_EQ(plan.engineOptions, c.projectMode ? "LISTING=1;" : "LISTING=0;");
            EXPECT_EQ(plan.searchPath, c.projectMode ? "/p/inc" : settings.SearchPath);
        }
    }
    project.MainFile = -1; // a project without a main file assembles the current file
    EXPECT_EQ(PlanRun(project, settings, "/p/part.asm").mainFile, "/p/part.asm");
    EXPECT_TRUE(PlanRun(project, settings, "/p/part.asm").projectMode);
}

TEST(SourceTexts, FoundByTheEnginesNormalName)
{
    TSourceTexts texts;
    texts.Add("/src/./sub/../prog.asm", "old");
    texts.Add("/src/prog.asm", "new"); // the same file: replaces
    texts.Add("rel.asm", "relative");
    ASSERT_NE(texts.sourceText("/src/prog.asm"), nullptr);
    EXPECT_EQ(*texts.sourceText("/src/prog.asm"), "new");
    EXPECT_EQ(texts.sourceText("/src/PROG.ASM"), nullptr);
    const std::string cwd = QDir::currentPath().toStdString();
    ASSERT_NE(texts.sourceText(cwd + "/rel.asm"), nullptr);
    EXPECT_EQ(*texts.sourceText(cwd + "/rel.asm"), "relative");
}

namespace {

TRunMessage message(char kind, int number, int line, const char* file, const char* text = "")
{
    TRunMessage m;
    m.record = {2, kind, number, line, 0, file, text};
    m.numberText = kind == 'C' ? QString() : QString("text %1").arg(number);
    return m;
}

} // namespace

TEST(MessageModel, ErrorsThenWarningsThenTheRestAndTheLinesFollowEdits)
{
    TMessageModel model;
    model.SetRun({message('W', 1004, 3, "/a.asm"), message('C', 0, 4, "/a.asm", "Hallo"), message('E', 19, 5, "/b.asm"),
                  message('O', 1002, 0, "?"), message('E', 14, 2, "/a.asm"), message('E', 14, 9, "/a.asm")});
    const auto rows = [&] {
        QStringList out;
        for (int row = 0; row < model.Count(); ++row) {
            const TMessageModel::TItem& m = model.Item(row);
            out << QString("%1%2%3").arg(QChar(m.kind)).arg(m.line).arg(m.file);
        }
        return out;
    };
    EXPECT_EQ(rows(), QStringList({"E5/b.asm", "E2/a.asm", "E9/a.asm", "W3/a.asm", "C4/a.asm", "C0?"}));
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(),
              QString::fromUtf8("text 19 (E19) «/b.asm» Zeile 5 (Pass 2)"));
    EXPECT_EQ(model.Item(4).text, QString::fromUtf8("Hallo «/a.asm» Zeile 4 (Pass 2)"));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.LineDeleted("/a.asm", 2);  // line 3 goes with its warning
    model.LineInserted("/a.asm", 0); // a line before line 1
    EXPECT_EQ(rows(), QStringList({"E5/b.asm", "E3/a.asm", "E9/a.asm", "C4/a.asm", "C0?"}));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(model.Item(1).text.contains("Zeile 2")); // the text keeps the line it was made with
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}
