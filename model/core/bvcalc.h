#pragma once
// Amino-acid balance and biological value of the day's protein, for the pig type in hand
// pt = pigtypeindex, after elpot; ends with the requirement densities per MJ of digestible energy.
// Amino-acid arrays have 21 positions: 1..18 ALA ASP GLU PRO SER GLY ARG TYR CYS VAL ILE LEU THR HIS
// LYS TRP PHE MET, 19 PHE+TYR, 20 MET+CYS, 21 nitrogen (named in constants.h); 10..21 are the
// candidates that may limit.
// Reads: avaadiet [kg/kg DM], effphytase, avnfed [g N/kg DM], dekj [MJ/kg DM], dmip, dmim, ldmi
//   [kg DM/d], antinutdigyfac, availn, nimilk, nipas, endogn, endiln, endfcn, nreq, pnreq [g N/d],
//   detot, metot, mem, pmetot, pmesow, hpdifi [MJ/d], mety, elpot's bodnb, bodynb, cnbal1, unbal1,
//   milkn1, udmlkn, tissue, menbo, nbefic, metsav, metsrq, the sow's potentials and releases, bodyn,
//   bfat, bwt [kg], gprofc, sprofc, mdmiz, intfc2, the stage counters
// Writes: the pool, requirement, adequacy and deficit arrays [mol/d, g N/d], bvflag, bv2, bvy, lmbv,
//   the order lmseqm, lmseqc, aaordc, aaordg, aaordl, aaordc_code; cuts bodnb, bodynb, availn,
//   udmlkn, milkpn and sets cnnbal, cnpbal, udnbal, milkn2, bodnb2, bodft2; the densities of
//   requirement and supply [g/MJ DE], the energy ratios meratg, meratl and DE densities dekjm*
//   [MJ/kg DM], memxrp [MJ/d], the requirement scenarios amorms, amormc, amorq1..amorq4
// Nothing is reported: a quotient with a zero divisor takes the value named where it is computed.

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct TModelVar;

// The amino-acid constants, by amino-acid position.
extern const Arr<double, 21> aamolwt;       // molecular weight (1.0 for nitrogen)
extern const Arr<double, 18> aanfrac;       // nitrogen fraction by weight
extern const Arr<double, 20> aabodyc;       // body protein; a nitrogen amount x aabodyc / kBodyProteinUnitN
extern const Arr<double, 20> aaendoc;       // endogenous loss endogn; divisor kEndogenousLossUnitN
extern const Arr<double, 20> aailec;        // endogenous ileal loss endiln; divisor kIlealLossUnitN
extern const Arr<double, 21> aamilkc;       // milk protein; divisor kMilkProteinUnitN
extern const Arr<double, 18> aaphymx;       // largest relative gain of availability from phytase
extern const Arr<std::string, 21> aacodes;  // "ALA" .. "MET", "P+T", "M+C", "NIT"

void bvcalc(TModelVar& mv);
// Start of run: bv2 of both pig types := 0.8.
void InitBvcalc(TModelVar& mv);

// Smallest of values[10..21], scanning upwards from 1000.0; a strictly smaller one moves position
// (so of equal values the earlier wins). Nothing below 1000.0: position untouched, 1000.0 returned.
double MinAaSearch(Arr<double, 21> values, int32_t& position);
// Largest of values[10..21], scanning upwards from 0.0000001; one greater or equal moves position
// (so of equal values the later wins). Nothing reaches 0.0000001: position untouched, 0.0000001.
double MaxAaSearch(Arr<double, 21> values, int32_t& position);

}  // namespace sidra
