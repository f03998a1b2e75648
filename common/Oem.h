// The OEM code page of DOS programs (code page 850): the characters it can represent.
#pragma once

namespace oem {

// Whether a character exists in code page 850.
bool isOemCharacter(char32_t c);

// One byte of Windows-1252 text as the code page 850 byte of the same character and back; a
// character the other code page lacks becomes "?".
char fromAnsi(char c);
char toAnsi(char c);

} // namespace oem
