        TBYTE 0EEH
