; grouped macro arguments: <...> passes a list with its commas as one argument
        MACRO bytes, 2
        TBYTE @1
        DEFB @2
        ENDMACRO
        MACRO text, 1
        DEFM @1
        ENDMACRO
        MACRO twice, 1
        bytes 0, @1
        bytes 1, <@1>
        ENDMACRO
        MACRO cmp2, 2
        TBYTE @1
        TBYTE @2
        ENDMACRO
        ORG 10H
        bytes 1, <0EDh, 042h>
        bytes 2, < 3, 4 , 5 >
        bytes 3, <1, <2>, 3>
        text <"a,b", 'c', ",">
        text "x,y"
        twice <7,8>
        cmp2 3<4, 2>1
        cmp2 <1, 2>=1
        bytes 3, <>
        bytes 6, <7,8
        bytes 9, <10>1
        bytes <1,2>, 3
