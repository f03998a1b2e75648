; data directives: ranges, escapes, format strings, date and time
        DEFB 255, -1, -128, 'A'
        DEFB 256
        DEFB -129
        DEFW 1234H, -1, 65535, -32768
        DEFW 65536
        DEFINT 12345678H, -2
        DEFS 3, 0AAH
        DEFS 2
        DEFS 1048577
        DEFS 1, 256
        DEFS 1, 2, 3
        DEFM "Hi^A|a\^", 'it''s', 13
        DEFM "x""y"'c"d'"e", "end^"
        DEFM 1, , 2
        DEFFMTSTR "%5d/%-4x/%.3u", 42, 255, 7
        DEFFMTSTR "%1:d-%0:X%%", 10, 26
        DEFFMTSTR "%s", 1
        DEFFMTSTR "%d %d", 1
        DEFFMTSTR 5, 1
        DEFFMTSTR "%d"
        DEFDATETIME
        DEFDATETIME 1
        TWORD _DATEYEAR
        DEFB _DATEMONTH, _DATEDAY, _TIMEHOUR, _TIMEMIN, _TIMESEC
        DEFB
        DEFB 7,
        DEFB 1,,2
        DEFS later
        DEFM 300
later:  EQU 2
