        TBYTE 60H
