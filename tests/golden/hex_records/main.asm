; Intel HEX: 32-byte records, extended linear address records above 64 KB
        DEFSEGMENT "low", 0, 0
        DEFSEGMENT "high", 0, 0
        DEFSEGMENT "far", 0, 0
        ORG 100H
        DEFS 32, 11H
        DEFB 22H
        SEGMENT "high"
        ORG 0FFF0H
        DEFS 20H, 33H
        DEFB 44H
        SEGMENT "far"
        ORG 12340H
        DEFB 1, 2
