#!/usr/bin/env python3
"""Writes data/TGT_AVR.PRC, the device descriptions of the AVR back-end.

Sources (Debian packages):
  avr-libc      /usr/lib/avr/include/avr/io*.h: I/O register addresses, bit numbers, interrupt
                vector numbers, FLASHEND, RAMEND, E2END, SPM_PAGESIZE of each device. The headers
                are run through the host preprocessor (cpp -dD) with the device macro defined, so
                shared headers and conditionals resolve exactly as for that device.
  binutils-avr  avr-as -mmcu=<device>: the core architecture number (ELF header flags) and, per
                instruction form, whether the device has it (a probe line that avr-as rejects is
                an instruction the device lacks).

Usage: tools/gen_avr_prc.py [output]   (default: data/TGT_AVR.PRC beside this script's parent)
"""
import os
import re
import subprocess
import sys
import tempfile

INCLUDE_DIR = "/usr/lib/avr/include"

# Devices in dialog order after "Generic AVR": the name as it is typed in PROCTYPE.
DEVICES = [
    "AT90S1200", "AT90S2313", "AT90S4433", "AT90S8515", "AT90S8535",
    "ATtiny13", "ATtiny2313", "ATtiny4313", "ATtiny24", "ATtiny44", "ATtiny84",
    "ATtiny25", "ATtiny45", "ATtiny85",
    "ATmega8", "ATmega8515", "ATmega8535", "ATmega16", "ATmega32", "ATmega64", "ATmega128",
    "ATmega162", "ATmega48", "ATmega48P", "ATmega88", "ATmega88P", "ATmega168", "ATmega168P",
    "ATmega328", "ATmega328P", "ATmega324P", "ATmega644P", "ATmega1284P",
    "ATmega640", "ATmega1280", "ATmega1281", "ATmega2560", "ATmega2561", "ATmega32U4",
]

GENERIC = "Generic AVR"

# The command list of the back-end, numbered from 1.
COMMANDS = (
    "ADC ADD ADIW AND ANDI ASR BCLR BLD BRBC BRBS BRCC BRCS BREQ BRGE BRHC BRHS BRID BRIE BRLO "
    "BRLT BRMI BRNE BRPL BRSH BRTC BRTS BRVC BRVS BSET BST CALL CBI CBR CLC CLH CLI CLN CLR CLS "
    "CLT CLV CLZ COM CP CPC CPI CPSE DEC EICALL EIJMP ELPM EOR FMUL FMULS FMULSU ICALL IJMP IN "
    "INC JMP LD LDD LDI LDS LPM LSL LSR MOV MOVW MUL MULS MULSU NEG NOP OR ORI OUT POP PUSH RCALL "
    "RET RETI RJMP ROL ROR SBC SBCI SBI SBIC SBIS SBIW SBR SBRC SBRS SEC SEH SEI SEN SER SES SET "
    "SEV SEZ SLEEP SPM ST STD STS SUB SUBI SWAP TST WDR").split()
assert len(COMMANDS) == 113
NUMBER = {name: i + 1 for i, name in enumerate(COMMANDS)}

# One probe line per instruction; "." is the current address, a valid branch target everywhere.
OPERANDS = {
    "ADIW": "r24,1", "SBIW": "r24,1", "BCLR": "0", "BSET": "0", "BLD": "r5,0", "BST": "r5,0",
    "BRBC": "0,.", "BRBS": "0,.", "CALL": "0", "JMP": "0", "RCALL": ".", "RJMP": ".",
    "CBI": "0,0", "SBI": "0,0", "SBIC": "0,0", "SBIS": "0,0", "SBRC": "r5,0", "SBRS": "r5,0",
    "ANDI": "r16,1", "ORI": "r16,1", "CBR": "r16,1", "SBR": "r16,1", "CPI": "r16,1",
    "SUBI": "r16,1", "SBCI": "r16,1", "LDI": "r16,1", "SER": "r16",
    "MULS": "r16,r17", "MULSU": "r16,r17", "FMUL": "r16,r17", "FMULS": "r16,r17",
    "FMULSU": "r16,r17", "MOVW": "r4,r6", "IN": "r5,0", "OUT": "0,r5",
    "LDD": "r5,Y+1", "STD": "Y+1,r5", "LDS": "r5,0x100", "STS": "0x100,r5",
    "PUSH": "r5", "POP": "r5",
}
SINGLE_REGISTER = {"ASR", "COM", "DEC", "INC", "LSL", "LSR", "NEG", "ROL", "ROR", "SWAP", "TST", "CLR"}
TWO_REGISTERS = {"ADC", "ADD", "AND", "CP", "CPC", "CPSE", "EOR", "MOV", "MUL", "OR", "SBC", "SUB"}
FORM_PROBED = {"LD", "ST", "LPM", "ELPM"}  # probed form by form in undefined_commands

