// Search, replace, Weitersuchen and Zeile suchen in the editor window, driven through their dialogs
// and the questions and messages they show.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include "DialogTestSupport.h"
#include "EditorFixture.h"
#include "EditorSearch.h"
#include "FindLineDialogForm.h"
#include "InfoDialogForm.h"
#include "ReplaceDialogForm.h"
#include "SearchDialogForm.h"
#include "TextSearch.h"

namespace {

using namespace searchopt;
using TAct = std::function<void(QWidget*)>;

// A dialog as it was shown: caption, text (question or message) and the visible icon's name.
struct TSeen {
    // The window title of the dialog.
    QString caption;
    // The message label's text for a TInfoDialog, or the text of the child label named "Question".
    QString text;
    // The name of the last visible image label of a TInfoDialog, empty if none is shown, or
    // "Question" for a question box.
    QString icon;
};

// Calls `open`; every modal dialog it shows is handed to the next act; dialogs beyond the acts are
// rejected. Returns the message and question boxes that were shown. An act runs from a timer of its
// own, so that a dialog it opens in turn (a refused confirm's message) is answered as well.
std::vector<TSeen> drive(const std::function<void()>& open, std::vector<TAct> acts)
{
    // Every dialog recorded, in the order it was first handed on.
    std::vector<TSeen> seen;
    std::size_t next = 0;
    // The dialog whose act is already queued; until that act has run, the timer skips it so it
    // isn't handled twice.
    QWidget* pending = nullptr;
    // An interval of 0 fires on every turn of the event loop, including the nested loop that a
    // modal dialog's exec runs, so each dialog is seen soon after it appears.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A dialog that stays open after its act has run, such as a search dialog that refused an
        // empty text, is handed to the next act on a later tick.
        if (!dialog || !dialog->isVisible() || dialog == pending)
            return;
        if (auto* info = dynamic_cast<TInfoDialog*>(dialog)) {
            QString icon;
            const std::pair<QLabel*, const char*> images[] = {{info->SearchFailImg, "SearchFailImg"},
                                                              {info->InfoImg, "InfoImg"},
                                                              {info->WarningImg, "WarningImg"},
                                                              {info->ErrorImg, "ErrorImg"}};
            // With several image labels visible, the last one in this list wins.
            for (const auto& [image, name] : images)
                if (!image->isHidden())
                    icon = name;
            seen.push_back({info->windowTitle(), info->Label1->text(), icon});
        } else if (const QLabel* question = dialog->findChild<QLabel*>("Question")) {
            seen.push_back({dialog->windowTitle(), question->text(), "Question"});
        }
        // The dialog is marked before its act is scheduled, so ticks that come before the act runs
        // pass it by.
        pending = dialog;
        if (next < acts.size()) {
            const TAct act = acts[next++];
            // Running the act from its own zero-delay timer lets this callback return first; a
            // dialog the act opens in turn is then caught by a later tick. With the dialog as
            // context, Qt drops the call if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [&pending, act, dialog] {
                act(dialog);
                pending = nullptr;
            });
        } else {
            QTimer::singleShot(0, dialog, [&pending, dialog] {
                // Dialogs beyond the acts are cast to QDialog and rejected.
                static_cast<QDialog*>(dialog)->reject();
                pending = nullptr;
            });
        }
    });
    // The timer stops when drive returns and the local QTimer is destroyed.
    timer.start();
    // open blocks inside the dialogs' exec calls; the timer drives them from there.
    open();
    return seen;
}

TAct press(const char* button)
{
    // Hands the dialog and the button's object name to click.
    return [button](QWidget* dialog) { click(dialog, button); };
}

