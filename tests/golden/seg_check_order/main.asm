; a new segment's file name is checked against every segment before its name is
        DEFSEGMENT "one", 1, 0, "one.bin"
        DEFSEGMENT "two", 1, 0, "two.bin"
        DEFSEGMENT "one", 1, 0, "two.bin"
        TBYTE 1
