; CAT: a missing file or one already open is refused and reading goes on
        INCLUDE "part.asm"
        TBYTE 3
