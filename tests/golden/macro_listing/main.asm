; expansion lines in the listing, LIST inside a body, a body line the splitter rejects
        MACRO m, 1
        TBYTE @1
        DEFM "abc
        LIST OFF
        TBYTE @1+1
        LIST ON
        TBYTE @1+2
        ENDMACRO
        m 1
        TNOP
