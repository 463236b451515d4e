* Hand LP with an equality row without coefficients and RHS 0, which asks
* nothing: minimise x1 + x2 with x1 + x2 >= 1: minimum 1.
NAME          EMPTY0
ROWS
 N  COST
 E  NOTHING
 G  NEED
COLUMNS
    X1        COST               1.0   NEED               1.0
    X2        COST               1.0   NEED               1.0
RHS
    RHS       NEED               1.0
ENDATA
