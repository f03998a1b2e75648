; test program
        ORG 100H
start:  TNOP
        TBYTE 5
        TWORD label2
count:  EQU 10
label2: DEFB 1,2,3,count
        DEFW 1234H
        DEFM "Hi^A", 0
        DEFS 3, 0AAH
        IF count > 5
        TBYTE 1
        ELSE
        TBYTE 2
        ENDIF
        MACRO mymac, 1
~l:     TBYTE @1
        TWORD ~l
        ENDMACRO
        mymac 7
        mymac 8
        DEFB undefined
        ECHO "value", count
verylonglabelnamethatistoolong: TNOP
        TDATA 1,2,3,4,5,6,7,8
        DEFFMTSTR "%.4x", 255
