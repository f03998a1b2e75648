; with WARNINGS off no warning or closing hint is written or counted
        TNOP
        ORG 4
        IFDEF TNOP
        ENDIF
pub:    EXPORT
        TBYTE pub
