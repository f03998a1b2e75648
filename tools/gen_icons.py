#!/usr/bin/env python3
"""Writes the action icons of the IDE to data/icons/ as SVG files (24 x 24, one style): pages,
folders, disks and tools drawn from a few shapes, with a small badge where an action adds to them.

    tools/gen_icons.py [OUTPUT_DIR]

Edit this script and run it again rather than the SVG files. The dialog icons (info, warning,
error, searchfail, question) are drawn by hand and not written here."""

import os
import sys

INK = "#26364a"
PAPER = "#ffffff"
FOLDER = "#f2c14e"
DISK = "#3f6fb5"
GREEN = "#2e9e4f"
RED = "#d33a2c"
BLUE = "#2a6fc9"
GREY = "#8a96a3"


def svg(*parts):
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n  {body}\n</svg>\n')


def page(x=4, y=2, w=14, h=19, lines=0):
    f = 4
    shape = (f'<path d="M{x} {y} H{x + w - f} L{x + w} {y + f} V{y + h} H{x} Z" fill="{PAPER}" stroke="{INK}" '
             f'stroke-width="1.2" stroke-linejoin="round"/>'
             f'<path d="M{x + w - f} {y} V{y + f} H{x + w}" fill="none" stroke="{INK}" stroke-width="1.2"/>')
    for i in range(lines):
        shape += (f'<path d="M{x + 2.5} {y + 7 + 3 * i} H{x + w - 3}" stroke="{GREY}" stroke-width="1.2"/>')
    return shape


def folder(x=2, y=5, w=20, h=15, fill=FOLDER):
    return (f'<path d="M{x} {y} H{x + 7} L{x + 9} {y + 2} H{x + w} V{y + h} H{x} Z" fill="{fill}" stroke="{INK}" '
            f'stroke-width="1.2" stroke-linejoin="round"/>')


def disk(x=3, y=3, s=18, fill=DISK):
    return (f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="1.5" fill="{fill}" stroke="{INK}" stroke-width="1.2"/>'
            f'<rect x="{x + 4}" y="{y}" width="{s - 8}" height="{s * 0.35:.1f}" fill="{PAPER}" stroke="{INK}" '
            f'stroke-width="1"/>'
            f'<rect x="{x + 3}" y="{y + s * 0.6:.1f}" width="{s - 6}" height="{s * 0.4 - 1:.1f}" fill="{PAPER}"/>')


def badge_plus(cx=18, cy=18, colour=GREEN):
    return (f'<circle cx="{cx}" cy="{cy}" r="5" fill="{colour}" stroke="{PAPER}" stroke-width="1"/>'
            f'<path d="M{cx - 2.7} {cy} H{cx + 2.7} M{cx} {cy - 2.7} V{cy + 2.7}" stroke="{PAPER}" stroke-width="1.8"/>')


def badge_cross(cx=18, cy=18):
    return (f'<circle cx="{cx}" cy="{cy}" r="5" fill="{RED}" stroke="{PAPER}" stroke-width="1"/>'
            f'<path d="M{cx - 2.2} {cy - 2.2} L{cx + 2.2} {cy + 2.2} M{cx + 2.2} {cy - 2.2} L{cx - 2.2} {cy + 2.2}" '
            f'stroke="{PAPER}" stroke-width="1.8"/>')


def pencil(x=12, y=11):
    return (f'<path d="M{x} {y + 9} L{x + 1} {y + 5} L{x + 8} {y - 2} L{x + 11} {y + 1} L{x + 4} {y + 8} Z" '
            f'fill="{FOLDER}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>')


def box(x=13, y=12, s=9, fill=BLUE):
    return (f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="1" fill="{fill}" stroke="{PAPER}" stroke-width="1"/>'
            f'<path d="M{x + 2} {y + 3} H{x + s - 2} M{x + 2} {y + 6} H{x + s - 2}" stroke="{PAPER}" stroke-width="1"/>')


def magnifier(cx=10, cy=10, r=6, handle=True):
    s = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e8f1fb" stroke="{INK}" stroke-width="1.8"/>')
    if handle:
        s += f'<path d="M{cx + r * 0.7:.1f} {cy + r * 0.7:.1f} L{cx + r + 6} {cy + r + 6}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    return s


def text(t, x=12, y=16, size=9, colour=INK, weight="bold"):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" font-weight="{weight}" '
            f'fill="{colour}" text-anchor="middle">{t}</text>')


def arrow_right(x=4, y=12, length=14, colour=GREEN):
    return (f'<path d="M{x} {y} H{x + length}" stroke="{colour}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M{x + length - 4} {y - 4} L{x + length + 1} {y} L{x + length - 4} {y + 4}" fill="none" '
            f'stroke="{colour}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')


