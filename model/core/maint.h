#pragma once
// Maintenance and actual intake of the pig type in hand, pt = pigtypeindex.
//
// maint
// Reads: lwt, bprot, cnprot [kg], nbal [g N/d], milkg [kg/d], wtdep [g/d], detot [MJ DE/d], dmip,
//   dmim, dmipz [kg DM/d], dekj [MJ DE/kg DM], ndfp, umntfc, basmfa, basmfb, lgmfa, lgmfb, exfac2,
//   exfacu, disactivityfac, dismaintfac, ghmain, npigs, en, dmio, runday, aged, pday, lday
// Writes: mntfac, memcon, memfac, mlkmaf, amem, eatrtr, eatrta, eatrt [kg DM/min], mem1, basmem,
//   lgmem, lgmtn, detttn, pfmemg, pfmeml, pfmtn, tpdmem, tpdtn, pdmem, pdmtn, tnemem, tnetn, memnpg,
//   mnfedt, etfedt, nfdtx [min], nfemem, nfemmm, netmem, eatmem, texmem, memy, mem, memtn, fhp [MJ/d],
//   mbwt [kg^0.75], memmbw [MJ/kg^0.75/d]
//
// intakea
// Reads: dmip, dmim, dmipof, wasted, the dry-matter potentials, ldmi, pdmipc [kg DM/d], dmio, clmat,
//   fedcst [$/t], dekj, the diet contents cpdf, dietphos .. dietmagnesium [per g DM], fednum, fedcvp,
//   arnday, runday, aged, lday, lwt, parity, anstat
// Writes: limflg, lmflgy, lmtlmt, dmipratio [%], fastng [d], exist, pglded, dmipof, dmip [kg DM/d],
//   the intake and cost totals tcdmip .. tfdcst [kg, $], dmimy, dmipy, dekjy, dmipofg [g DM/d],
//   offeredflow [g/d]
// An arithmetic fault stops a step with the model error of "pigmod.maint" or "pigmod.intakea"; what
// was written before stays.

namespace sidra {

struct TModelVar;

void maint(TModelVar& mv);
void intakea(TModelVar& mv);

// The consideration that limited today's intake into limflg[pt] (1..9) and its marker into lmtlmt.
void IntakeLimitFlags(TModelVar& mv);

// What limited intake, from limflg[pigtypeindex].
bool IsGeneticLimit(const TModelVar& mv);     // 1 appetite
bool IsGutLimit(const TModelVar& mv);         // 2 gut capacity
bool IsProteinLimit(const TModelVar& mv);     // 3 energy wanted after a nitrogen deficit
bool IsClimateLimit(const TModelVar& mv);     // 4 climate
bool IsStockingLimit(const TModelVar& mv);    // 5 space allowance
bool IsGroupLimit(const TModelVar& mv);       // 6 group feeding level
bool IsFeedLimit(const TModelVar& mv);        // 7 the feeding regime
bool IsUnassignedLimit(const TModelVar& mv);  // 8
bool IsMineralLimit(const TModelVar& mv);     // 9 a mineral reserve

}  // namespace sidra
