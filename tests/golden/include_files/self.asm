        TBYTE 70H
        INCLUDE "self.asm"
        TBYTE 71H
