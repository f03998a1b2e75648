; check only: all passes run, but no binary, HEX or listing is written
        DEFSEGMENT "main", 0, 0
        DEFSEGMENT "extra", 0, 0
        ORG 100H
start:  TBYTE 1
        TWORD start
pub:    EQU 3, EXPORT
        ECHO "size", $ - start
        SEGMENT "extra"
        TNOP
