        TBYTE 1 ; x.asm starts with a byte-order mark too
