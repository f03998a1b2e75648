// main() of the IDE tests: a QApplication offscreen, the icons, the font substitutions of the IDE.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(icons);
    QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
