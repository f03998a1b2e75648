; label mode 1: a word starting in column 1 is a label, the colon is optional
start   TNOP
second: TBYTE 1
 third: TBYTE 2
 TBYTE 3
10 TBYTE 4
alone
semi;note
val = 5
x~y TNOP
.bad TNOP
TNOP
        TBYTE val
