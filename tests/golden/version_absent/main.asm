; without a build number neither _VERSION nor _BUILD exists
        IFDEF _BUILD
        TBYTE 1
        ENDIF
        TWORD _VERSION
        TBYTE _BUILD
