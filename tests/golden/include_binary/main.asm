; INCLUDEBINARY: zero bytes in pass 1, the file's bytes in pass 2
start:  INCLUDEBINARY "data.bin"
after:  TBYTE after
        INCLUDEBINARY "sub\blob.bin"
        INCLUDEBINARY "far.bin"
        INCLUDEBINARY "missing.bin"
        INCLUDEBINARY
        INCLUDEBINARY "data.bin", 1
last:   TNOP
