// The IDE in English: with the program's translation loaded, every window, menu, tool bar, dialog
// page, question and message shows English texts, each menu and dialog page has distinct keyboard
// accelerators, and an assembly run lists the engine's messages in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTranslator>
#include <map>
#include <memory>
#include <set>

#include "AsmInfoForm.h"
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "CodePrinter.h"
#include "DialogTestSupport.h"
#include "EditorMessages.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "QueryDialogForm.h"
#include "MessageModel.h"
#include "ParserResults.h"
#include "SymbolTable.h"
#include "OptionsTexts.h"
#include "PrintCodeDialog.h"
#include "SearchTexts.h"
#include "SymbolCompletionForm.h"
#include "ProgramHelpForm.h"
#include "SyntaxHelpForm.h"
#include "TsCatalog.h"
#include "UiText.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// A text as the user reads it: accelerator marks gone, "&&" one ampersand.
QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int letterCount(const QString& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// Whether `part` occurs in `text` as whole words (no letter glued to either end).
bool containsWords(const QString& text, const QString& part)
{
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) {
        const bool startOk = at == 0 || !part.front().isLetter() || !text[at - 1].isLetter();
        const qsizetype end = at + part.size();
        const bool endOk = end == text.size() || !part.back().isLetter() || !text[end].isLetter();
        if (startOk && endOk)
            return true;
    }
    return false;
}

// The German texts of the text tables whose English differs: a window text that is one of them, or
// holds a piece of one between its placeholders, is still German; so is one with an umlaut or ß.
class TGermanTexts {
public:
    explicit TGermanTexts(const std::vector<TTsMessage>& messages)
    {
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        for (const TTsMessage& m : messages) {
            if (plain(m.translation) == plain(m.source))
                continue;
            whole_.insert(plain(m.source));
            for (QString piece : plain(m.source).split(placeholder)) {
                piece = piece.trimmed();
                if (letterCount(piece) >= 4)
                    pieces_.insert(piece);
            }
        }
    }
    // The German found in the text; empty when there is none.
    QString Find(QString text) const
    {
        text = plain(text).remove(QString::fromUtf8(optiontext::kFontSample)); // the font sample shows umlauts
        if (whole_.count(text) || whole_.count(text.trimmed()))
            return text;
        for (const QString& piece : pieces_)
            if (containsWords(text, piece))
                return piece;
        static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
        const QRegularExpressionMatch m = umlaut.match(text);
        return m.hasMatch() ? m.captured() : QString();
    }

private:
    std::set<QString> whole_;
    std::set<QString> pieces_;
};

// Every text a window shows or names: captions, labels, buttons, group and tab titles, menus and
// their actions, hints, accessible names and descriptions, combo box and list items.
class TTextCollector {
public:
    void Widget(QWidget* root, const QString& where)
    {
        visit(root, where);
        for (QWidget* w : root->findChildren<QWidget*>())
            visit(w, where);
    }
    void Action(QAction* a, const QString& where)
    {
        if (!actions_.insert(a).second || a->isSeparator())
            return;
        const QString at = where + "/" + (a->objectName().isEmpty() ? plain(a->text()) : a->objectName());
        add(at + ".text", a->text());
        add(at + ".toolTip", a->toolTip());
        add(at + ".statusTip", a->statusTip());
        add(at + ".whatsThis", a->whatsThis());
        if (a->menu())
            Widget(a->menu(), at);
    }
    void Text(const QString& where, const QString& text) { add(where, text); }
    const std::vector<std::pair<QString, QString>>& Seen() const { return seen_; }

private:
    void visit(QWidget* w, const QString& where)
    {
        if (!widgets_.insert(w).second)
            return;
        const QString at = where + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
        if (w->isWindow())
            add(at + ".windowTitle", w->windowTitle());
        add(at + ".accessibleName", w->accessibleName());
        if (!dynamic_cast<THelpPaintBox*>(w)) // the help topic itself, German until English topics exist
            add(at + ".accessibleDescription", w->accessibleDescription());
        add(at + ".toolTip", w->toolTip());
        add(at + ".statusTip", w->statusTip());
        add(at + ".whatsThis", w->whatsThis());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(at + ".text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(at + ".text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(at + ".title", group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(at + ".placeholder", edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(at + ".tab", tabs->tabText(i));
                add(at + ".tabToolTip", tabs->tabToolTip(i));
            }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(at + ".item", combo->itemText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                add(at + ".item", index.data(Qt::DisplayRole).toString());
                add(at + ".itemToolTip", index.data(Qt::ToolTipRole).toString());
            }
        if (auto* bar = qobject_cast<QStatusBar*>(w))
            add(at + ".message", bar->currentMessage());
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(at + ".title", menu->title());
        for (QAction* a : w->actions())
            Action(a, at);
    }
    void add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            seen_.emplace_back(where, text);
    }

    std::set<QWidget*> widgets_;
    std::set<QAction*> actions_;
    std::vector<std::pair<QString, QString>> seen_;
};

// The accelerator letter of a text; null when it has none.
QChar accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toLower();
            ++i;
        }
    return {};
}

