#pragma once
// The factor table factor.DB: the breeder factors of a sow run, written after the model's
// initialisation: one row (parity 0, the factors of parity 6) for a run of the sixth parity only, one
// row for each parity of the run for a run of all parities.

namespace sidra {

struct TModelVar;

// When the animal reproduces: WriteFactorTableSix for type letter allp6p 'S', WriteFactorTableAll for 'A'.
void WriteFactorReport(TModelVar& mv);
// The rows go in through the report module's factor table (or a table of its own when the run has no
// report module); a failure is reported and the run goes on.
void WriteFactorTableSix(TModelVar& mv);
// A row for each parity from the first (at least 1) to the last the run reaches, with that parity's
// factors.
void WriteFactorTableAll(TModelVar& mv);

}  // namespace sidra
