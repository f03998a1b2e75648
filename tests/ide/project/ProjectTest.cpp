// Projects and their .APJ files: stored paths relative to the project, rebasing on a new name, files
// without version lines, damaged files, members, the main file and the name.
#include <gtest/gtest.h>

#include <QDir>

#include "GlobalOptionsUnit.h"
#include "Projektverwaltung.h"
#include "TestSupport.h"

namespace {

// Converts the std::string paths that TTempDir hands out into the QString form that TProject
// takes.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Each test gets a fresh temporary folder and defaults whose four option strings differ from one
// another, so a test can tell which default ended up in which project field.
struct ProjectFixture : ::testing::Test {
    ProjectFixture()
    {
        defaults.ASMOptions = "PROCTYPE=Z80CPU;";
        defaults.DLLName = "TGT_Z80.so";
        defaults.ParserOptions = "LISTING=1;";
        defaults.SearchPath = "inc;";
    }
    TTempDir dir;
    TLocalOptions defaults;
};

using Project = ProjectFixture;

} // namespace

TEST_F(Project, ANewProjectTakesTheDefaults)
{
    TProject p(defaults);
    EXPECT_EQ(p.ASMOptions, "PROCTYPE=Z80CPU;");
    EXPECT_EQ(p.DLLName, "TGT_Z80.so");
    EXPECT_EQ(p.ParserOptions, "LISTING=1;");
    EXPECT_EQ(p.SearchPath, "inc;");
    EXPECT_EQ(p.MainFile, -1);
    EXPECT_EQ(p.VersionMajor, 0);
    EXPECT_EQ(p.VersionMinor, 1);
    EXPECT_EQ(p.BuildNumber, 0);
    EXPECT_TRUE(p.AutoIncrement);
    EXPECT_FALSE(p.Modified);
    // A project that has never been saved or loaded has no Path, and Name() then gives this fixed
    // text.
    EXPECT_EQ(p.Name(), "Unbenannt");
}

TEST_F(Project, SavesMembersRelativeToItsFolderAndRebasesThem)
{
    TProject p(defaults);
    p.Add(q(dir.file("work/a.asm")));
    p.Add(q(dir.file("lib/b.inc")));
    p.Add(q(dir.file("work/a.asm"))); // a member already: nothing
    EXPECT_EQ(p.Count(), 2);
    EXPECT_EQ(p.Files[0], q(dir.file("work/a.asm"))); // absolute while unnamed
    p.MainFile = 1;
    p.VersionMajor = 2;
    p.VersionMinor = 5;
    p.BuildNumber = 77;
    p.AutoIncrement = false;
    // Only the folder for the second Save is made here, because Save throws EProjectError when the
    // target folder is missing.
    QDir().mkpath(q(dir.file("work/sub")));
    p.Save(q(dir.file("work/p.APJ")));
    // Line order traced: ASMOptions, DLLName, ParserOptions, SearchPath, MainFile 1, member count
    // 2, each member relative to work/, then major 2, minor 5, build 77 and AutoIncrement written
    // as 0, every line ending in CRLF.
    EXPECT_EQ(readFile(dir.file("work/p.APJ")), "PROCTYPE=Z80CPU;\r\nTGT_Z80.so\r\nLISTING=1;\r\ninc;\r\n1\r\n2\r\n"
                                                  "a.asm\r\n../lib/b.inc\r\n2\r\n5\r\n77\r\n0\r\n");
    EXPECT_FALSE(p.Modified);
    EXPECT_EQ(p.Name(), "p");
    // Saving under another folder rebases every member, so a.asm becomes ../a.asm as seen from
    // work/sub.
    p.Save(q(dir.file("work/sub/p.APJ")));
    EXPECT_EQ(p.Files, (QStringList{"../a.asm", "../../lib/b.inc"}));
    // FileName and MainFileName resolve the stored relative path against the project's own folder.
    EXPECT_EQ(p.FileName(0), q(dir.file("work/a.asm")));
    EXPECT_EQ(p.MainFileName(), q(dir.file("lib/b.inc")));

    TProject again(defaults);
    QString message;
    // A file that has all four version lines loads as Loaded and not as NoVersion.
    ASSERT_EQ(again.Load(q(dir.file("work/sub/p.APJ")), message), TProject::TLoadResult::Loaded);
    EXPECT_EQ(again.FileName(1), q(dir.file("lib/b.inc")));
    EXPECT_EQ(again.MainFile, 1);
    EXPECT_EQ(again.VersionMajor, 2);
    EXPECT_EQ(again.BuildNumber, 77);
    EXPECT_FALSE(again.AutoIncrement);
    // IndexOf compares normalised absolute paths, so lib/../lib matches, but the comparison is
    // case-sensitive.
    EXPECT_EQ(again.IndexOf(q(dir.file("lib/../lib/b.inc"))), 1);
    EXPECT_EQ(again.IndexOf(q(dir.file("lib/B.INC"))), -1); // another file on Linux
}