LD_FORMS = ["X", "X+", "-X", "Y", "Y+", "-Y", "Z+", "-Z"]

# Words that predefined names must not take: registers, mnemonics, SREG flags, the assembler's own
# directives and operator words.
RESERVED = set(COMMANDS) | {"ESPM"}
RESERVED |= {"R%d" % i for i in range(32)} | {"X", "Y", "Z", "XL", "XH", "YL", "YH", "ZL", "ZH"}
RESERVED |= set("CZNVSHTI")
RESERVED |= set(
    "IF IFDEF ELSE ENDIF INCLUDE INCLUDEBINARY CAT END MACRO ENDMACRO ORG SETBASE DEFL EQU DEFB "
    "DEFW DEFINT DEFS DEFM ECHO DEFDATETIME CHKSUM CHKSUMSTART OUTPUT IFSTREQ DEFINE DEFSEGMENT "
    "SEGMENT ALIGN LIST DEFFMTSTR EXPORT ERROR PARAMETERFILE STOREDATA RECALLDATA REPT ENDREPT".split())
RESERVED |= set("AND OR XOR MOD SHL SHR NOT HI LO ON OFF OVERRIDE".split())

# Numeric constants of the headers that are no bit numbers.
NOT_BITS = {"E2PAGESIZE", "FUSE_MEMORY_SIZE", "XRAMSIZE", "SPM_PAGESIZE", "RAMSTART", "RAMEND",
            "XRAMEND", "E2END", "FLASHEND", "RAMSIZE", "E2SIZE", "FLASHSTART",
            "E2START", "FLASHSIZE", "XRAMSTART"}
NOT_BIT_PREFIXES = ("SIGNATURE_", "SLEEP_MODE", "FUSE_", "LFUSE", "HFUSE", "EFUSE", "LOCK", "SREG_")

SYMBOL = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def run_as(mcu, line):
    """(accepted, architecture) for one source line assembled for mcu."""
    with tempfile.TemporaryDirectory() as tmp:
        obj = os.path.join(tmp, "probe.o")
        p = subprocess.run(["avr-as", "-mmcu=" + mcu, "-o", obj, "-"], input=" %s\n" % line,
                           capture_output=True, text=True)
        if p.returncode < 0:
            raise SystemExit("avr-as crashed on %r for %s" % (line, mcu))
        if p.returncode != 0:
            return False, None
        flags = subprocess.run(["readelf", "-h", obj], capture_output=True, text=True).stdout
        m = re.search(r"Flags:\s+0x([0-9a-fA-F]+)", flags)
        return True, int(m.group(1), 16) & 0x7F


def probe_line(cmd):
    if cmd in OPERANDS:
        return "%s %s" % (cmd.lower(), OPERANDS[cmd])
    if cmd in SINGLE_REGISTER:
        return "%s r5" % cmd.lower()
    if cmd in TWO_REGISTERS:
        return "%s r5,r6" % cmd.lower()
    if cmd.startswith("BR"):
        return "%s ." % cmd.lower()
    return cmd.lower()


