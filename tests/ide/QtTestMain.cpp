// main() of the tests that need a QApplication: offscreen, with the font substitutions of the IDE.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
