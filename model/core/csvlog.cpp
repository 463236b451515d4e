#include "model/core/csvlog.h"

#include <fstream>

#include "model/core/modelvar.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

namespace {

std::string SafeName(std::string s) {
  for (char& c : s)
    if (c == '/' || c == '\\') c = '_';
  return s;
}

}  // namespace

std::string CsvLogFileName(int dumpSet, const TModelVar& mv) {
  const std::string simcod = SafeName(mv.simcod);
  const std::string clmat(1, mv.clmat);
  switch (dumpSet) {
    case 1: return "Minerals.csv";
    case 2: return "Paylean" + simcod + ".csv";
    case 3: return "Phytase" + simcod + ".csv";
    case 4: return "Nitrogen.csv";
    case 5: return "Phosphorous.csv";
    case 6: return "Sodium.csv";
    case 7: return "Potassium.csv";
    case 8: return "Magnesium.csv";
    case 9: return "BodySodium.csv";
    case 10: return "BodyPotassium.csv";
    case 12: return "Climate" + SafeName(clmat) + simcod + ".csv";
    case 13: return "Forum" + SafeName(clmat) + simcod + ".csv";
    case 14: return "AAPhytase.csv";
    case 15: return "Sow.csv";
    case 16: return "Limitations.csv";
    default: return "Porvexlog.csv";
  }
}

void OpenCsvLog(TModelVar& mv) {
  if (!mv.LogToFile) return;
  const std::string name = CsvLogFileName(mv.Services->LogDumpSet, mv);
  auto file = std::make_shared<std::ofstream>(name, std::ios::out | std::ios::trunc);
  if (!file->is_open()) throw rtl::EInOutError("Cannot create file " + name);
  mv.RunLogFile = std::move(file);
}

void CloseCsvLog(TModelVar& mv) {
  if (mv.RunLogFile) mv.RunLogFile->close();
  mv.RunLogFile.reset();
}

void WriteCsvLogLine(const std::string& label, TModelVar& mv, int onlySet) {
  if (onlySet != 0 && onlySet != mv.Services->LogDumpSet) return;
  if (mv.pigtypeindex < 1 || mv.pigtypeindex > 2) mv.pigtypeindex = 1;
  if (!mv.LogToFile) return;
  if (mv.ibrd < 1 || mv.ibrd > mv.maxreg) mv.ibrd = 1;
  if (!mv.RunLogFile || !mv.RunLogFile->is_open()) return;
  // The value columns of the dump sets are not built yet: every set writes its label. A failed write
  // is left to the stream's state: a diagnostic file never ends a run.
  *mv.RunLogFile << label << '\n';
}

}  // namespace sidra
