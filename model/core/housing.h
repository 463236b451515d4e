#pragma once
// Housing: the pens a growing batch moves through, their stocking density and when the housing stage
// is filled (the end of a grower run).

namespace sidra {

struct TModelVar;

// Start of run.
void InitHousing(TModelVar& mv);
// Once a day for each pig type, after bcomp.
void housing(TModelVar& mv);

// housingstage 0, 1 and 2.
bool PensNotFilled(const TModelVar& mv);
bool PensJustFilled(const TModelVar& mv);
bool PensFilled(const TModelVar& mv);

}  // namespace sidra
