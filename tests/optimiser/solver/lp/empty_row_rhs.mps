* Hand LP with an equality row without coefficients and RHS 5 (0 = 5):
* infeasible.
NAME          EMPTY5
ROWS
 N  COST
 E  IMPOSS
 G  NEED
COLUMNS
    X1        COST               1.0   NEED               1.0
    X2        COST               1.0   NEED               1.0
RHS
    RHS       IMPOSS             5.0   NEED               1.0
ENDATA
