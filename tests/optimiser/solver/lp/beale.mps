* Beale's example (1955): it cycles under the largest-coefficient rule with
* ties to the lowest row. Minimise -3/4 x4 + 20 x5 - 1/2 x6 + 6 x7;
* minimum -5/4 at x4 = 1, x6 = 1.
NAME          BEALE
ROWS
 N  COST
 L  R1
 L  R2
 L  R3
COLUMNS
    X4        COST             -0.75   R1                0.25
    X4        R2                 0.5
    X5        COST              20.0   R1                -8.0
    X5        R2               -12.0
    X6        COST              -0.5   R1                -1.0
    X6        R2                -0.5   R3                 1.0
    X7        COST               6.0   R1                 9.0
    X7        R2                 3.0
RHS
    RHS       R3                 1.0
ENDATA
