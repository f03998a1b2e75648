        TBYTE 2
