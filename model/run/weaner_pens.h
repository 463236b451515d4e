#pragma once
// Look-ups of the data set's last weaner pen (the grower pen marked LastWeanerPen "Y"), for the
// optimiser transfer's exit rule. They move the cursors of ghouse.db and gclimate.db.

#include <string>

namespace db {
class Dataset;
}
namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

void OpenIfClosed(db::Dataset& table);
// gclimate.db (opened when closed) on the climate row of the current ghouse.db row.
void PositionPenClimate(database::Tporvexdmfmbase& dm);
// ghouse.db on the pen marked as last weaner pen; false when the data set has none.
bool FindLastWeanerPen(database::Tporvexdmfmbase& dm);
// The upper-cased first letter of that pen's ExitEnvWhen; "A" when there is no such pen or it has no
// climate row (or an empty ExitEnvWhen).
std::string GetWeanerPenExitWhen(database::Tporvexdmfmbase& dm);
// ChangeEnvAt of that pen's last climate row; 0 when there is no such pen.
double GetWeanerPenExitAt(database::Tporvexdmfmbase& dm);

}  // namespace sidra
