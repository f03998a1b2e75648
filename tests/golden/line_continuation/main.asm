; line continuation: a backslash as the last non-blank character outside strings and comments
        ORG 10H
        DEFB 1,2,\
             3,4
table:  DEFW 1111H, \   
             2222H, \
             3333H
        DEFM "a\b"      ; DEFM escapes stay as they are
        DEFM "ab\"
        DEFM 'x\'
        TBYTE 5         ; a comment ending in a backslash \
        TBYTE 6
        TBY\
TE 7
        DEFB 8,\
             undefined, \
             9
        DEFM "open\
        TBYTE 10
        INCLUDE "part.asm"
        TBYTE 11
