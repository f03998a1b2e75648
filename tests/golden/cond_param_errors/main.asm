; IF-type parameter count errors open no level; ELSE twice; forward values; operator word as command
        IFSTREQ a
        TBYTE 1
        ENDIF
        IF 1, 2
        TBYTE 2
        ENDIF
        IFDEF
        ENDIF
x:      EQU y
a:      DEFL b
y:      EQU 1
b:      EQU 2
        IF 1
        ELSE
        ELSE
        TBYTE 5
        ENDIF
        AND 1
