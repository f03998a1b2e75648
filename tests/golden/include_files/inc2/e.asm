        TBYTE 0E2H
