; Light pattern player for an 8048 at 6 MHz: plays a table of LED patterns on port 1, one step
; every 100 ms, using the timer flag for timing and MOV A,@A (a read of the code page) for the
; table. Port 2 bit 0 low selects the second half of the table.
; Assemble with: orbil-asm --cpu 8048 patterns.asm
; Immediate data is written without "#" here; with DIRDATAWITHNUMCH=1; it must be written "#n".

TICK:           EQU     256 - 25        ; the timer counts 80 us steps: 25 of them = 2 ms
TICKS_PER_STEP: EQU     50              ; 50 x 2 ms = 100 ms

                ORG     0
start:          MOV     A,TICK
                MOV     T,A
                STRT    T               ; timer on, no interrupt: the flag is polled
                MOV     R3,0            ; R3 = index into the table

next_step:      MOV     A,R3
                ADD     A,table         ; table address in this page
                MOV     R4,A
                IN      A,P2
                JB0     first_half      ; P2.0 high: first half
                MOV     A,R4
                ADD     A,8             ; second half
                JMP     play
first_half:     MOV     A,R4
play:           MOV     A,@A            ; the pattern from the code page
                OUTL    P1,A
                MOV     R5,TICKS_PER_STEP
wait:           JTF     ticked          ; the timer flag clears when it is tested
                JMP     wait
ticked:         MOV     A,TICK
                MOV     T,A
                DJNZ    R5,wait
                INC     R3              ; next step, 8 per half
                MOV     A,R3
                ANL     A,7
                MOV     R3,A
                JMP     next_step

; Active-low LED patterns: a running light, then a filling bar.
table:          DEFB    0FEH, 0FDH, 0FBH, 0F7H, 0EFH, 0DFH, 0BFH, 07FH
                DEFB    0FEH, 0FCH, 0F8H, 0F0H, 0E0H, 0C0H, 080H, 000H
                END