// Fails on a letter two entries of one menu (or one dialog page) share.
void expectDistinct(const std::vector<QString>& texts, const QString& where)
{
    std::map<QChar, QString> taken;
    for (const QString& text : texts) {
        if (Qt::mightBeRichText(text))
            continue; // a link's markup, not an accelerator
        const QChar letter = accelerator(text);
        if (letter.isNull())
            continue;
        const auto [it, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << where.toStdString() << ": '" << text.toStdString() << "' and '"
                           << it->second.toStdString()
                           << "' share the accelerator " << QString(letter).toStdString();
    }
}

void expectDistinctInMenu(QMenu* menu, const QString& where)
{
    std::vector<QString> texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) {
            texts.push_back(a->text());
            if (a->menu())
                expectDistinctInMenu(a->menu(), where + "/" + plain(a->text()));
        }
    expectDistinct(texts, where);
}

// Whether the user sees the widget where `root` is shown: neither it nor a parent up to root is hidden.
bool shownWithin(const QWidget* w, const QWidget* root)
{
    for (; w && w != root; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

// The texts with accelerators of one page of a dialog: labels, buttons and group titles below
// `root`, leaving out what lies below `skip`.
void acceleratorTexts(QWidget* root, const QWidget* skip, std::vector<QString>& texts)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!shownWithin(w, root) || (skip && (w == skip || skip->isAncestorOf(w))))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.push_back(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.push_back(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts.push_back(group->title());
    }
}

// Each page of a dialog (all of it when it has no pages) with the controls around the pages.
void expectDistinctInDialog(QWidget* dialog, const QString& where)
{
    auto* pages = dialog->findChild<QTabWidget*>();
    std::vector<QString> around;
    acceleratorTexts(dialog, pages, around);
    if (!pages) {
        expectDistinct(around, where);
        return;
    }
    for (int i = 0; i < pages->count(); ++i) {
        std::vector<QString> texts = around;
        acceleratorTexts(pages->widget(i), nullptr, texts);
        expectDistinct(texts, where + "/" + pages->tabText(i));
    }
}

// The print dialog as the print command shows it, before it is cancelled.
TTextCollector* printTexts = nullptr;

struct EnglishWindows : ::testing::Test {
    static void SetUpTestSuite()
    {
        translator = new QTranslator;
        ASSERT_TRUE(translator->load(QStringLiteral(ORBIL_EN_QM))) << ORBIL_EN_QM;
        QCoreApplication::installTranslator(translator);
        german = new TGermanTexts(readTsFile(QStringLiteral(ORBIL_EN_TS)));
    }
    static void TearDownTestSuite()
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        delete german;
    }

    EnglishWindows() : host(ORBIL_BIN_DIR)
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("share")));
        settings = std::make_unique<TGlobalOptions>(&host, dir.file("orbil.ini"));
        settings->Language = "EN";
        settings->DLLName = "TGT_Z80.so";
        settings->ASMOptions = "";
        settings->ParserOptions = "";
        form = std::make_unique<TAsmCodeEditMainForm>(*settings, &host);
        form->show();
        QApplication::processEvents();
        writeFile(dir.file("prog.asm"), "        ORG 0\r\nstart:  LD A,1\r\n        JP start\r\n");
        form->OpenPath(q(dir.file("prog.asm")));
        QApplication::processEvents();
    }
    ~EnglishWindows() override
    {
        form.reset();
        settings.reset();
    }
    TCodeEditForm& editor() { return *form->Editor(); }

    // Fails on every text still German.
    static void expectEnglish(const TTextCollector& texts)
    {
        ASSERT_FALSE(texts.Seen().empty());
        for (const auto& [where, text] : texts.Seen()) {
            const QString found = german->Find(text);
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ": '" << text.toStdString() << "' (German: '"
                                         << found.toStdString() << "')";
        }
    }
    // Checks the texts and accelerators of a window that is shown.
    static void expectEnglishWindow(QWidget* window, const QString& name)
    {
        TTextCollector texts;
        texts.Widget(window, name);
        expectEnglish(texts);
        expectDistinctInDialog(window, name);
    }
    // Opens the modal dialog `open` shows, checks its texts and accelerators, and closes it.
    static void expectEnglishDialog(const QString& name, const std::function<void()>& open)
    {
        SCOPED_TRACE(name.toStdString());
        answerModalDialog(open, [&](QWidget* shown) {
            expectEnglishWindow(shown, name);
            static_cast<QDialog*>(shown)->reject();
        });
    }

    static inline QTranslator* translator = nullptr;
    static inline TGermanTexts* german = nullptr;
    TTempDir dir;
    TGuiHost host;
    TMessageDialogs dialogs;
    std::unique_ptr<TGlobalOptions> settings;
    std::unique_ptr<TAsmCodeEditMainForm> form;
};

