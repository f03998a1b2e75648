; the first ORG sets address and start; a second ORG fills even with no code between
        ORG 100H
        ORG 104H
        TBYTE 1
