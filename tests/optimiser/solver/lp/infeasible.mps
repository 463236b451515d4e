* Hand LP: x1 + x2 >= 4 cannot be met with x1 <= 1 and x2 <= 1.
NAME          INFEAS
ROWS
 N  COST
 G  NEED
 L  CAP1
 L  CAP2
COLUMNS
    X1        COST               1.0   NEED               1.0
    X1        CAP1               1.0
    X2        COST               1.0   NEED               1.0
    X2        CAP2               1.0
RHS
    RHS       NEED               4.0   CAP1               1.0
    RHS       CAP2               1.0
ENDATA
