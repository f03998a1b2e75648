        TBYTE 0A0H
        IF 1
        END
        ENDIF
        END
        TBYTE 0EEH
