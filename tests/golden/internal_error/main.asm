; a macro parameter reference outside any expansion ends the run (500, then 18)
        TNOP
x:      EQU @1
        TNOP
