// orbil: the IDE. This start opens the files named on the command line in the editor window.
#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include "CodeEditorForm.h"
#include "EditorAccessibility.h"
#include "EditorPaintBox.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "IdeHost.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "WorkbenchTexts.h"

namespace {

// The fonts that settings files name are drawn with the fonts a Linux desktop has.
void registerFontSubstitutions()
{
    QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
    QFont::insertSubstitution("Courier", "DejaVu Sans Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("Arial", "DejaVu Sans");
    QFont::insertSubstitution("Symbol", "DejaVu Sans");
}

// X11 where a display is reachable, so that the windows can be placed (Wayland does not let a
// program place its windows); Wayland alone otherwise.
void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv)
{
    choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("orbil");
    QGuiApplication::setDesktopFileName("orbil");
    registerFontSubstitutions();
    installEditorAccessibility();

    TIdeHost host;
    TMessageDialogs dialogs;
    int result = 0;
    {
        TGlobalOptions settings(&host);
        TCodeEditForm editor(settings, &host);
        for (const QString& argument : QApplication::arguments().mid(1)) {
            const QString path = QFileInfo(argument).absoluteFilePath();
            try {
                editor.OpenFile(path, path.endsWith(".ASM", Qt::CaseInsensitive), TCodeEditForm::kAskReload);
            } catch (const EEditorFileError& failure) {
                ShowInfo(QString::fromUtf8(edtext::kOpenCaption), failure.message(), TInfoDialog::Error);
            }
        }
        if (editor.TabCount() == 0)
            editor.OpenFile(QString(), true, TCodeEditForm::kActivate);
        editor.resize(settings.Width, settings.EditHeight);
        editor.move(settings.Left, settings.Top);
        editor.show();
        editor.PaintBox1->setFocus();
        result = QApplication::exec();
        if (!settings.Save())
            ShowInfo(QString::fromUtf8(wbtext::kSettingsCaption),
                     QString::fromUtf8(wbtext::kSettingsNotSaved)
                         .arg(QString::fromStdString(settings.Path()), settings.lastError()),
                     TInfoDialog::Warning);
    }
    return result;
}
