; 8049 with CROSSPAGEJUMPS: every conditional jump becomes the opposite jump over a JMP (4 bytes) or
; the jump to a JMP, skipped by a JMP (6 bytes); NOPs first while $ and $+4 lie in different pages.
; The labels behind the jumps get the same values in both passes.
        ORG 0F5H
start:  JC far              ; 0F5H: E6 F9, JMP far
        JNC after1          ; 0F9H: F6 FD, JMP after1
        JB3 far             ; 0FDH: 3 NOPs, then 72 04, JMP 106H, JMP far at 100H
after1: DEC A               ; 106H
        DEFS 1FCH-$,0FFH
loop:   JNZ loop            ; 1FCH: 4 NOPs, then C6 04, JMP loop at 200H
after2: JF1 after3          ; 204H: 76 08, JMP 20AH, JMP after3
after3: DEFS 2FEH-$,0FFH
        JT0 start           ; 2FEH: 2 NOPs, then 26 04, JMP start at 300H
after4: JTF after4          ; 304H: 16 08, JMP 30AH, JMP after4
        DEFS 3FFH-$,0FFH
        JNT1 far            ; 3FFH: 1 NOP, then 56 04, JMP far at 400H
far:    RET                 ; 404H
back:   JB7 start           ; 405H: F2 09, JMP 40BH, JMP start
        JZ back             ; 40BH: 96 0F, JMP back
        DEFS 4FBH-$,0FFH
        JC after5           ; 4FBH: E6 FF, JMP after5 (4FFH still lies in the page)
        JNC far             ; 4FFH: 1 NOP, then F6 04, JMP far at 500H
        DEFS 5FAH-$,0FFH
        JB5 far             ; 5FAH: B2 FE, JMP 600H, JMP far
after5: RETR                ; 600H
        DEFW after1,after2,after3,after4,far,back,after5
