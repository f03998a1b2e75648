// The characters of the help markup's symbol runs.
#include "HelpSymbolFont.h"

// Letters map through the two tables and selected punctuation and upper-half codes through the
// switch. Every other character is returned unchanged.
char32_t helpSymbolChar(char32_t c)
{
    // The classic symbol character set: Greek letters on the Latin ones,
    // mathematical signs on some punctuation and on the upper half.
    static const char32_t kUpper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι', U'ϑ', U'Κ', U'Λ', U'Μ',
                                        U'Ν', U'Ο', U'Π', U'Θ', U'Ρ', U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    static const char32_t kLower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι', U'ϕ', U'κ', U'λ', U'μ',
                                        U'ν', U'ο', U'π', U'θ', U'ρ', U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    // The index is the offset from 'A': 'D' gives index 3 and 'Δ', and 'p' in the lower table
    // gives 'π'.
    if (c >= U'A' && c <= U'Z')
        return kUpper[c - U'A'];
    if (c >= U'a' && c <= U'z')
        return kLower[c - U'a'];
    // Codes not listed, such as digits, 0xB0, 0xB1 and 0xBD..0xC3, fall through to the default.
    switch (c) {
    case U'"': return U'∀';
    case U'$': return U'∃';
    case U'\'': return U'∋';
    case U'*': return U'∗';
    case U'-': return U'−';
    case U'@': return U'≅';
    case U'^': return U'⊥';
    case U'~': return U'∼';
    case 0xA1: return U'ϒ';
    case 0xA2: return U'′';
    case 0xA3: return U'≤';
    case 0xA4: return U'⁄';
    case 0xA5: return U'∞';
    case 0xA6: return U'ƒ';
    case 0xA7: return U'♣';
    case 0xA8: return U'♦';
    case 0xA9: return U'♥';
    case 0xAA: return U'♠';
    case 0xAB: return U'↔';
    case 0xAC: return U'←';
    case 0xAD: return U'↑';
    case 0xAE: return U'→';
    case 0xAF: return U'↓';
    case 0xB2: return U'″';
    case 0xB3: return U'≥';
    case 0xB4: return U'×';
    case 0xB5: return U'∝';
    case 0xB6: return U'∂';
    case 0xB7: return U'•';
    case 0xB8: return U'÷';
    case 0xB9: return U'≠';
    case 0xBA: return U'≡';
    case 0xBB: return U'≈';
    case 0xBC: return U'…';
    case 0xC4: return U'⊗';
    case 0xC5: return U'⊕';
    case 0xC6: return U'∅';
    case 0xC7: return U'∩';
    case 0xC8: return U'∪';
    case 0xC9: return U'⊃';
    case 0xCA: return U'⊇';
    case 0xCB: return U'⊄';
    case 0xCC: return U'⊂';
    case 0xCD: return U'⊆';
    case 0xCE: return U'∈';
    case 0xCF: return U'∉';
    case 0xD0: return U'∠';
    case 0xD1: return U'∇';
    case 0xD5: return U'∏';
    case 0xD6: return U'√';
    case 0xD7: return U'⋅';
    case 0xD8: return U'¬';
    case 0xD9: return U'∧';
    case 0xDA: return U'∨';
    case 0xDB: return U'⇔';
    case 0xDC: return U'⇐';
    case 0xDD: return U'⇑';
    case 0xDE: return U'⇒';
    case 0xDF: return U'⇓';
    case 0xE0: return U'◊';
    case 0xE1: return U'〈';
    case 0xE5: return U'∑';
    case 0xF1: return U'〉';
    case 0xF2: return U'∫';
    // For example '1' and '%' come back as given.
    default: return c;
    }
}
