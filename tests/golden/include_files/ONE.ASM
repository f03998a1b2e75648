        TBYTE 40H