// Fills a search or replace dialog and presses one of its buttons.
TAct fillIn(const QString& text, int options, const char* button = "BitBtn1", const QString& replacement = {})
{
    return [=](QWidget* dialog) {
        // A dialog of another type fails the assertion, and the act returns without touching it.
        auto* d = dynamic_cast<TSearchOptionsDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        d->SetSearchText(text);
        // Passing -1 as options leaves the dialog's options as they were.
        if (options >= 0)
            d->SetOptions(options);
        // Only a replace dialog gets the replacement text.
        if (auto* r = dynamic_cast<TReplaceDialog*>(dialog))
            r->ComboBox2->setEditText(replacement);
        click(dialog, button);
    };
}

// Converts from UTF-8 so that umlauts and the «» quotes in the expected captions compare equal.
QString u(const char* text) { return QString::fromUtf8(text); }

// Forward through the whole text, starting at its beginning.
constexpr int kAll = kForward | kWholeText | kFromBeginning;
// Forward through the whole text, starting at the caret.
constexpr int kHere = kForward | kWholeText | kFromCaret;

class SearchReplace : public EditorFixture {
protected:
    TEditorSearch& search() { return form->Searching(); }
    // Collapses the anchor onto the caret, so no selection remains.
    void caretAt(int line, int col)
    {
        TEditDataEntry* e = form->Current();
        e->SelectionActive = false;
        e->CaretLine = e->AnchorLine = line;
        e->CaretCol = e->AnchorCol = col;
    }
    // The anchor is the selection's start and the caret its end.
    void select(int sl, int sc, int el, int ec)
    {
        TEditDataEntry* e = form->Current();
        e->AnchorLine = sl;
        e->AnchorCol = sc;
        e->CaretLine = el;
        e->CaretCol = ec;
        e->SelectionActive = true;
    }
    std::vector<TSeen> searchFor(const QString& text, int options)
    {
        // One act fills in the dialog and presses BitBtn1; any further dialog, such as the
        // not-found message, is recorded and rejected.
        return drive([&] { form->Search(); }, {fillIn(text, options)});
    }
    std::vector<TSeen> replace(const QString& text, const QString& by, int options, bool all,
                               std::vector<TAct> answers = {})
    {
        // The fill-in act goes first, so the given answers go to the confirmation questions that
        // follow it; all picks BitBtn2, the "Alle ersetzen" button.
        answers.insert(answers.begin(), fillIn(text, options, all ? "BitBtn2" : "BitBtn1", by));
        return drive([&] { form->Replace(); }, answers);
    }
};

} // namespace

TEST_F(SearchReplace, OperationsDoNothingWithoutAFile)
{
    // No driver is running here, so if any of these calls opened a modal dialog the test would
    // stall.
    show();
    form->Search();
    form->Replace();
    form->SearchAgain();
    form->GoToLine();
    EXPECT_FALSE(search().CanSearchAgain());
}

TEST_F(SearchReplace, SearchPutsTheCaretOnTheOccurrenceWithoutSelectingIt)
{
    TEditDataEntry& e = open("nop\r\nld a,b\r\nLD A,$10\r\n");
    select(0, 0, 0, 2);
    EXPECT_TRUE(searchFor("ld a", kHere).empty());
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    EXPECT_FALSE(e.SelectionActive);
    EXPECT_TRUE(search().SearchIsLast());
    EXPECT_FALSE(search().ReplaceIsLast());
}

TEST_F(SearchReplace, AFailedSearchSaysSoAndLeavesTheCaret)
{
    open("nop\r\nld a,b\r\n");
    // The caret is placed mid-line to show that a failed search doesn't move it.
    caretAt(1, 2);
    const auto seen = searchFor("xyz", kHere);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, u("Suche fehlgeschlagen"));
    EXPECT_EQ(seen[0].text, u("Der Suchtext «xyz» wurde nicht gefunden."));
    EXPECT_EQ(seen[0].icon, "SearchFailImg");
    EXPECT_EQ(caret(), std::make_pair(1, 2));
}

