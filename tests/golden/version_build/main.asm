; predefined labels: version from the caller, constants from the back-end
        TWORD _VERSION
        TBYTE _BUILD
        IFDEF _VERSION
        TBYTE 1
        ENDIF
_BUILD: EQU 1
        TWORD TESTCONST
        TBYTE TESTNEG
        TBYTE TESTVAL
        TBYTE BADVALUE
        TBYTE TNOP
