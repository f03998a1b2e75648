// Build step: writes the keyboard reference page of the program help.
//   orbil_keys_page <language> <output.html> [<translation.qm>]
// With a translation the captions are its texts; without one they are the German originals.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTranslator>
#include <cstdio>

#include "KeyReference.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: orbil_keys_page <language> <output.html> [<translation.qm>]\n");
        return 2;
    }
    QTranslator translator;
    if (args.size() == 4) {
        if (!translator.load(args[3])) {
            std::fprintf(stderr, "orbil_keys_page: cannot load the translation %s\n", qPrintable(args[3]));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(KeyReferenceHtml(args[1]).toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "orbil_keys_page: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