TEST_F(SearchReplace, AnEmptySearchTextIsRefusedAndTheDialogStaysOpen)
{
    open("nop\r\n");
    // The first act leaves the options alone and presses BitBtn1 with no text. The second answers
    // the refusal message, and the third presses BitBtn2 in the search dialog, which is still
    // open.
    const auto seen = drive([&] { form->Search(); }, {fillIn("", -1), press("BitBtn1"), press("BitBtn2")});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, u("Suchen"));
    EXPECT_EQ(seen[0].text, u("Der Suchtext darf nicht leer sein!"));
    EXPECT_EQ(seen[0].icon, "SearchFailImg");
    EXPECT_FALSE(search().SearchIsLast());
    // The refused empty text is not added to the history.
    EXPECT_EQ(search().SearchDialog->ComboBox1->count(), 0);

    // BitBtn2 is "Alle ersetzen" in the replace dialog, so BitBtn3 comes last here.
    const auto replaced = drive([&] { form->Replace(); }, {fillIn("", -1), press("BitBtn1"), press("BitBtn3")});
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].caption, u("Suchen und Ersetzen"));
}

TEST_F(SearchReplace, TheDialogProposesTheWordOrTheSelectionAndItsRange)
{
    open("  ld a,(hl) x\r\nnop\r\n");
    TSearchDialog* d = search().SearchDialog;
    // Column 5 lies inside "a,(hl)", which is proposed whole, comma and parentheses included.
    caretAt(0, 5);
    drive([&] { form->Search(); }, {[&](QWidget*) {
              EXPECT_EQ(d->GetSearchText(), "a,(hl)");
              // Without a selection, the range group is disabled.
              EXPECT_FALSE(d->RadioGroup2->isEnabled());
              EXPECT_TRUE(d->WholeText->isChecked());
              EXPECT_TRUE(d->FromCaret->isChecked());
              EXPECT_TRUE(d->ComboBox1->hasFocus());
              d->reject();
          }});
    select(0, 2, 0, 4);
    drive([&] { form->Search(); }, {[&](QWidget*) {
              EXPECT_EQ(d->GetSearchText(), "ld");
              EXPECT_TRUE(d->RadioGroup2->isEnabled());
              EXPECT_TRUE(d->SelectedRange->isChecked());
              EXPECT_TRUE(d->FromBeginning->isChecked());
              d->reject();
          }});
    // cancelling restores the options the dialog had
    EXPECT_TRUE(d->WholeText->isChecked());
    // After the cancel, the radio buttons read as they did before the selection changed them.
    EXPECT_TRUE(d->FromCaret->isChecked());
}

TEST_F(SearchReplace, ASearchWithinTheSelectionStartsAtItsBeginning)
{
    open("ab ab\r\nab ab\r\n");
    select(0, 1, 1, 2);
    // a selection over two lines proposes the word at the caret ("ab"); the search starts at the
    // selection's beginning, where "b" is not the text
    drive([&] { form->Search(); }, {[&](QWidget* dialog) {
              EXPECT_EQ(search().SearchDialog->GetSearchText(), "ab");
              click(dialog, "BitBtn1");
          }});
    // The search starts at (0,1), where the text reads "b ab", so the first match is at column 3.
    EXPECT_EQ(caret(), std::make_pair(0, 3));
}

TEST_F(SearchReplace, EnterSearchesAndEscapeCancels)
{
    open("nop\r\nld a\r\n");
    drive([&] { form->Search(); }, {[&](QWidget*) {
              QTest::keyClicks(search().SearchDialog->ComboBox1, "ld");
              // Return triggers the default button, BitBtn1, which searches and puts the text into
              // the history.
              QTest::keyClick(search().SearchDialog->ComboBox1, Qt::Key_Return);
          }});
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    EXPECT_EQ(HistoryOf(search().SearchDialog->ComboBox1), (QStringList{"ld"}));
    caretAt(0, 0);
    drive([&] { form->Search(); }, {[&](QWidget*) {
              QTest::keyClick(search().SearchDialog->ComboBox1, Qt::Key_Escape);
          }});
    // Escape cancels, and the caret stays where caretAt put it.
    EXPECT_EQ(caret(), std::make_pair(0, 0));
}

