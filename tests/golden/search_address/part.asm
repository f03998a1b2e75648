        TNOP
        two
