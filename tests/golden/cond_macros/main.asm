; Macros defined inside IF blocks: the definition in the taken branch is the one a later call expands
        DEFINE FAST=YES
        IF DEFINED(FAST)
        MACRO delay, 1
~wait:  TBYTE @1
        ENDMACRO
        ELSEIF 1
        MACRO delay, 1
~wait:  TBYTE @1, @1
        TNOP
        ENDMACRO
        ELSE
        MACRO delay, 0
        ENDMACRO
        ENDIF
        delay 7
        delay 8
; nested blocks; the taken definition overrides nothing outside its branch
        IF 0
        ELSE
        IF 1
        MACRO pair, 2
        TBYTE @1
        TBYTE @2
        ENDMACRO
        ENDIF
        ENDIF
        pair 1, 2
; a call before the taken definition is unknown in both passes
        later
        IF 1
        MACRO later, 0
        TBYTE 9
        ENDMACRO
        ENDIF
        later
; errors: defined again in the same taken path (56), only in a branch not taken (19 at the call),
; a faulty definition is reported only when taken (9), not when skipped
        IF 1
        MACRO twice, 0
        ENDMACRO
        MACRO twice, 0
        ENDMACRO
        ENDIF
        IF 1
        MACRO delay, 0
        ENDMACRO
        ELSE
        MACRO skipped, 0
        TBYTE 10
        ENDMACRO
        MACRO broken, nowhere
        ENDMACRO
        ENDIF
        skipped
        IF 1
        MACRO broken2, nowhere
        ENDMACRO
        ENDIF
; IF blocks inside the body belong to the macro; a body that ends its own block is error 8
        IF 1
        MACRO pick, 1
        IF @1
        TBYTE 11
        ELSEIF @1 + 1
        TBYTE 12
        ELSE
        TBYTE 13
        ENDIF
        ENDMACRO
        ENDIF
        pick 0
        pick -1
        IF 1
        MACRO cross, 0
        ELSE
        TBYTE 14
        ENDMACRO
        ENDIF
        cross