def printer():
    return (f'<rect x="6" y="2.5" width="12" height="7" fill="{PAPER}" stroke="{INK}" stroke-width="1.1"/>'
            f'<rect x="2.5" y="9" width="19" height="9" rx="1.5" fill="{GREY}" stroke="{INK}" stroke-width="1.1"/>'
            f'<rect x="6" y="14" width="12" height="7.5" fill="{PAPER}" stroke="{INK}" stroke-width="1.1"/>'
            f'<circle cx="18.5" cy="11.5" r="0.9" fill="{GREEN}"/>')


def gear(cx=12, cy=12, colour=GREY):
    teeth = "".join(f'<rect x="{cx - 1.6}" y="{cy - 10}" width="3.2" height="5" fill="{colour}" stroke="{INK}" '
                    f'stroke-width="0.8" transform="rotate({a} {cx} {cy})"/>' for a in range(0, 360, 45))
    return (teeth + f'<circle cx="{cx}" cy="{cy}" r="6.5" fill="{colour}" stroke="{INK}" stroke-width="1.1"/>'
            f'<circle cx="{cx}" cy="{cy}" r="2.5" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>')


def book(colour=BLUE, mark=None):
    s = (f'<path d="M4 3 H18 V21 H6 A2 2 0 0 1 4 19 Z" fill="{colour}" stroke="{INK}" stroke-width="1.1"/>'
         f'<path d="M6 17 H18 V21 H6 A2 2 0 0 1 6 17 Z" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>')
    if mark:
        s += text(mark, 11.5, 13.5, 9, PAPER)
    return s


def chip():
    pins = "".join(f'<path d="M{x} 4 V7 M{x} 17 V20" stroke="{INK}" stroke-width="1.2"/>' for x in (8, 12, 16))
    return pins + f'<rect x="5" y="7" width="14" height="10" rx="1" fill="{INK}"/>'


def sliders():
    return (f'<path d="M4 7 H20 M4 12 H20 M4 17 H20" stroke="{INK}" stroke-width="1.4"/>'
            f'<rect x="7" y="4.5" width="4" height="5" rx="1" fill="{BLUE}" stroke="{INK}"/>'
            f'<rect x="14" y="9.5" width="4" height="5" rx="1" fill="{GREEN}" stroke="{INK}"/>'
            f'<rect x="9" y="14.5" width="4" height="5" rx="1" fill="{FOLDER}" stroke="{INK}"/>')


