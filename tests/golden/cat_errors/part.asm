        CAT "missing.asm"
        CAT "main.asm"
        CAT
        TBYTE 1
        CAT "last.asm"
        TBYTE 2
