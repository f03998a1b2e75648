; the implicit segment cannot be claimed once it holds code
        TNOP
        DEFSEGMENT "code", 1, 0, "code.bin"
        DEFSEGMENT "more", 1, 0
        TBYTE 1
        SEGMENT "_default"
        TBYTE 2