ICONS = {
    "filenew": svg(page(), badge_plus()),
    "filenewtext": svg(page(lines=4), badge_plus()),
    "projectnew": svg(folder(), box(), badge_plus(7, 17)),
    "fileopen": svg(folder(), page(7, 3, 11, 12), folder(2, 9, 20, 11)),
    "projectopen": svg(folder(), box(11, 8, 10), folder(2, 10, 20, 10)),
    "filesave": svg(disk()),
    "filesaveas": svg(disk(2, 2, 16), pencil()),
    "projectsave": svg(disk(2, 2, 16), box()),
    "projectsaveas": svg(disk(2, 2, 16), box(), pencil(3, 12)),
    "filesaveall": svg(disk(7, 1, 15), disk(2, 7, 15)),
    "fileclose": svg(page(), badge_cross()),
    "fileprint": svg(printer()),
    "fileprintsetup": svg(printer(), gear(18, 18, "#cfd6de")),
    "fileexit": svg(f'<rect x="4" y="2.5" width="11" height="19" fill="#b7793a" stroke="{INK}" stroke-width="1.2"/>',
                    f'<circle cx="12.5" cy="12" r="1" fill="{INK}"/>', arrow_right(11, 12, 9, RED)),
    "editundo": svg(f'<path d="M8 7 H15 A5 5 0 0 1 15 17 H7" fill="none" stroke="{BLUE}" stroke-width="2.6" stroke-linecap="round"/>',
                    f'<path d="M10 3 L5.5 7 L10 11" fill="none" stroke="{BLUE}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>'),
    "editcut": svg(f'<circle cx="7" cy="17" r="3.2" fill="none" stroke="{INK}" stroke-width="1.8"/>',
                   f'<circle cx="17" cy="17" r="3.2" fill="none" stroke="{INK}" stroke-width="1.8"/>',
                   f'<path d="M9 14.5 L17 3 M15 14.5 L7 3" stroke="{GREY}" stroke-width="2" stroke-linecap="round"/>'),
    "editcopy": svg(page(3, 2, 12, 15, 2), page(9, 7, 12, 15, 3)),
    "editpaste": svg(f'<rect x="4" y="4" width="14" height="18" rx="1.5" fill="#c89b5a" stroke="{INK}" stroke-width="1.1"/>',
                     f'<rect x="8" y="2" width="6" height="4" rx="1" fill="{GREY}" stroke="{INK}"/>', page(10, 9, 11, 13, 2)),
    "editclear": svg(page(lines=3), badge_cross()),
    "editselectall": svg(f'<rect x="3.5" y="3.5" width="17" height="17" fill="#dbe8f7" stroke="{BLUE}" stroke-width="1.4" stroke-dasharray="2.5 1.5"/>',
                         f'<path d="M7 9 H17 M7 12 H17 M7 15 H14" stroke="{INK}" stroke-width="1.4"/>'),
    "editindent": svg(f'<path d="M11 5 H21 M11 10 H21 M11 15 H21 M3 20 H21" stroke="{INK}" stroke-width="1.6"/>',
                      arrow_right(2, 10, 5)),
    "editunindent": svg(f'<path d="M11 5 H21 M11 10 H21 M11 15 H21 M3 20 H21" stroke="{INK}" stroke-width="1.6"/>',
                        f'<path d="M9 10 H3 M6 7 L2.5 10 L6 13" fill="none" stroke="{GREEN}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>'),
    "editansi2oem": svg(text("A", 6, 11, 9), arrow_right(7, 15, 7), text("Ö", 18, 21, 9, BLUE)),
    "editoem2ansi": svg(text("Ö", 6, 11, 9, BLUE), arrow_right(7, 15, 7), text("A", 18, 21, 9)),
    "findsearch": svg(magnifier()),
    "findreplace": svg(magnifier(9, 9, 5.5), text("ab", 17.5, 22, 8, BLUE)),
    "findnext": svg(magnifier(9, 9, 5.5), arrow_right(12, 19, 8)),
    "findnexterror": svg(f'<path d="M9 2.5 L16 15 H2 Z" fill="{RED}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>',
                         text("!", 9, 13.5, 9, PAPER), arrow_right(11, 19, 8, BLUE)),
    "findaddress": svg(magnifier(9, 9, 6), text("@", 9, 12, 8)),
    "findline": svg(magnifier(9, 9, 6), text("#", 9, 12.5, 9)),
    "asmassemble": svg(gear()),
    "asmrun": svg(gear(9, 9), f'<path d="M12 11 L22 16.5 L12 22 Z" fill="{GREEN}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>'),
    "asmsyntaxcheck": svg(page(lines=3), f'<path d="M11 16 L14 19.5 L21 10" fill="none" stroke="{GREEN}" stroke-width="2.8" stroke-linecap="round" stroke-linejoin="round"/>'),
    "asminfo": svg(gear(11, 11), f'<circle cx="18" cy="18" r="5" fill="{BLUE}" stroke="{PAPER}"/>', text("i", 18, 21, 8, PAPER)),
    "projectfiles": svg(box(3, 3, 18), page(8, 8, 12, 14, 2)),
    "projectaddfile": svg(box(2, 2, 13), page(8, 6, 12, 15, 2), badge_plus()),
    "projectoptions": svg(box(2, 2, 12), sliders()),
    "optionsenvironment": svg(sliders()),
    "optionseprom": svg(chip(), arrow_right(1, 12, 5, GREEN)),
    "optionsasmdefaults": svg(gear(12, 12, "#cfd6de"), sliders()),
    "optionssearchpath": svg(folder(), magnifier(14, 13, 4.5)),
    "helpcontents": svg(book(BLUE, "?")),
    "helpreference": svg(book(GREEN, "A")),
    "helpprocessor": svg(book(GREY), f'<rect x="8" y="7" width="7" height="6" fill="{INK}"/>'),
    "helpkeyword": svg(f'<circle cx="8" cy="12" r="5" fill="{FOLDER}" stroke="{INK}" stroke-width="1.2"/>',
                       f'<circle cx="7" cy="12" r="1.5" fill="{PAPER}" stroke="{INK}"/>',
                       f'<path d="M13 12 H22 M19 12 V16 M16 12 V15" stroke="{INK}" stroke-width="2"/>'),
    "helpsyntax": svg(f'<path d="M3 4 H21 V16 H11 L6 21 V16 H3 Z" fill="#dbe8f7" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
                      text("?", 12, 14, 10, BLUE)),
    "helpinfo": svg(f'<circle cx="12" cy="12" r="9.5" fill="{BLUE}" stroke="{INK}" stroke-width="1.1"/>', text("i", 12, 17, 13, PAPER)),
    # Images of the recent-files menu.
    "historyfile": svg(page(lines=3)),
    "historyproject": svg(box(3, 3, 18)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "icons")
    os.makedirs(out, exist_ok=True)
    for name, content in ICONS.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(content)
    print(f"{len(ICONS)} icons in {out}")


if __name__ == "__main__":
    main()
