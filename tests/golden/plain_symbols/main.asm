; without EXTENDEDSYMBOLS characters 128..255 are not symbol characters
        TNOP
zähler: TBYTE zähler
été:    EQU 3
        TBYTE ÉTÉ
        DEFM "ä"
