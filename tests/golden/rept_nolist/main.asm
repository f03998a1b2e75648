; without listing of macro lines, the REPT body is listed once as written and its repetitions not
        ORG 20H
        REPT 3
        TBYTE 0CCH
        ENDREPT
done:   TBYTE 0DDH
