// The OEM code page of DOS programs (code page 850): the characters it can represent.
#pragma once

namespace oem {

// Whether a character exists in code page 850.
bool isOemCharacter(char32_t c);

} // namespace oem
