#pragma once
// TModelVar: the one record that holds the whole state of a growth-model run. Every model procedure
// takes it by reference and works on the pig type in hand (pigtypeindex: 1 the grower or the sow,
// 2 her piglets). Arrays are indexed from 1 (Arr, Arr2); the record starts zero-filled.
//
// The model variables live in one struct per unit (vars_<unit>.h) with the unit's working members;
// tSimVar joins them so that code reads mv.ptkgn[pt]. Names are unique across the units.

#include "model/core/vars_bcomp.h"
#include "model/core/vars_bvcalc.h"
#include "model/core/vars_climat.h"
#include "model/core/vars_diet.h"
#include "model/core/vars_dietcomp.h"
#include "model/core/vars_econ.h"
#include "model/core/vars_housing.h"
#include "model/core/vars_modcom.h"
#include "model/core/vars_pigmod.h"
#include "model/core/vars_reportingvariables.h"
#include "model/core/vars_runcontext.h"
#include "model/core/vars_runobjects.h"
#include "model/core/vars_state.h"
#include "model/core/vars_tarvixu.h"

namespace sidra {

struct tSimVar : RunContextVars,
                 DietVars,
                 DietCompVars,
                 ModComVars,
                 StateVars,
                 BvCalcVars,
                 BCompVars,
                 HousingVars,
                 TarvixuVars,
                 EconVars,
                 ClimatVars,
                 ReportingVars,
                 PigModVars,
                 RunObjects {};

// The run's output request lists are the output layer's (mv.Outputs).
struct TModelVar : tSimVar {
  ProgressView* TraceMemo = nullptr;  // receives the trace lines; not owned
};

}  // namespace sidra
