; 16-bit running checksum; CHKSUM bytes count themselves
        DEFB 1, 2, 0FFH
        CHKSUM
        CHKSUM
        CHKSUMSTART 0FFFEH
        DEFB 3
        CHKSUM
        CHKSUMSTART 65536
        CHKSUMSTART
        CHKSUM 1
        OUTPUT OFF
        DEFB 10H
        OUTPUT ON
        CHKSUM
