; an ORG gap that only a byte past the 2 GiB limit would follow is never written: main.BIN keeps
; the first NOP alone; gaps that bytes within the limits follow, or that end a segment, are written
        DEFSEGMENT "CODE", 0, 0
        DEFSEGMENT "DATA", 0, 0, "data.bin"
        NOP
        ORG 7FFFFFFFH
        NOP
        SEGMENT "DATA"
        NOP
        ORG 10H
        NOP
        ORG 20H
