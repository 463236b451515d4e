#pragma once
// Diets from the outside feed-formulation program NC: the model program's NC data module, and each
// diet's composition read from NC's export of the regimes' diets (asked for by nc::PrepareNCDiets).
//
// readncdiet / TNCDietReader::Read
// Reads: mfd
// Writes: fdnam, comp, amn, dtresult of diet d = mfd; phytatesystemenabled, avphosexists

#include <string>

#include "nclink/ncdm.h"

namespace sidra {

struct TModelVar;

// The NC data module of the model program, its template lists those of the model's nutrients.
class Tncdmfm : public nc::Tncdmfm {
public:
  Tncdmfm();
};

// Diet d = mfd from the current diet of NC's export, stored under the regimes' code. A diet without
// energy is a missing diet ("F"); any other is checked like a diet of the formulation tables ("T").
void readncdiet(TModelVar& mv, nc::Tncdmfm& ncdm, const std::string& code);

// The diets of NC's export taken in the order they were asked for: each is matched by name with the
// next diet of the export, so a diet NC did not export is missing ("F", with an error) and the later
// ones keep their places.
class TNCDietReader {
public:
  explicit TNCDietReader(nc::Tncdmfm& ncdm) : ncdm_(ncdm) {}
  void Read(TModelVar& mv, const std::string& code);

private:
  nc::Tncdmfm& ncdm_;
  bool pending_ = false;  // a diet of the export read and not yet matched
};

}  // namespace sidra
