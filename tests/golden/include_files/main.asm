; include files: folder of the including file first, then the search path
        INCLUDE "sub/a.asm"
        TBYTE 1
        INCLUDE "c.asm", ONE.ASM
        INCLUDE "noext"
        INCLUDE "lib.v1/part"
        INCLUDE "sub\b.asm"
        INCLUDE "self.asm"
        INCLUDE "nothere.asm"
        INCLUDE "ONE.ASM", "missing.asm"
        IF 1
        INCLUDE "ONE.ASM"
        ENDIF
        INCLUDE "cat1.asm"
        INCLUDE "tail.asm"
        TBYTE 2
        INCLUDE "d.asm", "e.asm"
        END
        TBYTE 3
