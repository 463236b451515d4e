#include "model/run/weaner_pens.h"

#include <cctype>

#include "database/porvexdmbase.h"

namespace sidra {

void OpenIfClosed(db::Dataset& table) {
  if (!table.Active()) table.Open();
}

void PositionPenClimate(database::Tporvexdmfmbase& dm) {
  OpenIfClosed(dm.GHousTbl);
  OpenIfClosed(dm.GClimateTbl);
  dm.GClimateTbl.Locate("HNum", {dm.GHousTbl.FieldByName("HNum").AsInteger()});
}

bool FindLastWeanerPen(database::Tporvexdmfmbase& dm) {
  PositionPenClimate(dm);
  return dm.GHousTbl.Locate("LastWeanerPen", {std::string("Y")});
}

std::string GetWeanerPenExitWhen(database::Tporvexdmfmbase& dm) {
  if (!FindLastWeanerPen(dm) || !dm.GClimateTbl.Locate("HNum", {dm.GHousTbl.FieldByName("HNum").AsInteger()}))
    return "A";
  const std::string when = dm.GClimateTbl.FieldByName("ExitEnvWhen").AsString();
  if (when.empty()) return "A";
  return std::string(1, char(std::toupper(static_cast<unsigned char>(when[0]))));
}

double GetWeanerPenExitAt(database::Tporvexdmfmbase& dm) {
  if (!FindLastWeanerPen(dm)) return 0;
  dm.GClimateTbl.Last();
  return dm.GClimateTbl.FieldByName("ChangeEnvAt").AsFloat();
}

}  // namespace sidra
