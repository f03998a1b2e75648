; EQU, DEFL, "=" and EXPORT; exported labels go to the symbol file
        ORG 200H
base:   EQU 10H, EXPORT
mask:   EQU 0FH, export
ext:    EQU 1, PUBLIC
        EQU 5
two:    EQU 1, 2, 3
cnt:    DEFL 1
        TBYTE cnt
cnt:    = cnt + 1
        TBYTE cnt
entry:  EXPORT
entry2: EXPORT 1
        EXPORT
base:   DEFL 3
redef:  DEFL 7
redef:  EQU 8
redef:  DEFL 9
~m:     EQU 1
        MACRO mk, 1
~v:     EQU @1, EXPORT
        ENDMACRO
        mk 42
neg:    EQU -5, EXPORT
TNOP:   EQU 1
        = 5
        TBYTE fw
fw:     DEFL 30H