TEST_F(Project, HandWrittenFilesFromElsewhere)
{
    // Written on the other system: backslashes, a drive path, Windows-1252, no version lines.
    writeFile(dir.file("project-from-elsewhere/old.project.APJ"), "PROCTYPE=8052;\r\nTGT_51.DLL\r\n\r\nC:\\inc\r\n0\r\n3\r\n"
                                             "src\\main.asm\r\nC:\\work\\lib.asm\r\nm\xFC" "ll.asm\r\n\r\n  \r\n");
    // Only main.asm is created, so the drive path and müll.asm count as missing.
    writeFile(dir.file("project-from-elsewhere/src/main.asm"), " NOP\n");
    TProject p(defaults);
    QString message;
    // Without version lines Load still fills the project, but reports NoVersion, and the message
    // shortens the path to its first 10 and last 27 characters joined by "...".
    ASSERT_EQ(p.Load(q(dir.file("project-from-elsewhere/old.project.APJ")), message), TProject::TLoadResult::NoVersion);
    EXPECT_EQ(message, QString::fromUtf8("Die Projektdatei «") + q(dir.file("project-from-elsewhere/old.project.APJ")).left(10) + "..." +
                           q(dir.file("project-from-elsewhere/old.project.APJ")).right(27) +
                           QString::fromUtf8("» enthielt keine Versionsinformationen. Bitte tragen Sie diese in der "
                                             "Dateiverwaltung nach!"));
    EXPECT_EQ(p.Name(), "old.project");
    EXPECT_EQ(p.DLLName, "TGT_51.DLL");
    // An empty third line gives an empty ParserOptions and not the default.
    EXPECT_EQ(p.ParserOptions, "");
    EXPECT_EQ(p.VersionMajor, 0);
    EXPECT_EQ(p.VersionMinor, 0);
    // A file without version lines gives 0.0 with no auto increment, not the 0.1 with auto
    // increment of a new project.
    EXPECT_FALSE(p.AutoIncrement);
    EXPECT_EQ(p.FileName(0), q(dir.file("project-from-elsewhere/src/main.asm")));
    EXPECT_EQ(p.FileName(2), q(dir.file("project-from-elsewhere/")) + QString::fromUtf8("müll.asm"));
    // The files that are not on this machine are named.
    EXPECT_EQ(p.MissingFiles(), (QStringList{q(dir.file("project-from-elsewhere/C:/work/lib.asm")), q(dir.file("project-from-elsewhere/")) + QString::fromUtf8("müll.asm")}));
}

TEST_F(Project, DamagedOrMissingFilesLeaveAnEmptyProjectWithTheDefaults)
{
    // Each case names the file to load, its contents, and the reason the error message must end
    // with.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"short.APJ", "a\r\nb\r\n", "Die Datei ist zu kurz"},
        {"count.APJ", "a\r\nb\r\nc\r\nd\r\n-1\r\nthree\r\n", "Zeile 6 ist keine Zahl"},
        {"members.APJ", "a\r\nb\r\nc\r\nd\r\n-1\r\n5\r\nx.asm\r\n", "Die Datei ist zu kurz"},
        {"version.APJ", "a\r\nb\r\nc\r\nd\r\n-1\r\n0\r\n1\r\nzwei\r\n3\r\n1\r\n", "Zeile 8 ist keine Zahl"},
        {"missing.APJ", "", "No such file or directory"},
    };
    for (const auto& c : cases) {
        // An empty text writes no file, so the missing case really has nothing to load.
        if (c.text.size())
            writeFile(dir.file(c.name), c.text);
        TProject p(defaults);
        // The member and the Modified flag are set first, so the test shows that a failed Load
        // clears both.
        p.Add("/somewhere/x.asm");
        p.Modified = true;
        QString message;
        EXPECT_EQ(p.Load(q(dir.file(c.name)), message), TProject::TLoadResult::Failed) << c.name;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8("Die Projektdatei «"))) << c.name;
        // The reason comes after a carriage return, in brackets.
        EXPECT_TRUE(message.endsWith(QString::fromUtf8("» ist beschädigt oder existiert nicht\r(") + c.reason + ")"))
            << message.toStdString();
        EXPECT_EQ(p.Count(), 0);
        EXPECT_EQ(p.MainFile, -1);
        EXPECT_FALSE(p.Modified);
        EXPECT_EQ(p.Path, "");
        EXPECT_EQ(p.ASMOptions, "PROCTYPE=Z80CPU;");
        EXPECT_EQ(p.SearchPath, "inc;");
    }
    TProject p(defaults);
    // Save reports a folder that cannot be written by throwing, where Load returns Failed.
    EXPECT_THROW(p.Save(q(dir.file("no/such/folder/p.APJ"))), EProjectError);
}

TEST_F(Project, MembersMainFileAndSearchPath)
{
    TProject p(defaults);
    for (const char* f : {"/a.asm", "/b.asm", "/c.asm"})
        p.Add(f);
    p.MainFile = 2;
    p.Delete(0); // an earlier member: the main file moves down
    EXPECT_EQ(p.MainFile, 1);
    EXPECT_EQ(p.MainFileName(), "/c.asm");
    p.Delete(1); // the main file itself
    EXPECT_EQ(p.MainFile, -1);
    EXPECT_EQ(p.MainFileName(), "");
    p.MainFile = 7; // outside the members: no main file
    EXPECT_FALSE(p.HasMainFile());
    // Trailing blanks are trimmed, and a separator is put in before the appended folder.
    p.SearchPath = "inc  ";
    p.AppendSearchFolder("/lib/");
    EXPECT_EQ(p.SearchPath, "inc;/lib/;");
    // An empty search path gets no leading separator.
    p.SearchPath.clear();
    p.AppendSearchFolder("/x/");
    EXPECT_EQ(p.SearchPath, "/x/;");
    // AppendSearchFolder marks the project as changed.
    EXPECT_TRUE(p.Modified);
    // Name() drops only the last extension.
    p.Path = "/p/test.old.APJ";
    EXPECT_EQ(p.Name(), "test.old");
}