TEST_F(EnglishWindows, TheCheckFindsGermanWholeOrInPiecesAndLetsEnglishPass)
{
    struct Case {
        const char* text;
        bool german;
    };
    const Case cases[] = {
        {"&Datei", true},
        {"Datei", true},
        {"Die Datei «/tmp/a.asm» existiert nicht mehr.", true}, // a placeholder filled in
        {"3 Warnungen/Hinweise", true},
        {"Größe", true}, // an umlaut
        {"&File", false},
        {"Installed &modules:", false}, // "alle" inside a word is no German
        {"Registers", false},
        {"Bookmark &3", false},
        {"Deutsch", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!german->Find(QString::fromUtf8(c.text)).isEmpty(), c.german) << c.text;
}

TEST_F(EnglishWindows, TheMainWindowItsMenusAndToolBars)
{
    editor().InsertText(0, 0, {"; typed", ""}); // the undo command names the step
    form->UpdateActionStates();
    for (QAction* entry : form->menuBar()->actions())
        if (entry->menu())
            emit entry->menu()->aboutToShow(); // the menus that fill themselves when opened
    TTextCollector texts;
    texts.Widget(form.get(), "MainWindow");
    for (QToolBar* bar : form->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            texts.Action(a, "ToolBar");
    expectEnglish(texts);
    EXPECT_EQ(form->Action("ActionEditUndo")->text(), "&Undo: Insert");
    EXPECT_EQ(form->Action("ActionFileSaveAs")->text(), "Save &As...");

    std::vector<QString> menus;
    for (QAction* entry : form->menuBar()->actions()) {
        menus.push_back(entry->text());
        if (entry->menu())
            expectDistinctInMenu(entry->menu(), plain(entry->text()));
    }
    EXPECT_EQ(menus, (std::vector<QString>{"&File", "&Edit", "&Search", "&View", "&Project", "&Assembler", "&Options",
                                           "&Help"}));
    expectDistinct(menus, "menu bar");
}

TEST_F(EnglishWindows, TheEditorWindowItsPopupMenuAndStatusBar)
{
    emit editor().PopupMenu1->aboutToShow();
    TTextCollector texts;
    texts.Widget(&editor(), "Editor");
    texts.Widget(editor().PopupMenu1, "Popup");
    expectEnglish(texts);
    expectDistinctInMenu(editor().PopupMenu1, "popup menu");
    std::vector<QString> status;
    for (QLabel* label : editor().StatusBar1->findChildren<QLabel*>())
        status.push_back(label->text());
    EXPECT_NE(std::find(status.begin(), status.end(), "Insert"), status.end());
}

TEST_F(EnglishWindows, EveryDialogQuestionAndMessage)
{
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogsShown[] = {
        {"Options", [&] { form->Action(TCommand::OptionsEnvironment)->trigger(); }},
        {"Project", [&] { form->Action(TCommand::ProjectFileManagement)->trigger(); }},
        {"Default search path", [&] { form->Action(TCommand::OptionsAsmDefSearchPath)->trigger(); }},
        {"Find", [&] { form->Action(TCommand::FindSearch)->trigger(); }},
        {"Replace", [&] { form->Action(TCommand::FindReplace)->trigger(); }},
        {"Go to line", [&] { form->Action(TCommand::FindLine)->trigger(); }},
        {"EPROM emulator", [&] { form->Action(TCommand::OptionsEpromEmulator)->trigger(); }},
        {"About", [&] { form->Action(TCommand::HelpInfo)->trigger(); }},
        {"Assembler defaults (the engine's)", [&] { form->Action(TCommand::OptionsAsmDefaults)->trigger(); }},
        {"Find address", [&] { form->Action(TCommand::FindAddress)->trigger(); }},
        {"Question",
         [] { AskYesNoCancel(uiText(srchtext::kReplaceQuestion), uiText(srchtext::kReplaceQuestionCaption)); }},
        {"Search failed", [] { ShowInfo(uiText(srchtext::kSearchFailedCaption), "x", TInfoDialog::SearchFailed); }},
        {"Information", [] { ShowInfo("Orbil", "x", TInfoDialog::Info); }},
        {"Error", [] { ShowInfo("Orbil", "x", TInfoDialog::Error); }},
        {"Warning", [] { ShowInfo("Orbil", "x", TInfoDialog::Warning); }},
        {"Symbol completion",
         [&] {
             TSymbolCompletionForm completion(&editor());
             completion.ShowCompletion(0, 0, {"start", "stop"});
         }},
    };
    for (const auto& d : dialogsShown)
        expectEnglishDialog(QString::fromUtf8(d.name), d.open);
}

TEST_F(EnglishWindows, ThePrintDialogAllPages)
{
    TTextCollector texts;
    printTexts = &texts;
    TCodePrinter::PdfOnly = true;
    TCodePrinter::BeforeShow = [](TPrintCodeDialog& dialog) {
        printTexts->Widget(&dialog, "Print");
        expectDistinctInDialog(&dialog, "Print");
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    };
    form->Action(TCommand::FilePrint)->trigger();
    TCodePrinter::BeforeShow = nullptr;
    TCodePrinter::PdfOnly = false;
    printTexts = nullptr;
    expectEnglish(texts);
}

TEST_F(EnglishWindows, TheSyntaxHelpWindowItsButtonsAndMenu)
{
    form->Action(TCommand::HelpSyntax)->trigger();
    TSyntaxHelpForm* help = form->HelpWindow();
    ASSERT_NE(help, nullptr);
    expectEnglishWindow(help, "syntax help");
    for (QMenu* menu : help->findChildren<QMenu*>())
        expectDistinctInMenu(menu, "syntax help menu");
}

// The program help in English: its buttons, and the English pages.
TEST_F(EnglishWindows, TheProgramHelpWindowAndItsPages)
{
    form->Action(TCommand::HelpContents)->trigger();
    TProgramHelpForm* help = form->ProgramHelpWindow();
    ASSERT_NE(help, nullptr);
    expectEnglishWindow(help, "program help");
    EXPECT_TRUE(help->Browser->source().path().endsWith("/help/en/index.html")) << help->Browser->source().toString().toStdString();
    EXPECT_FALSE(help->Browser->toPlainText().contains(QString::fromUtf8("ü")));
}

// An assembly run with English: the information window's status, the message list's items with
// the engine's own text in English, which differs from the German one of the same error.
TEST_F(EnglishWindows, AnAssemblyRunReportsInEnglish)
{
    form->Action(TCommand::AssemblerAssemble)->trigger();
    ASSERT_TRUE(form->SuccessFlag);
    {
        TTextCollector texts;
        texts.Widget(&form->infoForm(), "AssemblerInformation");
        expectEnglish(texts);
        const QList<QLabel*> labels = form->infoForm().findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [](QLabel* l) { return l->text() == "Assembled successfully."; }));
    }

    writeFile(dir.file("bad.asm"), "        LD A,(IX+200)\r\n");
    const auto runMessage = [&](const char* language) {
        settings->Language = language;
        form->OpenPath(q(dir.file("bad.asm")));
        form->Action(TCommand::AssemblerAssemble)->trigger();
        EXPECT_FALSE(form->SuccessFlag);
        TMessageList& list = *editor().ListBox1;
        EXPECT_GE(list.count(), 1);
        return list.count() > 0 ? list.Text(0) : QString();
    };
    const QString english = runMessage("EN");
    TTextCollector texts;
    texts.Widget(editor().ListBox1, "MessageList");
    texts.Widget(&form->infoForm(), "AssemblerInformation");
    expectEnglish(texts);
    EXPECT_TRUE(english.contains("(E10068)")) << english.toStdString();
    EXPECT_TRUE(english.contains(QString::fromUtf8("“%1” line 1 (pass").arg(q(dir.file("bad.asm")))))
        << english.toStdString();
    const QString germanText = runMessage("DE");
    EXPECT_TRUE(germanText.contains("(E10068)")) << germanText.toStdString();
    EXPECT_NE(english.left(english.indexOf(" (E10068)")), germanText.left(germanText.indexOf(" (E10068)")));
}

