        TBYTE 4
