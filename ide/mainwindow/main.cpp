// orbil: the IDE. One program per user: a later start hands its command line to the running one.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWindow>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "CodeEditorMainForm.h"
#include "EditorAccessibility.h"
#include "GlobalOptionsUnit.h"
#include "IdeHost.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "MainWindowTexts.h"
#include "OrbilVersion.h"
#include "UiText.h"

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

// The windows speak the language the settings name: German as the text tables hold it, with Qt's own
// dialogs (file and printer dialogs, key names in menus) in Qt's German texts where installed; or
// English through the program's translation in the program directory.
void installTranslations(const TLocalOptions& settings, QTranslator& program, QTranslator& qt)
{
    if (settings.English()) {
        // Numbers and dates in English too, whatever the system's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        if (program.load(QStringLiteral("orbil_en"), folder))
            QCoreApplication::installTranslator(&program);
        else
            std::fprintf(stderr, "%s\n", uiText(mwtext::kNoTranslation).arg(folder).toLocal8Bit().constData());
        return;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qt.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

// The editor is placed below the bar's frame, which the desktop draws only once it shows the window:
// the start-up work waits for that (at most two seconds).
void waitUntilShown(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// "--version" anywhere on the command line: the version is printed and the program ends before it
// needs a display or hands anything to a running instance.
bool printVersionIfAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("orbil %s\n", ORBIL_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (printVersionIfAsked(argc, argv))
        return 0;
    choosePlatform();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons); // the icons are linked in from a static library
    QApplication::setApplicationName("orbil");
    QGuiApplication::setDesktopFileName("orbil");
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orbil.svg"))); // for desktops without the entry
    registerFontSubstitutions();
    installEditorAccessibility();

    TIdeHost host;
    TMessageDialogs dialogs;
    const QStringList arguments = QApplication::arguments().mid(1);
    int result = 0;
    {
        TGlobalOptions settings(&host);
        QTranslator programTexts, qtTexts;
        installTranslations(settings, programTexts, qtTexts);
        // A program of this user runs already: it takes the arguments, and this start ends
        // without a window of its own.
        TSingleInstance instance;
        if (settings.MultipleInstances)
            instance.Listen(); // several may run; the first one also serves later single starts
        else if (instance.HandOverOrListen({QDir::currentPath(), arguments}))
            return 0;

        TAsmCodeEditMainForm mainForm(settings, &host);
        TTerminationSignals termination;
        termination.onSignal = [&mainForm](int signal) { mainForm.EndBySignal(signal); };
        instance.onMessage = [&mainForm](const TInstanceMessage& message) {
            mainForm.TakeHandOver(message.arguments, message.workingFolder);
        };
        if (settings.Maximized)
            mainForm.showMaximized();
        else
            mainForm.show();
        mainForm.LayoutToolBars();
        waitUntilShown(mainForm);
        mainForm.FitFirstStartLayout(); // with the frame the desktop has drawn by now
        mainForm.RestoreHelpWindow();
        bool done = false;
        if (arguments.isEmpty())
            mainForm.ReopenOnStart();
        else
            done = mainForm.ApplyCommandLine(arguments, QDir::currentPath());
        mainForm.UpdateActionStates();
        if (!done && mainForm.EndSignal() == 0) // a signal during the start ends it as well
            result = QApplication::exec();
        mainForm.close();
        if (!settings.Save()) {
            const QString message = uiText(mwtext::kSettingsNotSaved)
                                        .arg(QString::fromStdString(settings.Path()), settings.lastError());
            if (mainForm.EndSignal() != 0) // no question box may hold an end by a signal
                std::fprintf(stderr, "orbil: %s\n", message.toLocal8Bit().constData());
            else
                ShowInfo(uiText(mwtext::kSettingsCaption), message, TInfoDialog::Warning);
        }
        if (mainForm.EndSignal() != 0)
            result = 128 + mainForm.EndSignal();
    }
    return result;
}
