; word width 2: fill bytes, byte offsets inside a word, ALIGN
        DEFB 1
        TWORD 1234H
        ALIGN OFF
        DEFB 2
odd:
        TNOP
        ORG 10H
        SETBASE 10H
        DEFB 3
        DEFB 4
        ALIGN ON
        ALIGN sideways
here:   TBYTE $
        ORG 8
        TBYTE 0FFH
        DEFS 3
        ALIGN
