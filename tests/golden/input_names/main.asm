; a byte-order mark in front of the first line, unquoted names upper-cased by the splitter
        INCLUDE sub/deeper/x.asm
        INCLUDE SUB/Y
        INCLUDE "sub\DEEPER\X.ASM"
        INCLUDE Lib.Asm
        INCLUDE sub/none.asm
        TBYTE 9
