; data store: values kept under an index and recalled into _RECALLEDDATA
        RECALLDATA 7
        TBYTE _RECALLEDDATA
        STOREDATA 7, 99
        TNOP
slot:   STOREDATA 55H
        RECALLDATA slot
        TBYTE _RECALLEDDATA
        STOREDATA 7, 100
        RECALLDATA 7
        TBYTE _RECALLEDDATA
        STOREDATA 1, 2, 3
        STOREDATA 5
lbl:    STOREDATA
        RECALLDATA 8
        RECALLDATA
s2:     STOREDATA 0, 77H
        RECALLDATA 0
        TBYTE _RECALLEDDATA
        STOREDATA fwd, 1
fwd:    EQU 9
        RECALLDATA 9
