        TBYTE 20H
        TERR Q
