// Z80 back-end settings.
#include "Z80Settings.h"

#include "OptionString.h"

int predefIoValue(std::string_view text)
{
    int v = 0;
    return options::intValue(text, v) && v >= 0 && v <= 4 ? v : 0;
}

void TZ80Settings::parse(std::string_view text)
{
    options::forEachItem(text, [this](std::string_view key, std::string_view value) {
        if (key == "PROCTYPE") {
            if (value == "Z80CPU")
                type = TZ80Type::Z80CPU;
            else if (value == "HD64180")
                type = TZ80Type::HD64180;
            else if (value == "Z80180")
                type = TZ80Type::Z80180;
        } else if (key == "EXTENDEDSYNTAX") {
            extendedSyntax = options::flagValue(value);
        } else if (key == "UNDOCINSTR") {
            undocInstr = options::flagValue(value);
        } else if (key == "PREDEFIO") {
            predefIO = predefIoValue(value);
        }
    });
    correct();
}

void TZ80Settings::correct()
{
    if (isZ180())
        undocInstr = false;
    else
        predefIO = 0;
}

std::string TZ80Settings::optionString() const
{
    static const char* const kTypes[] = {"Z80CPU", "HD64180", "Z80180"};
    std::string s = "PROCTYPE=";
    s += kTypes[static_cast<int>(type)];
    s += ";PREDEFIO=" + std::to_string(predefIO) + ";";
    s += extendedSyntax ? "EXTENDEDSYNTAX=1;" : "EXTENDEDSYNTAX=0;";
    s += undocInstr && !isZ180() ? "UNDOCINSTR=1;" : "UNDOCINSTR=0;";
    return s;
}