// The program makes its question and message boxes before it reads the settings that choose the
// language: they take the English texts when the translation comes later.
TEST_F(EnglishWindows, MessageBoxesMadeBeforeTheTranslationFollowIt)
{
    QCoreApplication::removeTranslator(translator);
    TQueryDialog query;
    TInfoDialog info;
    EXPECT_EQ(query.BitBtn1->text(), "&Ja");
    EXPECT_EQ(info.ErrorImg->accessibleName(), "Fehler");
    QCoreApplication::installTranslator(translator);
    QApplication::processEvents(); // the change of language reaches the widgets as a posted event
    EXPECT_EQ(query.BitBtn1->text(), "&Yes");
    EXPECT_EQ(query.BitBtn2->text(), "&No");
    EXPECT_EQ(query.BitBtn3->text(), "Cancel");
    EXPECT_EQ(query.QuestionImg->accessibleName(), "Question");
    EXPECT_EQ(info.ErrorImg->accessibleName(), "Error");
    EXPECT_EQ(info.SearchFailImg->accessibleName(), "Search failed");
    EXPECT_EQ(info.BitBtn1->text(), "OK");
}

// The texts a run makes of its results: message list items and symbol hints.
TEST_F(EnglishWindows, MessageItemsAndSymbolHints)
{
    const struct {
        TResultRecord record;
        const char* numberText;
        const char* shown;
    } items[] = {
        {{2, resultkind::kError, 10068, 5, 0, "/w/a.asm", ""}, "Expression out of range",
         "Expression out of range (E10068) “/w/a.asm” line 5 (pass 2)"},
        {{1, resultkind::kWarning, 1001, 7, 3, "/w/b.asm", ""}, "Gap filled",
         "Gap filled (W1001) “/w/b.asm” line 7 (pass 1) (macro line 3)"},
        {{1, resultkind::kText, 0, 3, 0, "/w/a.asm", "hello"}, "", "hello “/w/a.asm” line 3 (pass 1)"},
    };
    for (const auto& item : items)
        EXPECT_EQ(MessageDisplayText(item.record, QString::fromUtf8(item.numberText)), QString::fromUtf8(item.shown));
    EXPECT_EQ(TSymbolTable::Hint({"START", "255", "4", "1", "/w/a.asm"}),
              "START: /w/a.asm (4)(macro line 1)\r255 (dec.) = FF (hex.)");
    EXPECT_EQ(TSymbolTable::Hint({"LOOP", "-1", "9", "0", "/w/a.asm"}),
              "LOOP: /w/a.asm (9)\r-1 (dec.) = FFFFFFFF (hex.)");
}

} // namespace
