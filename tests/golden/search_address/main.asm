; the searched address ends the run at the line whose code covers it
        DEFSEGMENT "main", 0, 0
        DEFSEGMENT "other", 0, 0
        SEGMENT "other"
        ORG 14H
        TBYTE 9
        SEGMENT "main"
        MACRO two, 0
        TNOP
        TWORD 1234H
        ENDMACRO
        ORG 10H
        TBYTE 1
        TERR Z
        INCLUDE "part.asm"
        TBYTE 2
