; macro definition and call errors
        MACRO two, 2
        TBYTE @1 + @2
        TBYTE @3
        ENDMACRO
        MACRO bad, 1, 2, 3
        TNOP
        ENDMACRO
        MACRO few
        ENDMACRO
        MACRO third, 1, KEEP
        ENDMACRO
        IF 1
        MACRO inif, 0
        ENDIF
        ENDMACRO
        MACRO outer2, 0
        MACRO inner2, 0
        DEFINE A=B
        ENDMACRO
        MACRO two, 1
        ENDMACRO
        MACRO TBYTE, 1
        ENDMACRO
        MACRO cnt, undefd
        ENDMACRO
        MACRO rec, 0
        rec
        ENDMACRO
        two 1
        two 1, 2, 3
        two 1, 2
two:
        TBYTE two
~loc:
        TBYTE ~loc
        rec
        MACRO e5, 0
        ENDMACRO 1
        MACRO TESTCONST, 0
        ENDMACRO
