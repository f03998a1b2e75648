// Settings of the Z80 back-end, read from and written to its options string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

enum class TZ80Type { Z80CPU = 0, HD64180 = 1, Z80180 = 2 };

// The processor types in the order of TZ80Type: the PROCTYPE value and the options dialog's text.
struct TZ80TypeName {
    const char* name;
    const char* description;
};
inline constexpr TZ80TypeName kZ80Types[] = {
    {"Z80CPU", "Z80 CPU"}, {"HD64180", "HD64180/Z64180"}, {"Z80180", "Z80180/Z8L180/Z8S180"}};

struct TZ80Settings {
    TZ80Type type = TZ80Type::Z80CPU;
    bool extendedSyntax = true;
    bool undocInstr = false;
    int predefIO = 0; // 0 = none, 1..4 = Z180 I/O registers at base (n - 1) * 40h

    bool isZ180() const { return type != TZ80Type::Z80CPU; }
    // Applies every item of an options string, then the corrections that depend on the type.
    void parse(std::string_view options);
    // Applies the items only (the options dialog shows what the string says, corrected on OK).
    void apply(std::string_view options);
    // The dependent corrections: Z180 types have no undocumented instructions, the Z80 no I/O labels.
    void correct();
    // "PROCTYPE=...;PREDEFIO=n;EXTENDEDSYNTAX=b;UNDOCINSTR=b;"
    std::string optionString() const;
};

// PREDEFIO value: a number 0..4, anything else counts as 0.
int predefIoValue(std::string_view text);

// The options dialog in libOrbilDialogs.so: shows the settings with the keys of an options string
// applied; on OK stores the chosen settings and returns true.
using TZ80Dialog = bool (*)(TZ80Settings& settings, const std::string& options, QWidget* parent, int32_t language);
constexpr const char* kZ80DialogEntry = "ORBIL_DIALOG_Z80";