TEST_F(SearchReplace, TheHistoriesKeepEveryTextOnce)
{
    open("a b\r\n");
    searchFor("a", kAll);
    searchFor("b", kAll);
    searchFor("a", kAll);
    // A repeated "a" is not stored a second time.
    EXPECT_EQ(HistoryOf(search().SearchDialog->ComboBox1), (QStringList{"a", "b"}));
    search().SearchDialog->SetSearchText("b");
    // Setting a text that is already in the history selects its entry; a new text leaves the index
    // at -1 but stays in the edit field.
    EXPECT_EQ(search().SearchDialog->ComboBox1->currentIndex(), 1);
    search().SearchDialog->SetSearchText("c");
    EXPECT_EQ(search().SearchDialog->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(search().SearchDialog->GetSearchText(), "c");

    // "a b" becomes " b", then " x"; the empty replacement is not stored in the replace history.
    replace("a", "", kAll, true);
    replace("b", "x", kAll, true);
    EXPECT_EQ(HistoryOf(search().ReplaceDialog->ComboBox1), (QStringList{"a", "b"}));
    EXPECT_EQ(HistoryOf(search().ReplaceDialog->ComboBox2), (QStringList{"x"}));
    EXPECT_EQ(form->Current()->LinesCopy(), (std::vector<std::string>{" x"}));
}

struct TConfirmCase {
    const char* name;
    bool all;
    std::vector<const char*> answers; // BitBtn1 Ja, BitBtn2 Nein, BitBtn3 Abbrechen
    std::string result;
    // An empty string means the test expects no summary message after the questions.
    const char* message; // empty: none
    // The expected caret after the operation.
    std::pair<int, int> caret;
};

// Runs the SearchReplace fixture once for each TConfirmCase in the table below.
class ReplaceConfirmed : public SearchReplace, public ::testing::WithParamInterface<TConfirmCase> {};

TEST_P(ReplaceConfirmed, AsksForEveryOccurrence)
{
    const TConfirmCase& c = GetParam();
    open("a a a\r\n");
    std::vector<TAct> answers;
    for (const char* a : c.answers)
        answers.push_back(press(a));
    // kConfirm makes each occurrence ask a question, and each answer from c.answers goes to one
    // question.
    const auto seen = replace("a", "bb", kAll | kConfirm, c.all, answers);
    ASSERT_GE(seen.size(), c.answers.size()) << c.name;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
        EXPECT_EQ(seen[i].caption, u("Suchen und ersetzen"));
        EXPECT_EQ(seen[i].text, u("Dieses Vorkommen ersetzen?"));
    }
    EXPECT_EQ(form->Current()->LinesCopy(), (std::vector<std::string>{c.result})) << c.name;
    // Only the replace-all cases end with an information message that gives the counts.
    if (*c.message) {
        ASSERT_EQ(seen.size(), c.answers.size() + 1) << c.name;
        EXPECT_EQ(seen.back().caption, u("Suchen und Ersetzen"));
        EXPECT_EQ(seen.back().text, u(c.message));
        EXPECT_EQ(seen.back().icon, "InfoImg");
    } else {
        EXPECT_EQ(seen.size(), c.answers.size()) << c.name;
    }
    EXPECT_EQ(caret(), c.caret) << c.name;
    EXPECT_FALSE(form->Current()->SelectionActive);
    EXPECT_TRUE(search().ReplaceIsLast());
}

