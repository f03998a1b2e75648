; segment file names are paths: two names that differ only in letter case are two files
        DEFSEGMENT "one", 1, 0, "part.bin"
        DEFSEGMENT "two", 1, 0, "PART.BIN"
        TBYTE 1
        SEGMENT "two"
        TBYTE 2
        DEFSEGMENT "three", 1, 0, "part.bin"
