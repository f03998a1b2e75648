; IF: only an undefined symbol is error 3; a reserved word or macro name keeps its own number
        MACRO mac, 0
        ENDMACRO
        IF TNOP
        TBYTE 1
        ENDIF
        IF mac
        TBYTE 2
        ENDIF
        IF nolabel
        TBYTE 3
        ENDIF
        TBYTE 4
