#pragma once
// The output layer's entry points, in one include for the run sequence and the daily loop: setting
// up the output tables of a run, deciding and writing the day's rows, the reporting block, the
// optimiser transfer, the P2 history and the factor table.

#include "model/outputs/factor_report.h"
#include "model/outputs/output_setup.h"
#include "model/outputs/p2history.h"
#include "model/outputs/reporting.h"
#include "model/outputs/triggers.h"
#include "model/outputs/tvx_transfer.h"