// In "all yes no yes", "a a a" becomes "bb a bb" with 2 replaced and 1 not. A cancel counts the
// occurrence it was asked about as not replaced, and occurrences after it are not counted at all:
// "yes then cancel" reports 1 and 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceConfirmed,
    ::testing::Values(
        TConfirmCase{"all yes no yes", true, {"BitBtn1", "BitBtn2", "BitBtn1"}, "bb a bb",
                     "Der Suchtext «a» wurde 2 mal ersetzt und 1 mal nicht ersetzt.", {0, 6}},
        TConfirmCase{"all cancelled at once", true, {"BitBtn3"}, "a a a",
                     "Der Suchtext «a» wurde 0 mal ersetzt und 1 mal nicht ersetzt.", {0, 0}},
        TConfirmCase{"all, yes then cancel", true, {"BitBtn1", "BitBtn3"}, "bb a a",
                     "Der Suchtext «a» wurde 1 mal ersetzt und 1 mal nicht ersetzt.", {0, 3}},
        TConfirmCase{"first, yes", false, {"BitBtn1"}, "bb a a", "", {0, 0}},
        TConfirmCase{"first, no", false, {"BitBtn2"}, "a a a", "", {0, 0}}),
    [](const ::testing::TestParamInfo<TConfirmCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_'; for example, "all, yes then cancel" becomes "all__yes_then_cancel".
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SearchReplace, ReplaceAllIsOneUndoStepAndOneRedoStep)
{
    TEditDataEntry& e = open("aa\r\nx a\r\nab\r\n");
    // Four occurrences over three lines: two in "aa", one each in "x a" and "ab".
    const auto seen = replace("a", "b", kAll, true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, u("Der Suchtext «a» wurde 4 mal ersetzt und 0 mal nicht ersetzt."));
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"bb", "x b", "bb"}));
    EXPECT_EQ(form->UndoCaption(), u("&Rückgängig: Ersetzen"));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"aa", "x a", "ab"}));
    // A single undo restores every line and leaves nothing more to undo, so the whole replace was
    // one step.
    EXPECT_FALSE(e.Undo.CanUndo());
    form->Redo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"bb", "x b", "bb"}));
    EXPECT_FALSE(e.Undo.CanRedo());
}

TEST_F(SearchReplace, ReplacingTwoCharactersOfOneLineReportsTwo)
{
    TEditDataEntry& e = open("aa\r\n");
    const auto seen = replace("a", "b", kAll, true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, u("Der Suchtext «a» wurde 2 mal ersetzt und 0 mal nicht ersetzt."));
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"bb"}));
}

TEST_F(SearchReplace, AReplacementHoldingTheSearchTextIsNotReplacedAgain)
{
    TEditDataEntry& e = open("a a\r\nxa\r\n");
    // Each search resumes after the inserted "aa", so the text doesn't grow again.
    replace("a", "aa", kAll, true);
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"aa aa", "xaa"}));
}

TEST_F(SearchReplace, ReplaceAllWithinTheSelectionLeavesTheRestAlone)
{
    TEditDataEntry& e = open("a a\r\na a\r\na a\r\n");
    select(0, 2, 2, 1);
    const auto seen = drive([&] { form->Replace(); }, {[&](QWidget* dialog) {
                                auto* r = static_cast<TReplaceDialog*>(dialog);
                                EXPECT_TRUE(r->SelectedRange->isChecked());
                                r->SetSearchText("a");
                                r->ComboBox2->setEditText("b");
                                // Turning confirmation off lets the replace run without questions.
                                r->CheckBox3->setChecked(false);
                                click(dialog, "BitBtn2");
                            }});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, u("Der Suchtext «a» wurde 4 mal ersetzt und 0 mal nicht ersetzt."));
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"a b", "b b", "b a"}));
    EXPECT_FALSE(e.SelectionActive);
}

TEST_F(SearchReplace, AFailedReplaceSaysSo)
{
    open("nop\r\n");
    caretAt(0, 1);
    const auto seen = replace("xyz", "q", kAll, true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, u("Suchen und Ersetzen fehlgeschlagen"));
    EXPECT_EQ(seen[0].text, u("Der Suchtext «xyz» wurde nicht gefunden."));
    EXPECT_EQ(seen[0].icon, "SearchFailImg");
    EXPECT_EQ(caret(), std::make_pair(0, 1));
    // A failed replace leaves no undo step.
    EXPECT_FALSE(form->Current()->Undo.CanUndo());
}

