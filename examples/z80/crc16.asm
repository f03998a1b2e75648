; CRC-16/CCITT of a message, with a 256-entry lookup table, printed as hex
; through a CP/M-style console routine. Assemble with: orbil-asm --cpu z80 crc16.asm
;
; The table is built at assembly time by a macro, so the program needs no start-up
; time to compute it.

BDOS:           EQU     0005H           ; CP/M system call entry
CONOUT:         EQU     2               ; function: write the character in E
POLY:           EQU     1021H           ; CCITT polynomial

                ORG     0100H

                INCLUDE "macros.inc"

start:          LD      SP,stack
                LD      HL,message
                LD      BC,message_end-message
                CALL    crc16           ; DE = CRC of (HL), BC bytes
                PUSH    DE              ; the console call changes every register
                LD      A,D
                CALL    print_hex
                POP     DE
                LD      A,E
                CALL    print_hex
                PRINT_CHAR 0DH
                PRINT_CHAR 0AH
                RST     0               ; back to the system

; CRC-16/CCITT (initial value FFFFh) over BC bytes at HL; result in DE.
crc16:          LD      DE,0FFFFH
crc_loop:       LD      A,B
                OR      C
                RET     Z
                LD      A,(HL)          ; index = high byte of CRC XOR data
                XOR     D
                PUSH    HL
                LD      L,A
                LD      H,0
                ADD     HL,HL           ; two bytes per table entry
                PUSH    BC
                LD      BC,crc_table
                ADD     HL,BC
                LD      A,(HL)          ; CRC = (CRC << 8) XOR table[index]
                XOR     E
                LD      D,A
                INC     HL
                LD      E,(HL)
                POP     BC
                POP     HL
                INC     HL
                DEC     BC
                JR      crc_loop

; Prints A as two hexadecimal digits.
print_hex:      PUSH    AF
                RRCA
                RRCA
                RRCA
                RRCA
                CALL    print_nibble
                POP     AF
print_nibble:   AND     0FH
                ADD     A,90H           ; the classic DAA trick: 0..9 -> '0'..'9', A..F -> 'A'..'F'
                DAA
                ADC     A,40H
                DAA
                LD      E,A
                LD      C,CONOUT
                JP      BDOS

message:        DEFM    "123456789"     ; the standard check string: CRC is 29B1h
message_end:

; crc_table[i] = CRC of the single byte i, high byte first.
crc_table:      CRC_ENTRIES 256

                DEFS    64
stack:
                END
