; REPT errors: messages name the REPT line and the line within the body
        ORG 10H
        ENDREPT
        REPT later
        TBYTE 1
        ENDREPT
        REPT -1
        TBYTE 2
        ENDREPT
        REPT 100001H
        TBYTE 3
        ENDREPT
        REPT
        TBYTE 4
        ENDREPT
        REPT 2
        TBYTE 5
        TBYTE nowhere
        ENDREPT 1
        REPT 2
x:      ENDREPT
REPT:   TBYTE 6
        REPT 1000000
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        TBYTE 7
        ENDREPT
        MACRO open, 0
        TBYTE 8
        REPT 2
        TBYTE 9
        ENDMACRO
        open
later:  TBYTE 0AH
        REPT 2
        TBYTE 0BH
