; 8048 without CROSSPAGEJUMPS: a conditional jump or DJNZ is the opcode and the low byte of the
; target, which must lie in the page of the instruction's second byte.
        ORG 0F0H
start:  JC near             ; 0F0H: F6 F8
        JNZ start           ; 0F2H: 96 F0
        DJNZ R2,start       ; 0F4H: EA F0
        JF0 start           ; 0F6H: B6 F0
near:   NOP                 ; 0F8H
        DEFS 0FFH-$,0FFH
        JNC next            ; 0FFH: E6 01, the second byte lies in page 1
next:   JNT0 next           ; 101H: 26 01
        CALL next           ; 103H: 34 01
        DJNZ R0,1FFH        ; 105H: E8 FF
        DEFS 1FFH-$,0FFH
        JZ page2            ; 1FFH: C6 03, the second byte lies in page 2
        JB7 200H            ; 201H: F2 00
page2:  DEC A               ; 203H
        DEFS 2FFH-$,0FFH
; the rest fails in pass 2 and emits nothing
        JNZ 2F0H            ; 2FFH: page 3 is that of the second byte
        JB3 next
        DJNZ R7,start
        JC 1F0H
        JMP 400H            ; beyond the 8048's 1K
        CALL 7FFH
