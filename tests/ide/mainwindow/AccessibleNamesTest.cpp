// Every window of the IDE, walked control by control: each control a person can reach with the
// keyboard or that shows a text has a name that assistive technology can read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "AsmInfoForm.h"
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "DialogTestSupport.h"
#include "EditorAccessibility.h"
#include "EpromEmuConfigDlg.h"
#include "FindAddressDialogForm.h"
#include "FindLineDialogForm.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "OptionsDialog.h"
#include "PrintCodeDialog.h"
#include "ProgInfoDialogForm.h"
#include "ProjektForm.h"
#include "QueryDialogForm.h"
#include "ReplaceDialogForm.h"
#include "SearchDialogForm.h"
#include "SearchPathDialogForm.h"
#include "SymbolCompletionForm.h"
#include "SyntaxHelpForm.h"

namespace {

// The name a screen reader reads: the explicit accessible name, or what Qt derives from the
// control's own text or its label (buddy).
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Parts that Qt builds inside its own composite controls; they are read through their owner (the
// spin box's editor, the combo box's list, a scroll area's viewport and bars, the tab bar's scroll
// arrows).
bool partOfAComposite(QWidget* widget)
{
    if (widget->objectName().startsWith("qt_"))
        return true;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up) || qobject_cast<QTabBar*>(up))
            return true;
    return false;
}

// A control a person reaches with the keyboard or that shows a text.
bool needsAName(QWidget* widget)
{
    if (partOfAComposite(widget))
        return false;
    const bool showsText = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QGroupBox*>(widget) || qobject_cast<QLineEdit*>(widget);
    return showsText || widget->focusPolicy() != Qt::NoFocus;
}

// "Class objectName" of every control in the window (the window included) that has no name.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        if (w->isWindow() && w != window)
            continue; // another window, walked on its own
        if (w != window && !needsAName(w))
            continue;
        if (spokenName(w).trimmed().isEmpty())
            unnamed << QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
    }
    return unnamed;
}

struct AccessibleNamesFixture : ::testing::Test {
    AccessibleNamesFixture() : host(ORBIL_BIN_DIR)
    {
        installEditorAccessibility();
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("share")));
        settings = std::make_unique<TGlobalOptions>(&host, dir.file("orbil.ini"));
        settings->DLLName = "TGT_Z80.so";
        form = std::make_unique<TAsmCodeEditMainForm>(*settings, &host);
        form->show();
        writeFile(dir.file("prog.asm"), "start:  LD A,1\r\n        JP start\r\n        LD B,\r\n");
        form->OpenPath(QString::fromStdString(dir.file("prog.asm")));
        form->Action("ActionAssemblerAssemble")->trigger(); // the message list shows the error
        QApplication::processEvents();
    }
    ~AccessibleNamesFixture() override
    {
        form.reset();
        settings.reset();
    }
    TTempDir dir;
    TGuiHost host;
    TMessageDialogs dialogs;
    std::unique_ptr<TGlobalOptions> settings;
    std::unique_ptr<TAsmCodeEditMainForm> form;
};

using AccessibleNames = AccessibleNamesFixture;

} // namespace

TEST_F(AccessibleNames, EveryControlOfEveryWindowHasAName)
{
    TPageMetrics metrics;
    TPrintSource sample;
    sample.Path = "/w/prog.asm";
    sample.Lines = {"start:  LD A,1"};
    TLocalOptions scratch;
    struct TWindow {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const TWindow windows[] = {
        {"options", [] { return std::make_unique<TOptionsDialog>(); }},
        {"project", [&] {
             auto dialog = std::make_unique<TProjektForm>();
             dialog->SetProject(form->Project()); // as the main window opens it
             return dialog;
         }},
        {"search path", [] { return std::make_unique<TSearchPathDialog>(); }},
        {"search", [] { return std::make_unique<TSearchDialog>(); }},
        {"replace", [] { return std::make_unique<TReplaceDialog>(); }},
        {"find line", [] { return std::make_unique<TFindLineDialog>(); }},
        {"print", [&] { return std::make_unique<TPrintCodeDialog>(scratch, metrics, "lp", sample, 1, 0, 0); }},
        {"EPROM emulator", [] { return std::make_unique<TEpromEmuConfigDlg>(); }},
        {"about", [&] { return std::make_unique<TProgInfoDialog>(&host); }},
        {"assembler information", [] { return std::make_unique<TASMInfoForm>(); }},
        {"find address", [] { return std::make_unique<TFindAddressDialog>(); }},
        {"syntax help", [] { return std::make_unique<TSyntaxHelpForm>(); }},
        {"completion", [] { return std::make_unique<TSymbolCompletionForm>(); }},
        {"message box", [] {
             auto box = std::make_unique<TInfoDialog>();
             box->Prepare("Projekt öffnen", "Die Projektdatei ist beschädigt", TInfoDialog::Error);
             return box;
         }},
        {"question", [] {
             auto box = std::make_unique<TQueryDialog>();
             box->Prepare("Änderungen speichern?", "Datei schließen", true);
             return box;
         }},
    };
    // The program's own windows, as the user sees them after a run with an error.
    ASSERT_TRUE(form->Editor()->isVisible());
    EXPECT_EQ(unnamedControls(form.get()), QStringList()) << "main bar";
    EXPECT_EQ(unnamedControls(form->Editor()), QStringList()) << "editor with its message list";
    for (const TWindow& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = w.make();
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(unnamedControls(window.get()), QStringList());
        window->hide();
    }
}
