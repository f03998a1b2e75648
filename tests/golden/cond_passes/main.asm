; IF decided in pass 1 and replayed in pass 2
        IF LATER
        TBYTE 1
        ELSE
        TBYTE 2
        ENDIF
        IFDEF TNOP
        TBYTE 3
        ENDIF
        IFDEF FWD
        TBYTE 4
        ELSE
        TBYTE 5
        ENDIF
        IFSTREQ "abc", 'ABC'
        TBYTE 6
        ENDIF
        IFSTREQ abc, abd
        TBYTE 7
        ENDIF
        IF 0
        IF 1
inner:  TBYTE 8
        ELSE
        TBYTE 9
        ENDIF
        ELSE
        TBYTE 10
        ENDIF
        IF 1
dup:    TBYTE 11
        ELSE
dup:    TBYTE 12
        ENDIF
        IF 1 +
        TBYTE 13
        ENDIF
        ELSE
        ENDIF
        IF 1
        ELSE X
        ELSE
        ENDIF 1
        ENDIF
fwd:    TNOP
later:  DEFL 1
        MACRO mac, 0
        ENDMACRO
        IFDEF mac
        TBYTE 14
        ENDIF
        IFDEF (1
        TBYTE 15
        ENDIF
        IF 0
        INCLUDE "none.asm"
        END
        ENDIF
