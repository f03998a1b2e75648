        TBYTE 80H
        IF 1
        CAT "cat2.asm"
        ENDIF
        CAT "cat2.asm"
        TBYTE 0EEH
