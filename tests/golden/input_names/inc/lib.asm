        TBYTE 3
