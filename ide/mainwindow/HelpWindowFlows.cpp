// The syntax help window from the main window: its place beside the editor, its colours and the
// help commands.
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "CodeEditorForm.h"
#include "ContextHelp.h"
#include "CodeEditorMainForm.h"
#include "EditFontList.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "ProgramHelpForm.h"
#include "SyntaxHelpForm.h"

namespace {
constexpr int kEditorMinimumWidth = 300; // beside the help window
} // namespace

void TAsmCodeEditMainForm::applyHelpColours()
{
    help_->SetColours(colorFromSetting(settings_.TextColor(hilite::kHelpText)),
                      colorFromSetting(settings_.BackgroundColor(hilite::kHelpText)),
                      colorFromSetting(settings_.TextColor(hilite::kHelpLink)), settings_.HelpFontSize);
}

void TAsmCodeEditMainForm::ArrangeEditorWindow()
{
    ArrangeEditorWindow(settings_.AutoUpdate);
    if (settings_.AutoUpdate)
        showContentsWhenEmpty();
}

// A help window that opens by itself (beside the editor, at the start) shows the contents until the
// caret's topic takes over, rather than an empty page.
void TAsmCodeEditMainForm::showContentsWhenEmpty()
{
    if (help_->isVisible() && help_->History().isEmpty())
        help_->ShowTopic("CONTENTS");
}

// The editor directly below the bar with its left edge and width; with the help window, the help
// window at the bar's left edge below it and the editor beside it (at least 300 wide, then ending at
// the bar's right edge), both as high as the editor.
void TAsmCodeEditMainForm::ArrangeEditorWindow(bool withHelp)
{
    const QRect bar = frameGeometry();
    const QSize frame = editor_->frameGeometry().size() - editor_->size(); // what the desktop draws around it
    int height = editor_->isVisible() ? editor_->height() : settings_.EditHeight;
    // On a first start the editor, when it is first shown, fills the screen below the bar.
    const bool fillBelowBar = firstStartEditor_ && !editor_->isVisible();
    firstStartEditor_ = false;
    if ((MaximizedLayout || fillBelowBar) && screen())
        height = screen()->availableGeometry().bottom() - bar.bottom() - frame.height();
    height = std::clamp(height, 200, std::max(desktopArea().height(), 200)); // also a damaged EditHeight
    int left = bar.left(), width = bar.width();
    // The help window as wide as the setting (and its least width allow) and as high as the
    // editor, frames included; the width it took.
    const auto placeHelp = [&] {
        const QSize helpFrame = help_->frameGeometry().size() - help_->size();
        help_->move(bar.left(), bar.bottom() + 1);
        help_->resize(std::max(std::min(settings_.HelpWidth, bar.width()) - helpFrame.width(), help_->minimumWidth()),
                      height + frame.height() - helpFrame.height());
        return help_->frameGeometry().width();
    };
    int helpWidth = 0;
    if (withHelp) {
        helpWidth = placeHelp();
        left = bar.left() + helpWidth;
        width = bar.width() - helpWidth;
        if (width <= kEditorMinimumWidth) {
            width = kEditorMinimumWidth;
            left = bar.right() + 1 - width;
        }
    }
    editor_->move(left, bar.bottom() + 1);
    editor_->resize(width - frame.width(), height);
    editor_->show();
    if (withHelp && !help_->isVisible()) {
        help_->show();
        if (placeHelp() != helpWidth) // again with the frame the window has now
            ArrangeEditorWindow(true);
    }
    bringEditorForward();
    UpdateActionStates();
    // A window shown for the first time has no frame yet; the desktop adds it a moment later, and
    // the maximised layout must then take it into account to end at the screen's bottom.
    if (frame.isNull() && MaximizedLayout)
        QTimer::singleShot(200, this, [this] { followBar(); });
    else if (frame.isNull() && fillBelowBar)
        QTimer::singleShot(200, this, [this] {
            const QSize drawn = editor_->frameGeometry().size() - editor_->size();
            if (editor_->isVisible() && screen() && !drawn.isNull())
                editor_->resize(frameGeometry().width() - drawn.width(),
                                std::max(screen()->availableGeometry().bottom() - frameGeometry().bottom() - drawn.height(), 200));
        });
}

void TAsmCodeEditMainForm::showHelpWindow()
{
    if (help_->isVisible())
        help_->raise();
    else
        ArrangeEditorWindow(true);
}

void TAsmCodeEditMainForm::RestoreHelpWindow()
{
    if (!settings_.HelpVisible)
        return;
    showHelpWindow();
    showContentsWhenEmpty();
}

void TAsmCodeEditMainForm::helpTopic(const QString& name)
{
    showHelpWindow();
    help_->ShowTopic(name);
}

// Editor und Umgebung: the program help at its contents.
void TAsmCodeEditMainForm::ActionHelpContentsExecute() { programHelp_->ShowContext(helpcontext::kContents); }

void TAsmCodeEditMainForm::ActionHelpReferenceExecute() { helpTopic("CONTENTS"); }
void TAsmCodeEditMainForm::ActionHelpProcessorRefExecute() { helpTopic("ASM_CONTENTS"); }

// F1: the topic of the word at the caret; Ctrl+F1: the topic of the caret line.
void TAsmCodeEditMainForm::ActionHelpKeywordExecute()
{
    showHelpWindow();
    editor_->ShowSyntaxHelp();
}

void TAsmCodeEditMainForm::ActionHelpSyntaxExecute()
{
    showHelpWindow();
    editor_->UpdateSyntaxHelp();
}
