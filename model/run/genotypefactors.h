#pragma once
// The genotype factors of a pig type (genotype.db, genotypefactors.db) and its parent genotype's
// growth parameters (PGenotype.DB, pGenotypeFactors.db), through the shared data module. A row that
// is missing is shown in a message box (not subject to the silent switch) and the pig type keeps
// the values it held.
//
// Writes: GenotypeFactors[pt], ParentGenotypes[pt]

#include <cstdint>

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

struct TModelVar;

// sex: the data set's letter ('E' entire male, 'F' female, ...). The factor table knows an entire
// male as "M", and a genotype whose TuneType is "S" has only its "M" row. True when the genotype,
// its factors row and its parent genotype's row were all found.
bool findgenotypefactors(database::Tporvexdmfmbase& dm, TModelVar& mv, int pt, char sex, int32_t genotypenum);
// The parent tables know a male as "E". True when found.
bool findparentgenotype(database::Tporvexdmfmbase& dm, TModelVar& mv, int pt, int32_t parentgenotypenum, char sex);

// The stage step's reload on the genotype change and change-back days, through the run's shared
// data module (the run context's porvexdmfmbase); a failure keeps the previous factors.
void ReloadGenotypeFactors(TModelVar& mv, int pt, char sex, int genotypenum);

}  // namespace sidra
