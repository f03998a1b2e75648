; listing columns, long labels, LIST and OUTPUT

short:  TBYTE 1 ; comment column
label_of_twenty_one_c: TNOP
label_of_twenty_two_ch: TBYTE 2
        TDATA 1,2,3,4,5,6,7,8 ; eight bytes, five shown
        DEFM "a very long parameter text that passes column 65", 0 ; comment after it
10      TNOP
	TBYTE	7	; tabs are blanks
        LIST OFF
        TBYTE 3
        LIST ON
        TBYTE 4
        LIST maybe
        LIST ON, OFF
        OUTPUT OFF
hidden: TDATA 9,9,9,9,9,9
        OUTPUT ON
        OUTPUT sideways
        OUTPUT
        TBYTE 5
        MACRO two, 0
        TDATA 0AAH, 0BBH
        ENDMACRO
        two
        TBYTE 6
        SETBASE 123456H
        TNOP
        SETBASE -2
        TNOP