def undefined_commands(name, notes):
    """The UndefinedCmds entries of a device, from what avr-as accepts."""
    ok = lambda line: run_as(name.lower(), line)[0]
    entries = []
    for cmd in COMMANDS:
        n = NUMBER[cmd]
        if cmd in ("LD", "ST"):
            fmt = "ld r5,%s" if cmd == "LD" else "st %s,r5"
            if not ok(fmt % "Z"):
                entries.append(str(n))
            elif not all(ok(fmt % f) for f in LD_FORMS):
                entries.append("%dA" % n)
        elif cmd in ("LPM", "ELPM"):
            low = cmd.lower()
            if not ok(low):
                entries.append(str(n))
            elif not ok("%s r5,Z+" % low):
                # avr-as takes "Rd,Z" wherever the implied form exists and only refuses "Rd,Z+";
                # the data sheets list both register forms together (enhanced core) and only
                # the implied form for the classic devices, so both go.
                entries.append("%dA" % n)
                if ok("%s r5,Z" % low):
                    notes.append("%s: avr-as takes %s Rd,Z; the data sheet has the implied form only"
                                  % (name, cmd))
            elif not ok("%s r5,Z" % low):
                raise SystemExit("%s: avr-as takes %s Rd,Z+ but not Rd,Z" % (name, cmd))
        elif not ok(probe_line(cmd)):
            entries.append(str(n))
    return entries


def check_probes():
    """Every probe line must be valid syntax: the largest device takes all of them."""
    for cmd in COMMANDS:
        if cmd in FORM_PROBED:
            continue
        if not run_as("atmega2560", probe_line(cmd))[0]:
            raise SystemExit("probe line for %s is rejected even for atmega2560" % cmd)


def preprocess(device, arch):
    src = '#include <avr/io.h>\n'
    p = subprocess.run(["cpp", "-undef", "-nostdinc", "-x", "assembler-with-cpp", "-dD",
                        "-I", INCLUDE_DIR, "-D__AVR_%s__" % device, "-D__AVR_ARCH__=%d" % arch, "-"],
                       input=src, capture_output=True, text=True)
    if p.returncode != 0:
        raise SystemExit("cpp failed for %s: %s" % (device, p.stderr))
    defines = []  # (file, name, value) in order; #undef as value None
    current = ""
    for line in p.stdout.splitlines():
        m = re.match(r'^# \d+ "([^"]*)"', line)
        if m:
            current = os.path.basename(m.group(1))
            continue
        m = re.match(r"^#define\s+([A-Za-z_][A-Za-z0-9_]*)(\([^)]*\))?\s*(.*)$", line)
        if m:
            if m.group(2) is None:
                defines.append((current, m.group(1), m.group(3).strip()))
            continue
        m = re.match(r"^#undef\s+([A-Za-z_][A-Za-z0-9_]*)", line)
        if m:
            defines.append((current, m.group(1), None))
    return defines


def evaluate(text, table, depth=0):
    """Integer value of a constant macro body, or None."""
    if text is None or depth > 10:
        return None
    text = re.sub(r"\b(0[xX][0-9A-Fa-f]+|\d+)[uUlL]+\b", r"\1", text)

    def sub(m):
        v = evaluate(table.get(m.group(0)), table, depth + 1)
        if v is None:
            raise ValueError
        return str(v)

    try:
        text = re.sub(r"\b[A-Za-z_][A-Za-z0-9_]*\b", sub, text)  # hex digits after 0x are no word
    except ValueError:
        return None
    if not re.match(r"^[0-9A-Fa-fxX()+\-*/<> ]*$", text) or not text.strip():
        return None
    try:
        return int(eval(text, {"__builtins__": {}}))
    except Exception:
        return None


def is_device_header(fname):
    return fname.startswith("io") and fname.endswith(".h") and fname != "io.h"


