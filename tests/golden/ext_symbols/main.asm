; characters 128..255 in symbols
        TNOP
zähler: TBYTE zähler
été:    EQU 3
        TBYTE ÉTÉ
        DEFM "ä"
