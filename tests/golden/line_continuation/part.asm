; the last statement of this file has no end
        TBYTE 20
        TBYTE 21,\