TEST_F(SearchReplace, WeitersuchenAfterASearchFindsTheNextNotTheOneAtTheCaret)
{
    open("ab ab\r\nab\r\n");
    // A search from the beginning stops on the occurrence at (0,0).
    searchFor("ab", kAll);
    EXPECT_EQ(caret(), std::make_pair(0, 0));
    // Weitersuchen starts after the occurrence at the caret, so it doesn't find the same one
    // again.
    form->SearchAgain();
    EXPECT_EQ(caret(), std::make_pair(0, 3));
    form->SearchAgain();
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    // Past the last occurrence, the not-found message is recorded and rejected, and the caret
    // stays.
    const auto seen = drive([&] { form->SearchAgain(); }, {});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, u("Suche fehlgeschlagen"));
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    // backwards: from the caret to the start, over the line end
    searchFor("ab", kBackward | kWholeText | kFromBeginning);
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    form->SearchAgain();
    EXPECT_EQ(caret(), std::make_pair(0, 0)); // the leftmost occurrence of the line
}

TEST_F(SearchReplace, WeitersuchenAfterAReplaceReplacesOneOccurrenceAsItsOwnUndoStep)
{
    TEditDataEntry& e = open("a a a\r\n");
    // Without "all", only the first occurrence is replaced.
    replace("a", "X", kAll, false);
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"X a a"}));
    // Weitersuchen repeats the replace on the next occurrence.
    form->SearchAgain();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"X X a"}));
    EXPECT_EQ(caret(), std::make_pair(0, 2));
    // with confirmation: Ja and Nein only
    search().ReplaceDialog->CheckBox3->setChecked(true);
    // Nein leaves the text as it is but moves the caret to the occurrence it was asked about, at
    // column 4.
    const auto seen = drive([&] { form->SearchAgain(); }, {press("BitBtn2")});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, u("Dieses Vorkommen ersetzen?"));
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"X X a"}));
    EXPECT_EQ(caret(), std::make_pair(0, 4));
    EXPECT_FALSE(e.SelectionActive);
    // Each replace made by Weitersuchen is undone on its own, one step at a time.
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"X a a"}));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"a a a"}));
}

TEST_F(SearchReplace, GoToLineStaysWithinTheText)
{
    open("l1\r\nl2\r\nl3\r\n");
    caretAt(1, 1);
    drive([&] { form->GoToLine(); }, {[&](QWidget* dialog) {
              auto* d = dynamic_cast<TFindLineDialog*>(dialog);
              ASSERT_NE(d, nullptr);
              EXPECT_EQ(d->windowTitle(), u("Zeile suchen"));
              EXPECT_EQ(d->SpinEdit1->minimum(), 1);
              EXPECT_EQ(d->SpinEdit1->maximum(), 3);
              // The spin box runs from 1 to the line count and starts at the caret's line plus
              // one, here 2.
              EXPECT_EQ(d->SpinEdit1->value(), 2);
              d->SpinEdit1->setValue(99);
              // Values above the range are clamped to the last line.
              EXPECT_EQ(d->SpinEdit1->value(), 3);
              d->OkButton->click();
          }});
    // The caret moves to the start of the chosen line, which is index 2.
    EXPECT_EQ(caret(), std::make_pair(2, 0));
    drive([&] { form->GoToLine(); }, {[&](QWidget* dialog) {
              static_cast<TFindLineDialog*>(dialog)->SpinEdit1->setValue(1);
              // Cancel discards the value that was set.
              static_cast<TFindLineDialog*>(dialog)->CancelButton->click();
          }});
    EXPECT_EQ(caret(), std::make_pair(2, 0));
}

