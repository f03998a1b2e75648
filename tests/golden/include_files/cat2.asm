        TBYTE 90H
