; DEFINED(name): -1 when a label, DEFINE or macro stands on an earlier line, else 0, in every pass
        DEFINE USEUART=YES
        IF DEFINED(USEUART)
        TBYTE 1
        ELSE
        TBYTE 2
        ENDIF
; forward label: 0 in pass 1 and pass 2 alike, in a pass-1 value and in a pass-2 value
        IF DEFINED(fwd)
        TBYTE 3
        ENDIF
early:  EQU DEFINED (fwd) - 1
        DEFB DEFINED(fwd), early, defined( early )
self:   DEFB DEFINED(self)
fwd:    TBYTE NOT DEFINED(fwd)
        DEFB DEFINED(fwd) AND 7, DEFINED(nowhere)
; a macro counts from its MACRO line on; a DEFINE replacement text is no name of its own
        DEFB DEFINED(mac), DEFINED(YES)
        MACRO mac, 0
~loc:   TBYTE DEFINED(~loc)
        TBYTE DEFINED(~loc)
        ENDMACRO
        DEFB DEFINED(mac)
        mac
; a label in a skipped block is still defined in pass 1
        IF 0
skip:   TBYTE 4
        ENDIF
        DEFB DEFINED(skip), DEFINED(_DATEYEAR)
; errors: reserved words, no name, a missing bracket; DEFINED itself is reserved
        DEFB DEFINED(TNOP)
        DEFB DEFINED(ELSEIF)
        IF DEFINED(DEFINED)
        ENDIF
        DEFB DEFINED(1)
        DEFB DEFINED(fwd
        DEFB DEFINED fwd
defined: TNOP
        DEFINED(fwd)
