#pragma once
// The factor table factor.DB: one row of the breeder factors of parity 6 per sow run, written after
// the model's initialisation.

namespace sidra {

struct TModelVar;

// When the animal reproduces and its type letter allp6p is 'S': WriteFactorTableSix.
void WriteFactorReport(TModelVar& mv);
// Appends the row through the report module's factor table (or a table of its own when the run has
// no report module); a failure is reported and the run goes on.
void WriteFactorTableSix(TModelVar& mv);

}  // namespace sidra
