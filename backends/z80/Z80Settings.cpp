// Z80 back-end settings.
#include "Z80Settings.h"

#include "OptionKeys.h"

namespace {

// In the order ASM_CONFIGURE writes them.
const TOptionKey<TZ80Settings> kKeys[] = {
    {"PROCTYPE",
     [](TZ80Settings& s, std::string_view v) {
         // The value must match a type name exactly, including case, to select a type.
         for (int i = 0; i < 3; ++i)
             if (v == kZ80Types[i].name)
                 s.type = static_cast<TZ80Type>(i); // any other value leaves the type unchanged
     },
     [](const TZ80Settings& s) { return std::string(kZ80Types[static_cast<int>(s.type)].name); }},
    {"PREDEFIO", [](TZ80Settings& s, std::string_view v) { s.predefIO = predefIoValue(v); },
     [](const TZ80Settings& s) { return std::to_string(s.predefIO); }},
    {"EXTENDEDSYNTAX", [](TZ80Settings& s, std::string_view v) { s.extendedSyntax = options::flagValue(v); },
     [](const TZ80Settings& s) { return flagText(s.extendedSyntax); }},
    {"UNDOCINSTR", [](TZ80Settings& s, std::string_view v) { s.undocInstr = options::flagValue(v); },
     [](const TZ80Settings& s) { return flagText(s.undocInstr && !s.isZ180()); }},
};

} // namespace

// Text that is not a number, or is a number outside 0..4, gives 0; for example, "2" gives 2 and
// "5" gives 0.
int predefIoValue(std::string_view text)
{
    int v = 0;
    return options::intValue(text, v) && v >= 0 && v <= 4 ? v : 0;
}

void TZ80Settings::apply(std::string_view text) { readOptionKeys(text, *this, kKeys); }

// The order matters: correct has to see the type read from the same string.
void TZ80Settings::parse(std::string_view text)
{
    apply(text);
    correct();
}

// After this runs, at most one of the two type-dependent options is still set, whichever fits the
// type.
void TZ80Settings::correct()
{
    if (isZ180())
        undocInstr = false;
    else
        predefIO = 0;
}

// Keys are written in kKeys order. UNDOCINSTR is written as false for Z180 types, even if the
// field is still set.
std::string TZ80Settings::optionString() const { return writeOptionKeys(*this, kKeys); }