class Device:
    def __init__(self, name, notes):
        self.name = name
        mcu = name.lower()
        accepted, self.arch = run_as(mcu, "nop")
        if not accepted:
            raise SystemExit("avr-as does not know %s" % mcu)
        self.undefined = undefined_commands(name, notes)
        self.has = lambda cmd: str(NUMBER[cmd]) not in self.undefined
        defines = preprocess(name, self.arch)
        table = {}
        for _, n, v in defines:
            if v is None:
                table.pop(n, None)
            else:
                table[n] = v
        self.io = []      # (name, io address)
        self.ext = []     # (name, data address)
        self.bits = []    # (name, bit)
        self.vectors = {} # name -> vector number
        self.skipped = []
        seen_bits = {}
        for fname, n, v in defines:
            if v is None or table.get(n) != v:
                continue  # undefined again later, or redefined: the last definition counts
            from_device = is_device_header(fname)
            body = table.get(v, v) if re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", v) else v  # register alias
            m = re.match(r"^_SFR_(IO|MEM)(8|16)\s*\((0[xX][0-9A-Fa-f]+|\d+)\)$", body)
            if m and (from_device or (fname == "common.h" and n in ("SREG", "SPL", "SPH", "RAMPZ", "EIND"))):
                addr = int(m.group(3), 0) + (0x20 if m.group(1) == "IO" else 0)
                if m.group(2) == "16":
                    continue  # 16-bit pairs: the data sheets name the L and H halves
                if 0x20 <= addr < 0x60:
                    self.io.append((n, addr - 0x20))
                else:
                    self.ext.append((n, addr))
                continue
            if not from_device and not (fname == "portpins.h" and re.match(r"^(P|PORT)[A-L][0-7]$", n)):
                continue
            m = re.match(r"^_VECTOR\s*\((\d+)\)$", v)
            if m:
                if n.endswith("_vect"):
                    self.vectors[n[:-5]] = int(m.group(1))
                continue
            if n.startswith("_") or n.endswith("_vect_num") or n in NOT_BITS or n.startswith(NOT_BIT_PREFIXES):
                continue
            val = evaluate(v, table)
            if val is None or not 0 <= val <= 7 or not re.match(r"^\(?\s*([0-7]|[A-Z][A-Z0-9_]*)\s*\)?$", v):
                continue
            if n in seen_bits:
                if seen_bits[n] != val:
                    notes.append("%s: bit %s defined as %d and %d, kept the first" % (name, n, seen_bits[n], val))
                continue
            seen_bits[n] = val
            self.bits.append((n, val))
        self.consts = {k: evaluate(table.get(k), table) for k in
                       ("FLASHEND", "RAMSTART", "RAMEND", "XRAMEND", "E2END", "E2PAGESIZE", "SPM_PAGESIZE",
                        "_VECTORS_SIZE")}
        if self.consts["FLASHEND"] is None:
            raise SystemExit("%s: no FLASHEND" % name)
        self.rom_words = (self.consts["FLASHEND"] + 1) // 2
        # Vector table: one word (RJMP) per vector, two (JMP) where the device has JMP.
        self.vector_words = 2 if self.has("JMP") else 1
        count = max(self.vectors.values()) + 1 if self.vectors else 1
        if self.consts["_VECTORS_SIZE"] != count * self.vector_words * 2:
            raise SystemExit("%s: vector table size %s does not match %d vectors of %d words"
                             % (name, self.consts["_VECTORS_SIZE"], count, self.vector_words))
        self.filter_names(notes)

    def filter_names(self, notes):
        def keep(section, items, others):
            out, names = [], set()
            for n, v in items:
                why = None
                if not SYMBOL.match(n):
                    why = "not a symbol"
                elif n.upper() in RESERVED:
                    why = "reserved word"
                elif n.upper() in others:
                    why = "also a register or label name"
                elif n.upper() in names:
                    if (n, v) in out:
                        continue  # the same definition twice
                    why = "defined twice"
                if why:
                    self.skipped.append((section, n, why))
                    continue
                names.add(n.upper())
                out.append((n, v))
            return out, names

        self.io, io_names = keep("IOLabels", self.io, set())
        self.ext, ext_names = keep("OtherLabels", self.ext, io_names)
        self.bits, _ = keep("IOBitLabels", self.bits, io_names | ext_names | {"RAMEND", "FLASHEND"})

    def other_labels(self):
        c = self.consts
        out = []
        if c["RAMSTART"] is not None and c["RAMEND"] is not None and c["RAMEND"] >= c["RAMSTART"]:
            out += [("RAMSTART", c["RAMSTART"]), ("RAMEND", c["RAMEND"])]
            if c["XRAMEND"] is not None and c["XRAMEND"] > c["RAMEND"]:
                out.append(("XRAMEND", c["XRAMEND"]))
        out.append(("FLASHEND", c["FLASHEND"]))
        if c["E2END"] is not None and c["E2END"] > 0:
            out.append(("E2END", c["E2END"]))
            if c["E2PAGESIZE"]:
                out.append(("E2PAGESIZE", c["E2PAGESIZE"]))
        if self.has("SPM") and c["SPM_PAGESIZE"]:
            out.append(("SPM_PAGESIZE", c["SPM_PAGESIZE"]))
        out.append(("RESET_ADDR", 0))
        for vname, num in sorted(self.vectors.items(), key=lambda kv: (kv[1], kv[0])):
            out.append((vname + "_ADDR", num * self.vector_words))
        out += sorted(self.ext, key=lambda kv: kv[1])
        return out


