; DEFINE: text replacement before splitting; the listing keeps the line as written
        DEFINE cnt = count, val=5
        DEFINE alias=cnt
        DEFINE x.y=TBYTE
        DEFINE cnt=7
        DEFINE count=9
        DEFINE bad-name=1
        DEFINE novalue
        DEFINE MACRO=m
        DEFINE q=ENDMACRO
        DEFINE
        IF 1
        DEFINE inif=1
        ENDIF
count:  EQU val
val2:   EQU val+1
        x.y cnt
        TBYTE alias+val2
        DEFM "val", val
        MACRO usek, 0
        TBYTE cnt
        ENDMACRO
        usek
