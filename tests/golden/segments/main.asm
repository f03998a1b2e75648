; segments: claiming the default one, own files, switching, size limit
        DEFSEGMENT "code", 0, 4
        DEFSEGMENT "data", 1, 0
        DEFSEGMENT "?*", 1, 0
        DEFSEGMENT "tbl", 2, 0, "table.bin"
        DEFSEGMENT "nofile", 1, 0, ""
        DEFSEGMENT "DATA", 1, 0, "other.bin"
        DEFSEGMENT "x", 17, 0
        DEFSEGMENT "y", 1, -1
        DEFSEGMENT "z", 1
        DEFSEGMENT "nofile2", 1, 0, ""
        DEFSEGMENT " io/", 1, 0
        TBYTE 1
        SEGMENT "DATA"
        DEFB 10H, 11H
        SEGMENT "tbl"
        ORG 10H
        TBYTE 20H
        SEGMENT "nofile"
        TBYTE 30H
        SEGMENT "?*"
        TBYTE 40H
        SEGMENT "none"
        SEGMENT "code"
        DEFS 3
        TNOP
        SEGMENT
