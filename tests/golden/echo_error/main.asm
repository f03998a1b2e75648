; ECHO and ERROR write C lines to the result file in pass 2
        ECHO "Hi", 5, 'it''s', "", 2+3
val:    EQU 7
        ECHO val * 2, "x"
        ERROR "stop", val
        ERROR
        ECHO undefined
        ECHO
        MACRO say, 1
        ECHO "in", @1
        ENDMACRO
        say 3
