; ELSEIF: the first true branch is taken, later ELSEIF and ELSE branches are skipped
        IF 0
        TBYTE 1
        ELSEIF 1
        TBYTE 2
        ELSEIF 1
        TBYTE 3
        ELSE
        TBYTE 4
        ENDIF
; no true branch: the ELSE is taken
        IF 0
        TBYTE 5
        ELSEIF LO 256
        TBYTE 6
        ELSEIF 2 = 3
        TBYTE 7
        ELSE
        TBYTE 8
        ENDIF
; a true IF skips every ELSEIF; their conditions are not looked at
        IF 1
        TBYTE 9
        ELSEIF undefined +
        TBYTE 10
        ENDIF
; nested, inside a skipped branch nothing is decided
        IF 0
        IF 0
        TBYTE 11
        ELSEIF 1
        TBYTE 12
        ENDIF
        ELSEIF 1
        IF 0
        TBYTE 13
        ELSEIF 0
        TBYTE 14
        ELSEIF 1
inner:  TBYTE 15
        ENDIF
        ENDIF
        IFSTREQ a, b
        TBYTE 16
        ELSEIF 1
        TBYTE 17
        ENDIF
; errors: ELSEIF after ELSE, ELSEIF without IF, a condition that cannot be evaluated in pass 1,
; a missing condition
        IF 0
        ELSE
        ELSEIF 1
        TBYTE 18
        ENDIF
        ELSEIF 1
        IF 0
        ELSEIF fwd
        TBYTE 19
        ELSEIF
        TBYTE 20
        ELSE
        TBYTE 21
        ENDIF
fwd:    TNOP
later:  DEFL 1
