        TBYTE 50H
