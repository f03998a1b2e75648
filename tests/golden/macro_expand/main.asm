; macros: parameters, @n, macro-local labels, nested calls, OVERRIDE
        MACRO setb, 2
~top:   TBYTE @1
        TBYTE @2+1
        TWORD ~top
        ENDMACRO
        MACRO outer, 2
~o:     @2
        setb ~o+1, @1
        setb '@1' - 4000H, 0
        ENDMACRO
        MACRO TNOP, 0, OVERRIDE
        TDATA 0EEH
        ENDMACRO
        ORG 10H
start:  setb 5, 6
        outer 7, TNOP
        TNOP
