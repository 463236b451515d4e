#pragma once
// The hourly heat balance of the pig type in hand against the pen's climate of the day: critical
// temperatures, cold and heat stress, deaths and the climate limits on intake.
//
// climat, once a day for each pig type after maint
// Reads: clmat, usetape, ClimCache, datnow, doy, nhshft, latit, the environment in use (en, nenvs,
//   piglet) and its climate settings (aartmp, awspd, amoist, nfloor, afltmd, aflrt, awsmin, awsmax,
//   radsup, scool, tscool, climcode, the ventilators), npigs, penara, sdfac, lwt [kg], aged, lday,
//   pday, newenv, newpen, anstat, dmio, memtn, mem, mefoet, melact, pmilkk, kw, mety, dekj, un,
//   ndfp, h2ohp [MJ/d], dmipz, dmimz, pdmipa, pdmiph, pdmim, ldmi, milkmx, mdmiz, fhp, fedwst,
//   disrespirationfac, the disease list (an acute disease), runday, arnday
// Writes: the pen climate of the day and its hours (tnow, rhnow, mstnow, wndnow, fltnow ...), the
//   resistances and evaporations, lct, evapct, uct and their daily means, btempx, btemp, rr,
//   hpcold, hpdif, hpdifi, coldreserve, hrscld, the hour counts, hptn, hphot, hphoty, mepant,
//   gilesf, dmip, dmipt, pdmipt, pdmipc, dmim, pdmimt, dmidif, dmipof, wasted, en (a sow's pen of
//   the day), sdfac of the breeder pens, npigs and lsize of the litter, exist (a death), the
//   piglet-death rows; on a day without climate the standard critical temperatures and pdmipc
// A death ends the day's hours; a recording that cannot be reopened on an environment change stops
// the run (AbortRun).

namespace sidra {

struct TModelVar;

// Start of run.
void InitClimat(TModelVar& mv);
// Once a day for each pig type, after maint.
void climat(TModelVar& mv);
// End of run: a log line and a messages row with the hours in which a search of the heat balance
// stopped at its iteration limit, and with those in which an animal gained heat from its pen, when
// there were any.
void ReportUnsettledSearches(TModelVar& mv);

}  // namespace sidra
