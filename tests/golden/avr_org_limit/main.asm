; word addresses: ORG 7FFFFFFFH would need a 4 GiB file, which is refused before anything is written
        NOP
        ORG 7FFFFFFFH
        NOP
        ORG 40000000H
        NOP
