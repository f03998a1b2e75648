; a
        TBYTE 10H
        INCLUDE "b.asm"
        TBYTE 11H
