; instruction lines: back-end errors and labels defined by the back-end
v1:     TSETV 1A2BH
        TSETV 5
        TWORD v1
bad:    TERR X
        TBYTE bad
dirf:   DEFS 1, 2, 3
        TBYTE dirf
        TBROKEN
        R0
        TNOP 1
        TBYTE 300
        TDATA
:       TNOP
        DEFM "abc
~t:     TSETV 1
        MACRO m, 0
~w:     TSETV 77H
        TWORD ~w
        ENDMACRO
        m
lab:    TBYTE lab+1
