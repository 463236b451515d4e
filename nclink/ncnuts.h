#pragma once
// Asking NC for the nutrient content of named formulae (or products): the macro NCNUTS.MAC that gives
// each its PORVEX template and exports them, the transfer file NCNUTS.TRF made from NC's export, and
// the whole sequence a program runs before it reads NC diets (CheckNCReady, PrepareNCDiets).

#include <memory>
#include <string>
#include <vector>

namespace nc {

class Tncdmfm;
class TNCTextWriter;

// The names as NC is sent them (each cut to its first 10 characters). False, with a message naming
// it, when a name cannot be typed into a macro or two names are the same in those 10 characters.
bool CheckRequestNames(const std::vector<std::string>& names);

// The parts of NCNUTS.MAC.
class TNCNutsMacro {
public:
  // Deletes exportFile, creates the macro and writes its first three lines.
  TNCNutsMacro(Tncdmfm& m, const std::string& macro, const std::string& exportFile);
  ~TNCNutsMacro();
  void ApplyTemplate(const std::string& name);
  void WriteRequestName(const std::string& name);
  void WriteFormulaeRequests(const std::vector<std::string>& names);
  void Close();  // CloseFormulaeNutrientContentRequestMacro

private:
  std::string exportFile_;
  std::unique_ptr<TNCTextWriter> out_;
  int namesWritten_ = 0;
};

// NCNUTS.MAC of the macro folder for the names; false (no macro) when CheckRequestNames refuses them.
bool MakeFormulaeNutrientContentRequestMacro(Tncdmfm& m, const std::string& exportFile,
                                             const std::vector<std::string>& names);
// transferFile: nccfg DataDir, the plant name, then NC's export character for character. False with
// "unable to open " + exportFile or "unable to write to " + transferFile.
bool CopyNCNutsDump(Tncdmfm& m, const std::string& exportFile, const std::string& transferFile);
// The names' nutrient content into transferFile: the names list refreshed when NC's diets changed, the
// request macro run by NC's import/export program, its export copied, the diet files stamped. False
// when any step did not complete (nothing is stamped then).
bool RequestNCDietNutrients(Tncdmfm& m, const std::string& transferFile, const std::vector<std::string>& names);
// NC is configured, its nutrient names are read, its PORVEX template is current and every required
// nutrient is mapped; each failure has its message.
bool CheckNCReady(Tncdmfm& m);
// CheckNCReady, the request for the names into NCNUTS.TRF, and the transfer file opened for reading.
bool PrepareNCDiets(Tncdmfm& m, const std::vector<std::string>& names);

}  // namespace nc
