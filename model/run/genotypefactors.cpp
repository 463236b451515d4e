#include "model/run/genotypefactors.h"

#include <string>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/run/field_values.h"
#include "model/run/run_context.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

namespace {

using fields::Real;

void ReadGenotypeFactorsRow(const db::Dataset& genotype, const db::Dataset& factors, tgenotypefactors& g) {
  g.Code = genotype.FieldByName("Code").AsString();
  g.PBED = Real(factors, "PBED");
  g.PBPD = Real(factors, "PBPD");
  g.SOPDVEI = Real(factors, "SOPDVEI");
  g.IOPDVEI = Real(factors, "IOPDVEI");
  g.ERFM = Real(factors, "ERFM");
  g.FIF = Real(factors, "FIF");
  g.P2VARF = Real(factors, "P2VARF");
  g.WeightVarnFactor = Real(factors, "WeightVarnFactor");
  g.Activity = Real(factors, "Activity");
  g.ParentGenotypeNum = static_cast<int32_t>(genotype.FieldByName("ParentGenotypeNum").AsInteger());
}

void ReadParentGenotypeRow(const db::Dataset& t, tpgenotyperec& p) {
  const struct {
    const char* field;
    double tpgenotyperec::*member;
  } reals[] = {
      {"A1", &tpgenotyperec::A1},         {"A2", &tpgenotyperec::A2},         {"bwtbp", &tpgenotyperec::bwtbp},
      {"AE", &tpgenotyperec::AE},         {"AN", &tpgenotyperec::AN},         {"ShiftE", &tpgenotyperec::ShiftE},
      {"ShiftN", &tpgenotyperec::ShiftN}, {"P2A", &tpgenotyperec::P2A},       {"P2B", &tpgenotyperec::P2B},
      {"BASMFA", &tpgenotyperec::BASMFA}, {"BASMFB", &tpgenotyperec::BASMFB}, {"LGMFA", &tpgenotyperec::LGMFA},
      {"LGMFB", &tpgenotyperec::LGMFB},   {"EXFAC2", &tpgenotyperec::EXFAC2}, {"P2SLA", &tpgenotyperec::P2SLA},
      {"P2SLB", &tpgenotyperec::P2SLB},   {"RCONST", &tpgenotyperec::RCONST}, {"MBODYK", &tpgenotyperec::MBODYK},
      {"RCNSTN", &tpgenotyperec::RCNSTN}, {"MBODYN", &tpgenotyperec::MBODYN}, {"NBEFAC", &tpgenotyperec::NBEFAC},
      {"NBEFA", &tpgenotyperec::NBEFA},   {"NBEFB", &tpgenotyperec::NBEFB},   {"NBEFC", &tpgenotyperec::NBEFC},
      {"NBFac2", &tpgenotyperec::NBFac2}};
  for (const auto& r : reals) p.*r.member = Real(t, r.field);
  p.P2BFRL = static_cast<uint8_t>(t.FieldByName("P2BFRL").AsInteger());
}

}  // namespace

bool findgenotypefactors(database::Tporvexdmfmbase& dm, TModelVar& mv, int pt, char sex, int32_t genotypenum) {
  std::string sextext(1, sex);
  if (sex == 'E' || sex == 'e') sextext = "M";
  const bool genotypeFound = dm.GenotypeTbl.Locate("GenotypeNum", {int64_t(genotypenum)});
  if (!genotypeFound)
    dialogs::ShowMessage("genotypefactors.findgenotypefactors cant find related genotype record for genotypenum=" +
                         std::to_string(genotypenum));
  else if (dm.GenotypeTbl.FieldByName("TuneType").AsString() == "S")
    sextext = "M";
  bool factorsFound = dm.GenotypeFactorsTbl.Locate("GenotypeNum;Sex", {int64_t(genotypenum), sextext});
  if (!factorsFound)
    dialogs::ShowMessage("filvar.readgenotype cant find related genotypefactors record for GenotypeNum=" +
                         std::to_string(genotypenum) + "sex=" + std::string(1, sex));
  // Without its genotype row the code and parent number would be another genotype's.
  else if (genotypeFound)
    ReadGenotypeFactorsRow(dm.GenotypeTbl, dm.GenotypeFactorsTbl, mv.GenotypeFactors[pt]);
  const bool parentFound = findparentgenotype(dm, mv, pt, mv.GenotypeFactors[pt].ParentGenotypeNum, sex);
  return genotypeFound && factorsFound && parentFound;
}

bool findparentgenotype(database::Tporvexdmfmbase& dm, TModelVar& mv, int pt, int32_t parentgenotypenum, char sex) {
  std::string sextext(1, sex);
  if (sex == 'M' || sex == 'm') sextext = "E";
  const bool found = dm.ParentGenotypTbl.Locate("ParentGenotype", {int64_t(parentgenotypenum)}) &&
                     dm.pGenotypeFactorsTbl.Locate("Sex;GentypNum", {sextext, int64_t(parentgenotypenum)});
  if (!found) {
    dialogs::ShowMessage("findparentgenotype : cant find " + std::to_string(parentgenotypenum) + " " + sextext);
    return false;
  }
  ReadParentGenotypeRow(dm.pGenotypeFactorsTbl, mv.ParentGenotypes[pt]);
  return true;
}

void ReloadGenotypeFactors(TModelVar& mv, int pt, char sex, int genotypenum) {
  if (database::Tporvexdmfmbase* dm = RunContext(mv).porvexdmfmbase; dm != nullptr)
    findgenotypefactors(*dm, mv, pt, sex, genotypenum);
}

}  // namespace sidra
