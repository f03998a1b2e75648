; LED blinker for an ATmega328P at 16 MHz (the LED of pin PB5, as on many boards): timer 1 runs
; in CTC mode and its compare match A interrupt toggles the LED every 500 ms.
; Assemble with: orbil-asm --cpu avr --asm-options "PROCTYPE=ATmega328P;PREDEFBITIO=1;" blink.asm
; The register, bit and vector names (DDRB, PB5, TIMER1_COMPA_ADDR, ...) are predefined by the
; processor file for the ATmega328P. Program addresses count 16-bit words.

TICKS:          EQU     31250           ; 16 MHz / 256 = 62500 Hz: 31250 counts = 500 ms
VECTORS_END:    EQU     26 * 2          ; 26 vectors of two words each

                JMP     reset           ; reset vector
                DEFS    2 * (TIMER1_COMPA_ADDR - $)  ; up to the timer 1 compare A vector
                JMP     timer1_compare
                DEFS    2 * (VECTORS_END - $)    ; past the vector table

reset:          LDI     R16,LO RAMEND   ; stack at the end of the RAM
                OUT     SPL,R16
                LDI     R16,HI RAMEND
                OUT     SPH,R16
                SBI     DDRB,PB5        ; LED pin as output

                LDI     R16,HI (TICKS - 1)  ; compare value: high byte first
                STS     OCR1AH,R16
                LDI     R16,LO (TICKS - 1)
                STS     OCR1AL,R16
                LDI     R16,(1 SHL WGM12) OR (1 SHL CS12)  ; CTC mode, clock / 256
                STS     TCCR1B,R16
                LDI     R16,1 SHL OCIE1A
                STS     TIMSK1,R16
                SEI
idle:           SLEEP                   ; idle mode: wake up for each interrupt
                RJMP    idle

timer1_compare: SBI     PINB,PB5        ; writing 1 to a PIN bit toggles the output
                RETI
