        TBYTE 0D1H
