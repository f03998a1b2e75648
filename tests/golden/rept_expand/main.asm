; REPT: counts, nesting, ~ labels per repetition, REPT in a macro and macros in REPT, IF in the body
N:      EQU 3
        ORG 10H
first:  REPT N
        TBYTE $ AND 0FFH
        ENDREPT
        REPT 0
        TBYTE 99H
        ENDREPT
        REPT 2
        REPT N - 1
        TBYTE 0AAH
        ENDREPT
        TBYTE 0BBH
        ENDREPT
; a ~ label of its own in every repetition
        REPT 3
~here:  TWORD ~here
        ENDREPT
; REPT inside a macro: @n of the call in every repetition
        MACRO fill, 2
        REPT @1
        TBYTE @2
        ENDREPT
        ENDMACRO
        fill 2, 77H
        fill 0, 66H
; a macro called inside REPT
        MACRO pair, 1
~p:     TBYTE @1
        TWORD ~p
        ENDMACRO
        REPT 2
        pair 10H
        ENDREPT
; conditional blocks inside the body
V:      DEFL 0
        REPT 4
        IF V AND 1
        TBYTE 1
        ELSE
        TBYTE 0
        ENDIF
V:      DEFL V + 1
        ENDREPT
last:   TBYTE 0FFH
