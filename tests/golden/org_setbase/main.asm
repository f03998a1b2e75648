; ORG after code fills with zeros; backwards ORG; SETBASE moves the address only
        TNOP
        ORG 4
four:   TBYTE 1
        ORG 2
        ORG 8
        SETBASE 2000H
here:   TBYTE 3
        TWORD here
        SETBASE
        ORG 1, 2
        SETBASE later
        TWORD $
later:  EQU 10H