TEST_F(SearchReplace, TheDialogsShowTheirCaptionsAndNameEveryControl)
{
    open("x\r\n");
    TSearchDialog* s = search().SearchDialog;
    TReplaceDialog* r = search().ReplaceDialog;
    EXPECT_EQ(s->windowTitle(), u("Suchen"));
    EXPECT_EQ(r->windowTitle(), u("Suchen und Ersetzen"));
    EXPECT_EQ(s->Label1->text(), u("&Suchen nach"));
    EXPECT_EQ(r->Label2->text(), u("&Ersetzen durch"));
    EXPECT_EQ(s->GroupBox1->title(), u("Optionen"));
    EXPECT_EQ(s->CheckBox1->text(), u("&Groß-/Kleinschreibung beachten"));
    EXPECT_EQ(s->CheckBox2->text(), u("Nur ganze &Wörter"));
    EXPECT_EQ(r->CheckBox3->text(), u("Bestätig&ung"));
    EXPECT_TRUE(r->CheckBox3->isChecked());
    EXPECT_EQ(s->RadioGroup1->title(), u("Richtung"));
    EXPECT_EQ(s->RadioGroup2->title(), u("Bereich"));
    EXPECT_EQ(s->RadioGroup3->title(), u("Beginn"));
    EXPECT_EQ(s->Forward->text(), u("&Vorwärts"));
    EXPECT_EQ(s->Backward->text(), u("&Rückwärts"));
    EXPECT_EQ(s->SelectedRange->text(), u("Markierter &Bereich"));
    EXPECT_EQ(s->WholeText->text(), u("Gesamter &Text"));
    EXPECT_EQ(s->FromCaret->text(), u("&Cursorposition"));
    EXPECT_EQ(s->FromBeginning->text(), u("Text&anfang"));
    EXPECT_EQ(s->BitBtn1->text(), u("Suchen"));
    EXPECT_TRUE(s->BitBtn1->isDefault());
    EXPECT_EQ(r->BitBtn1->text(), u("Erset&zen"));
    EXPECT_TRUE(r->BitBtn1->isDefault());
    EXPECT_EQ(r->BitBtn2->text(), u("A&lle ersetzen"));
    EXPECT_EQ(search().FindLineDialog->Label1->text(), u("&Zeilennummer"));
    // defaults: forward, whole text, at the caret
    EXPECT_EQ(s->GetOptions(), kForward | kWholeText | kFromCaret);
    EXPECT_EQ(r->GetOptions(), kForward | kWholeText | kFromCaret | kConfirm);
    // Each dialog and each button, combo box, spin box and group box in it needs an accessible
    // name.
    for (QDialog* d : {static_cast<QDialog*>(s), static_cast<QDialog*>(r),
                       static_cast<QDialog*>(search().FindLineDialog)}) {
        EXPECT_FALSE(d->accessibleName().isEmpty());
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) ||
                qobject_cast<QGroupBox*>(w)) {
                EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            }
        }
    }
}

TEST_F(SearchReplace, OptionsAreReadAndWrittenAsBits)
{
    open("x\r\n");
    TReplaceDialog* r = search().ReplaceDialog;
    // Each pair is the options written and the options read back. Each radio group always has one
    // button checked: a cleared bit reads as the other choice, and where both bits of a group are
    // written, forward and whole text win.
    const std::vector<std::pair<int, int>> cases = {
        {0, kBackward | kSelection | kFromCaret},
        {kMatchCase | kForward | kWholeText | kFromBeginning | kConfirm,
         kMatchCase | kForward | kWholeText | kFromBeginning | kConfirm},
        {kWholeWords | kBackward | kSelection | kFromCaret, kWholeWords | kBackward | kSelection | kFromCaret},
        {kForward | kBackward | kSelection | kWholeText, kForward | kWholeText | kFromCaret},
    };
    for (const auto& [written, read] : cases) {
        r->SetOptions(written);
        EXPECT_EQ(r->GetOptions(), read) << written;
    }
}
