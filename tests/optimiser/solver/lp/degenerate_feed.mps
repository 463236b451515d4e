* Hand LP of the feed formulation's kind, degenerate: a least-cost mix of six
* ingredients (cost per tonne) with a mix row and a copy of it twice as large
* (a redundant row), at-least ratio rows with RHS 0, a <= row with a negative
* RHS and at-least and at-most nutrient rows.
NAME          FEEDDEG
ROWS
 N  COST
 E  MIX
 E  MIX2
 G  PROT
 G  LYS
 G  CAMIN
 L  CAMAX
 G  DE
 G  LYSDE
 L  FISHSBM
 L  GRAIN
 L  WHEATMAX
 G  OILMIN
 G  CORNWHT
COLUMNS
    CORN      COST               300   MIX                  1
    CORN      MIX2                 2   PROT             0.085
    CORN      LYS             0.0026   CAMIN           0.0003
    CORN      CAMAX           0.0003   DE                14.0
    CORN      LYSDE         -0.00692   GRAIN               -1
    CORN      CORNWHT              1
    SBM       COST               550   MIX                  1
    SBM       MIX2                 2   PROT              0.44
    SBM       LYS              0.028   CAMIN            0.003
    SBM       CAMAX            0.003   DE                14.5
    SBM       LYSDE          0.01814   FISHSBM           -0.5
    WHEAT     COST               320   MIX                  1
    WHEAT     MIX2                 2   PROT              0.12
    WHEAT     LYS             0.0035   CAMIN           0.0005
    WHEAT     CAMAX           0.0005   DE                13.9
    WHEAT     LYSDE        -0.005952   GRAIN               -1
    WHEAT     WHEATMAX             1   CORNWHT             -1
    FISH      COST              1200   MIX                  1
    FISH      MIX2                 2   PROT              0.62
    FISH      LYS              0.048   CAMIN             0.05
    FISH      CAMAX             0.05   DE                15.0
    FISH      LYSDE           0.0378   FISHSBM              1
    LIME      COST               100   MIX                  1
    LIME      MIX2                 2   CAMIN             0.38
    LIME      CAMAX             0.38
    OIL       COST               900   MIX                  1
    OIL       MIX2                 2   DE                35.0
    OIL       LYSDE          -0.0238   OILMIN               1
RHS
    RHS       MIX                  1   MIX2                 2
    RHS       PROT              0.18   LYS             0.0095
    RHS       CAMIN            0.007   CAMAX            0.009
    RHS       DE                14.0   GRAIN             -0.3
    RHS       WHEATMAX           0.4
ENDATA
