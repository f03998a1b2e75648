; LED blinker for a standard 8051 at 11.0592 MHz: timer 0 interrupts every 50 ms, the LED on
; P1.0 toggles every 10 interrupts (0.5 s), and each toggle sends "ON" or "OFF" at 9600 baud.
; Assemble with: orbil-asm --cpu 8051 blink.asm
; The SFR and bit names (TMOD, TR0, P1, ...) are predefined by the processor file.

RELOAD:         EQU     65536 - 46080   ; 50 ms of 1.085 us machine cycles
TICKS:          EQU     10              ; interrupts per toggle
led:            BIT     P1.0            ; the LED, active low
counter:        EQU     30H             ; interrupt counter in internal RAM

                ORG     0000H
                LJMP    start
                DEFS    000BH - $       ; up to the timer 0 interrupt vector
                LJMP    timer0

                DEFS    0030H - $       ; past the interrupt vectors
start:          MOV     SP,#5FH
                MOV     counter,#TICKS
                MOV     TMOD,#21H       ; timer 1: 8-bit reload (baud rate), timer 0: 16 bit
                MOV     TH1,#0FDH       ; 9600 baud
                MOV     SCON,#50H       ; serial mode 1, receiver on
                SETB    TR1
                MOV     TH0,#HI RELOAD
                MOV     TL0,#LO RELOAD
                SETB    ET0
                SETB    EA
                SETB    TR0
idle:           SJMP    idle            ; everything happens in the interrupt

timer0:         PUSH    ACC
                PUSH    PSW
                PUSH    DPL
                PUSH    DPH
                MOV     TH0,#HI RELOAD
                MOV     TL0,#LO RELOAD
                DJNZ    counter,done
                MOV     counter,#TICKS
                CPL     led
                MOV     DPTR,#text_on   ; P1.0 low: the LED is on
                JNB     led,send
                MOV     DPTR,#text_off
send:           ACALL   send_string
done:           POP     DPH
                POP     DPL
                POP     PSW
                POP     ACC
                RETI

; Sends the zero-terminated string at DPTR.
send_string:    CLR     A
                MOVC    A,@A+DPTR
                JZ      sent
                MOV     SBUF,A
wait:           JNB     TI,wait
                CLR     TI
                INC     DPTR
                SJMP    send_string
sent:           RET

text_on:        DEFM    "ON", 13, 10, 0
text_off:       DEFM    "OFF", 13, 10, 0
                END