def generic_io():
    core = [("SREG", 63), ("SPH", 62), ("SPL", 61)]
    return [("IO%02X" % a, a) for a in range(64)] + core


HEADER = """\
; TGT_AVR.PRC - device descriptions for the Atmel AVR back-end (TGT_AVR).
;
; Generated by tools/gen_avr_prc.py; edit the script and run it again rather than this file.
; Register addresses, bit numbers, vector numbers and memory sizes are those of the device data
; sheets, read from the per-device headers of Debian's avr-libc (/usr/lib/avr/include/avr/io*.h).
; The instructions a device lacks were found with Debian's binutils-avr: every instruction form
; was assembled with avr-as -mmcu=<device>, and the forms it refused are listed.
;
; Layout
;   [DEVICES]                device name = text in the options dialog, in list order. The
;                            device name is what PROCTYPE holds (compared without regard to case).
;   [<device>]               ROMWordSize   = program memory in 16-bit words (absent: no limit)
;                            UndefinedCmds = command numbers (1..113) the device lacks; a number
;                                            with a letter restricts the forms instead:
;                                            61A / 106A  LD / ST with pointer Z only
;                                            65A / 51A   LPM / ELPM without operands only
;                                            65B / 51B   also Rd,Z, but not Rd,Z+
;                            IOLabels, IOBitLabels, OtherLabels name the label sections; when a
;                            key is absent the section is <device>_IOLabels and so on.
;   [<device>_IOLabels]      register = I/O address 0..63 (data address minus 20h). Each address
;                            listed here counts as implemented for IN, OUT, SBI, CBI, SBIC, SBIS.
;   [<device>_IOBitLabels]   bit name = bit number 0..7, for the registers in I/O space and the
;                            extended I/O registers alike.
;   [<device>_OtherLabels]   memory limits, vector addresses and extended I/O registers.
; All values are plain decimal numbers; a line starting with ';' is a comment.
;
; Naming
;   - Register and bit names are the data sheet names as avr-libc spells them. Only 8-bit
;     registers are listed (TCNT1L and TCNT1H, not TCNT1); port pin bits appear in both
;     spellings, PB5 and PORTB5.
;   - OtherLabels: RAMSTART, RAMEND (first and last SRAM data address; absent on devices without
;     SRAM), XRAMEND (last external RAM address, only on devices with an external memory bus),
;     FLASHEND (last program memory BYTE address), E2END (last EEPROM address), E2PAGESIZE
;     (EEPROM page in bytes), SPM_PAGESIZE (flash page for SPM in BYTES, only on devices with
;     SPM).
;   - Interrupt vectors: <vector>_ADDR = WORD address of the vector in program memory, where
;     <vector> is the avr-libc vector name without "_vect" (INT0_ADDR, TIMER0_OVF_ADDR,
;     USART_RX_ADDR ...); RESET_ADDR = 0. Vectors are one word apart on devices without JMP and
;     two words apart on devices with JMP.
;   - Extended I/O registers (data addresses 60h and above, reached with LDS/STS) are in
;     OtherLabels with their DATA address, e.g. UCSR0A = 192 on the ATmega328P.
;   - SREG bits are not listed: the back-end predefines the flags C Z N V S H T I as 0..7
;     (avr-libc's SREG_C..SREG_I are not taken over).
;   - Names that would clash with the assembler are left out: register names (R0..R31, X, Y, Z,
;     XL..ZH), mnemonics, the flag names, directives and operator words. A bit name equal to a
;     register or other label of the same device is left out too, since bit names replace
;     equally named labels. The names left out are listed at the end of this header.
;   - avr-libc's alias names are kept beside the data sheet names where it has them (vector
;     names such as TIM0_OVF and TIMER0_OVF, register names such as OCDR and MONDR).
;   - Generic AVR: every instruction, no program memory limit, every I/O address implemented.
;     Its I/O labels are IO00..IO3F (one per address, hexadecimal) and the core registers that
;     sit at the same address on every AVR: SREG, SPH, SPL. It has no bit or other labels.
"""


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "TGT_AVR.PRC")
    check_probes()
    notes = []
    devices = [Device(d, notes) for d in DEVICES]
    lines = HEADER.splitlines()
    skipped = {}
    for d in devices:
        for section, n, why in d.skipped:
            skipped.setdefault((section, n, why), []).append(d.name)
    lines.append(";")
    lines.append("; Left out:")
    if not skipped:
        lines.append(";   none: no register, bit or vector name of these devices clashes with those words")
    for (section, n, why), devs in sorted(skipped.items(), key=lambda kv: (kv[0][0], kv[0][1])):
        where = "all devices" if len(devs) == len(devices) else " ".join(devs)
        lines.append(";   %s %s (%s): %s" % (section, n, why, where))
    if notes:
        lines.append(";")
        lines.append("; Notes:")
    for note in notes:
        lines.append(";   " + note)
    lines.append("")
    lines.append("[DEVICES]")
    lines.append("%s=%s" % (GENERIC, GENERIC))
    for d in devices:
        lines.append("%s=%s" % (d.name, d.name))
    lines.append("")
    lines.append("[%s]" % GENERIC)
    lines.append("; all instructions, no program memory limit")
    lines.append("IOLabels=%s_IOLabels" % GENERIC)
    lines.append("")
    lines.append("[%s_IOLabels]" % GENERIC)
    lines += ["%s=%d" % kv for kv in generic_io()]
    for d in devices:
        lines.append("")
        lines.append("; %s: %d words of flash, avr-as core architecture avr%d" % (d.name, d.rom_words, d.arch))
        lines.append("[%s]" % d.name)
        lines.append("ROMWordSize=%d" % d.rom_words)
        if d.undefined:
            lines.append("UndefinedCmds=%s" % ",".join(d.undefined))
        lines.append("")
        lines.append("[%s_IOLabels]" % d.name)
        lines += ["%s=%d" % kv for kv in sorted(d.io, key=lambda kv: kv[1])]
        lines.append("")
        lines.append("[%s_IOBitLabels]" % d.name)
        lines += ["%s=%d" % kv for kv in d.bits]
        lines.append("")
        lines.append("[%s_OtherLabels]" % d.name)
        lines += ["%s=%d" % kv for kv in d.other_labels()]
    text = "\n".join(lines) + "\n"
    text.encode("ascii")
    with open(out_path, "w", newline="\n") as f:
        f.write(text)
    print("wrote %s: %d devices, %d lines" % (out_path, len(devices) + 1, text.count("\n")))


if __name__ == "__main__":
    main()
