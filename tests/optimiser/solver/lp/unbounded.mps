* Hand LP: minimise -x1 - x2 along x1 = x2, which the rows never limit.
NAME          UNBND
ROWS
 N  COST
 L  R1
 L  R2
COLUMNS
    X1        COST              -1.0   R1                 1.0
    X1        R2                -1.0
    X2        COST              -1.0   R1                -1.0
    X2        R2                 1.0
RHS
    RHS       R1                 1.0   R2                 2.0
ENDATA
