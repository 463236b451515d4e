* Hand LP with negative right-hand sides: -x1 - x2 <= -2 and x1 - x2 >= -1;
* minimise x1 + 2 x2 with x1 <= 1.5: minimum 2.5 at x1 = 1.5, x2 = 0.5.
NAME          NEGRHS
ROWS
 N  COST
 L  ATLEAST
 G  SPREAD
 L  CAP1
COLUMNS
    X1        COST               1.0   ATLEAST           -1.0
    X1        SPREAD             1.0   CAP1               1.0
    X2        COST               2.0   ATLEAST           -1.0
    X2        SPREAD            -1.0
RHS
    RHS       ATLEAST           -2.0   SPREAD            -1.0
    RHS       CAP1               1.5
ENDATA
