; addresses are never negative; an ORG gap larger than a segment may hold is refused before it is filled
        DEFSEGMENT "CODE", 0, 0
        DEFSEGMENT "WIDE", 4, 0, "wide.bin"
        ORG 0FFFFFFFFH
        SETBASE -2
        TBYTE 1
        SEGMENT "WIDE"
        TBYTE 3
        ORG 20000000H
        TBYTE 4
