; parameter file: _READPAR reads and evaluates the next line
early:  EQU _READPAR
        TBYTE _READPAR
        PARAMETERFILE "params.txt"
first:  EQU _READPAR
        TBYTE _READPAR
        DEFB _READPAR, _READPAR
        DEFW _READPAR
        PARAMETERFILE "params.txt"
        TBYTE _READPAR + first
        PARAMETERFILE "nope.txt"
        PARAMETERFILE
        TBYTE _READPAR
