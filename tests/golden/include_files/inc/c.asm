        TBYTE 30H
