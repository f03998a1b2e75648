; expression evaluator: precedence, number forms, strings, operators, errors
        DEFINT 1 + 2 * 3 - 4, 10 - 2 * 3 + 1, 2 SHL 1 + 1, 2 - 3 - 4
        DEFW 0BH, 0B101, 101B, 17O, 0X1F, #1F, %101, 0D99, 0O17
        DEFW 1 = 1, NOT 0, LO 1234H, HI 1234H, -HI 1234H
        DEFINT HI 12345678H, 0FFFFFFFFH
        DEFW 'A', "AB", ''
        DEFINT 'it''s'
        DEFW $, $+2
        DEFW 7 / -2, -7 MOD 2, 7 MOD (-2)
        DEFW -1 SHR 28, 1 SHL 33
        DEFW 3 < 5, 5 <= 4, 2 <> 2, 3 >= 3, 1 + 1 = 2
        DEFW 5 AND 3, 5 OR 3, 5 XOR 3
        DEFINT 123456789H
        DEFINT "ABCDE"
        DEFINT 5 / 0
        DEFINT (1 + 2
        DEFINT 1 +
        DEFINT 1 2
        DEFINT 1 FOO 2
        DEFINT 2147483647 + 1
        DEFINT 12G
        DEFINT 19O
        DEFINT 2147483648
        DEFINT -(-2147483647 - 1)
        DEFINT 1 AND+2
        DEFINT TNOP
        DEFINT %11111111111111111111111111111111, 37777777777O, 0XFFFFFFFF, 'a''b'
        DEFINT %111111111111111111111111111111111
        DEFINT 40000000000O
        DEFINT NOT(0)
        DEFINT HI -1
        DEFINT (-2147483647 - 1) / -1
        DEFINT 5 MOD 0
