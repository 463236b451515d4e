/*
 * Tests a loaded piggery against the rules the programme needs and collects messages for the user.
 * CheckData makes a Checker, whose Run calls the checks in a fixed order: Derived needs smi_, and
 * ResourceChecks and SimpleChecks need the figures Derived leaves behind. A failed check adds its
 * lines to the shared TCheckFM and the next check still runs, so one run can show many problems.
 * The group loops move the current grower group, which the accessors read, so CheckData puts the
 * caller's group back at the end.
 */
#include "optimiser/checkdat.h"

#include <algorithm>
#include <cmath>

#include "database/giltsource.h"
#include "database/schema.h"
#include "foundation/tools/tools.h"
#include "optimiser/pxplibw.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace tvlp {

// A line is what fails the data: dataok_ goes false even for a text that reports a correction
// already made.
void TCheckFM::AddLine(const std::string& text) {
  lines_.push_back(text);
  dataok_ = false;
}

// Ends a message: its earlier lines go in through AddLine, and the separator here keeps it apart
// from the next message.
void TCheckFM::AddParagraph(const std::string& text) {
  AddLine(text);
  AddLine(" ");
}

// Replaces the first ~ of text by value, written with the given decimals; a text without ~ goes in
// unchanged and the number is lost. The cast limits decimals to 0..255.
void TCheckFM::AddNumberLine(const std::string& text, int decimals, double value) {
  std::string line = text;
  const size_t at = line.find('~');
  const std::string number = tools::FloatToStrDP(value, std::uint8_t(decimals));
  if (at != std::string::npos) line.replace(at, 1, number);
  AddLine(line);
}

namespace {

const char* const kFixedResources = "Please correct at Constraints on Fixed Resources screen";
const char* const kBreederHerd = "Please correct at Breeder Herd Performance screen";
const char* const kCapitalCosts = "Please correct at Capital Costs and Depreciation screen";
const char* const kMarketing = "Please correct at Pig Costs and Marketing Constraints screen";
const char* const kGrowerPerformance = "Please correct at Grower Pig Performance screen";
const char* const kOtherCosts = "Please correct at Other Costs Screen";

// The piggery's costs, prices and weights: a negative one turns a cost into an income (or a weight
// into nothing) in the programme.
struct TSignedValue {
  const char* field;
  // A pointer to the getter, not a copied figure, so SignChecks reads the value of the piggery
  // being checked.
  double (TPiggery::*value)() const;
  const char* paragraph;
};
// A further value that must not be negative needs just a row here, as long as its getter is const
// and returns double.
const TSignedValue kPiggeryValues[] = {
    {"Crepg", &TPiggery::Crepg, kBreederHerd},
    {"Cgsel", &TPiggery::Cgsel, kBreederHerd},
    {"Crepb", &TPiggery::Crepb, kBreederHerd},
    {"Pcullb", &TPiggery::Pcullb, kBreederHerd},
    {"Pfculls", &TPiggery::Pfculls, kBreederHerd},
    {"Dwculls", &TPiggery::Dwculls, kBreederHerd},
    {"AvcstfdGilt", &TPiggery::AvcstfdGilt, kBreederHerd},
    {"AvcstfdDrySow", &TPiggery::AvcstfdDrySow, kBreederHerd},
    {"AvcstfdLacSow", &TPiggery::AvcstfdLacSow, kBreederHerd},
    {"AvcstfdBoar", &TPiggery::AvcstfdBoar, kBreederHerd},
    {"Hscostls", &TPiggery::Hscostls, kCapitalCosts},
    {"Hscostss", &TPiggery::Hscostss, kCapitalCosts},
    {"Hscostds", &TPiggery::Hscostds, kCapitalCosts},
    {"Hscostb", &TPiggery::Hscostb, kCapitalCosts},
    {"Hscostg", &TPiggery::Hscostg, kCapitalCosts},
    {"Hscostw", &TPiggery::Hscostw, kCapitalCosts},
    {"Hscostgr", &TPiggery::Hscostgr, kCapitalCosts},
    {"Hscostgf", &TPiggery::Hscostgf, kCapitalCosts},
    {"Vetcosts", &TPiggery::Vetcosts, kOtherCosts},
    {"Cclab", &TPiggery::Cclab, kOtherCosts},
    {"Ovarcosts", &TPiggery::Ovarcosts, kOtherCosts},
    {"Oheadcosts", &TPiggery::Oheadcosts, kOtherCosts},
};

// "<table> field <field><where> must not be negative (<value>):"
std::string NegativeLine(const std::string& table, const std::string& field, const std::string& where, double value) {
  return table + " field " + field + where + " must not be negative (" + rtl::FloatToStr(value) + "):";
}

// The checks' working values; the current grower group is the group in hand.
class Checker {
public:
  // Keeps references and copies nothing, so t and growerTbl must outlive the object; CheckData
  // makes it for a single call of Run.
  Checker(TTarvixRec& t, db::Table& growerTbl) : t_(t), pig_(t.pig), gr_(t.gr), c_(t.check), growerTbl_(growerTbl) {}

  bool Run();

private:
  // Turns a percentage into a fraction: 5 becomes 0.05.
  double mort(int j) const { return gr_.Cd100gp(j) / 100; }
  // Derived asks for days(1), which passes sale group 0 as the earlier end, so saledays must
  // accept 0.
  double days(int j) const { return gr_.saledays(j, j - 1); }
  double space(int j) const { return gr_.emptyfloorspace(j); }
  double hcost(int j) const { return gr_.growerhousingcost(j); }
  // Pigs weaned per sow and year: 2.2 litters of 10 give 22.
  double W() const { return pig_.Lpspy() * pig_.Lszw(); }
  bool Penned() const { return pig_.excessdrysowsinpens(); }
  std::string code() const { return gr_.Code(); }

  // Dwsalcon for an Exactly or Minimum constraint, else 0; a sale group the group does not have
  // counts as none (it is reported by its own line).
  int ConstrainedSalePeriod() const {
    // Callers loop up to the result and index by it, which is why an out-of-range Dwsalcon gives 0
    // and not the raw number.
    const int type = gr_.salecontyp();
    if (type != scExactly && type != scMinimum) return 0;
    const int n = gr_.Dwsalcon();
    return n >= 1 && n <= gr_.nsales() ? n : 0;
  }
  // Survival over sale groups 1..n.
  double Survival(int n) const {
    // Losses multiply: 5 % and 2 % over two periods leave 0.95 * 0.98 = 0.931. Survival(0) is 1.
    double s = 1;
    for (int j = 1; j <= n; ++j) s *= 1 - mort(j);
    return s;
  }
  // Whether the group's sale constraint names a sale option the programme has a column for; a
  // constraint that closes its buyer needs none.
  bool ConstraintNamesMissingOption() const {
    if (!gr_.hassalecon()) return false;
    const int s = gr_.Dwsalcon(), b = gr_.Salconbuyer();
    // The range and the buyer are tested first because the next line indexes by both. Sale group 1
    // is not sold, so a constraint on it counts as missing.
    if (s < 2 || s > gr_.nsales() || !gr_.buyeravailable(b)) return true;
    return gr_.buyeropenat(s, b) && !gr_.eligiblesale(s);
  }

  void Derived();
  void CheckSaleCategories();
  void GroupChecks();
  void ResourceChecks();
  void SimpleChecks();
  void GiltChecks();
  void SignChecks();
  void BuyerChecks();

  TTarvixRec& t_;
  TPiggery& pig_;
  TGroups& gr_;
  TCheckFM& c_;
  db::Table& growerTbl_;
  // Used as a number of days: Derived divides it by 7 and by 365.25.
  double smi_ = 0;
  // What the smallest herd that meets the sale constraints would take, set by Derived; the last
  // figure is per sow, the others are for that whole herd.
  double neededSows_ = 0, neededDrySows_ = 0, neededWeanerArea_ = 0, neededOtherArea_ = 0, capitalPerSow_ = 0;
  // How many sale groups from 2 up are available, by grower group; the first loop of GroupChecks
  // fills it and its last loop reads it.
  PerGroup<int> eligible_{};
};

// Finds the herd size first, since the areas are computed from it, then the capital for one sow.
void Checker::Derived() {
  const double fL = t_.fL;
  neededSows_ = 0;
  gr_.ForGroupsInUse([&](int) {
    const int n = ConstrainedSalePeriod();
    double need = pig_.Minherdsize();
    if (n > 0) {
      // Pigs one sow sends to the constrained sale in a year: 20 weaned, 0.9 surviving and a 50 %
      // group share give 9, so an Nfsalcon of 1800 needs 200 sows. The largest need among the
      // groups decides.
      const double per = W() * Survival(n) * (gr_.GrowerPC() / 100);
      need = per > 0 ? gr_.Nfsalcon() / per : 0;  // no pigs weaned or none surviving: reported elsewhere
    }
    if (need > neededSows_) neededSows_ = need;
  });
  // With 200 sows and fL 0.15, 170 are dry.
  neededDrySows_ = neededSows_ * (1 - fL);

  neededWeanerArea_ = 0;
  gr_.ForGroupsInUse([&](int) {
    // Pigs a year times days stayed over 365.25 is the number present at one time: 3652.5 pigs
    // staying 30 days are 300 on hand, and at 0.3 m2 each they take 90 m2.
    neededWeanerArea_ += days(1) * (neededSows_ * gr_.GrowerPC() / 100 * pig_.Lpspy() * pig_.Lszw()) / 365.25 *
                         space(1);
  });

  // Gilts kept as replacements take Flargilts each and boars take Abpen each; 5 boars per 100 sows
  // make 10 for 200 sows.
  neededOtherArea_ = neededSows_ * (pig_.Sd100y() + pig_.Sc100y()) / 100 * smi_ / 7 / WK * pig_.Flargilts() +
                     pig_.Nb100s() * neededSows_ / 100 * pig_.Abpen();
  // Dry sows beyond the stalls add pen space when penning is allowed: 170 dry sows and 150 stalls
  // add 20 times Fapdsow. When it is not allowed, ResourceChecks reports the shortage of stalls
  // instead.
  if (Penned() && neededDrySows_ > pig_.Maxsowstalls())
    neededOtherArea_ += (neededDrySows_ - pig_.Maxsowstalls()) * pig_.Fapdsow();
  gr_.ForGroupsInUse([&](int) {
    const double m = pig_.Lszw() * pig_.Lpspy() * gr_.GrowerPC() / 100;
    neededOtherArea_ += days(2) * (1 - mort(1)) * neededSows_ * m / 365.25 * space(2);
    const int n = ConstrainedSalePeriod();
    // Period 2 has been added above, so a group without a usable constraint (n = 0) or with n = 2
    // adds nothing here. Later periods count up to the one the constraint names, and that last one
    // also takes Flspeds per pig.
    if (n >= 3) {
      double w = m * (1 - mort(2));
      for (int j = 3; j <= n; ++j) {
        const double C = neededSows_ * w * days(j) / 365.25;
        neededOtherArea_ += space(j) * C;
        if (j == n) neededOtherArea_ += C * gr_.Flspeds(j);
        w *= 1 - mort(j);
      }
    }
  });

  double d = pig_.Crepg();
  // A pen is held for Occpfp days but suckles for Agepw, so 35 days against 28 means 1.25 pens per
  // lactating sow. A weaning age of 0 cannot be divided by; the pen cost is then left out, and
  // SimpleChecks reports the age.
  if (pig_.Agepw() > 0) d = fL * (double(pig_.Occpfp()) / pig_.Agepw() * pig_.Hscostls()) + pig_.Crepg();
  if (Penned() && pig_.Hscostss() <= pig_.Fapdsow() * pig_.Hscostds())
    d += (1 - fL) * pig_.Hscostss();
  else
    d += pig_.Fapdsow() * (1 - fL) * pig_.Hscostds();
  d += (pig_.Sd100y() + pig_.Sc100y()) / 100 * smi_ / 365.25 * (pig_.Flargilts() * pig_.Hscostg() + pig_.Crepg());
  d += pig_.Nb100s() / 100 * (pig_.Hscostb() * pig_.Abpen() + pig_.Crepb());
  gr_.ForGroupsInUse([&](int) {
    const double D = pig_.Lszw() * pig_.Lpspy() * gr_.GrowerPC() / 100;
    const double H = D * (1 - mort(1));
    d += space(2) * days(2) * H / 365.25 * hcost(2) + space(1) * D * days(1) / 365.25 * pig_.Hscostw();
    const int n = ConstrainedSalePeriod();
    if (n >= 3) {
      // M is the number of pigs per sow and year entering period j, and it must be reduced after
      // that period's cost has been added. With 20 weaned and losses of 5 % and 2 %, H is 19 and
      // period 3 starts with 18.62.
      double M = H * (1 - mort(2));
      for (int j = 3; j <= n; ++j) {
        const double Q = days(j) * M / 365.25;
        d += space(j) * Q * hcost(j);
        if (j == n) d += Q * gr_.Flspeds(j) * hcost(j);
        M *= 1 - mort(j);
      }
    }
  });
  // No herd size enters these sums, so SimpleChecks multiplies the figure by neededSows_.
  capitalPerSow_ = d;
}

void Checker::CheckSaleCategories() {
  // Raised without a message, so this correction alone does not fail the check.
  if (pig_.GrowCatLim() < 2) pig_.setgrowcatlim(2);
  gr_.ForGroupsInUse([&](int) {
    if (gr_.Presalwt() > gr_.nsales()) {
      c_.AddLine("For grower group " + code() + " : Present sale weight does not refer to a valid weight category.");
      c_.AddLine("Reassigning sale wt category from " + tools::i2s(gr_.Presalwt()) + " to " + tools::i2s(gr_.nsales()));
      // The group gets its last sale group as the new value, but the two lines above still make
      // this run fail.
      gr_.setpresalwt(growerTbl_, gr_.nsales());
    }
  });
  if (gr_.nfemalegroups() > 0) {
    const std::vector<int> gilts = GiltGroups(gr_);
    bool valid = false;
    // Growcatgsel counts from 1 in the list of gilt groups, so it must be accepted here before it
    // serves as an index: 1 picks gilts[0]. The chosen group must also be in use and reach sale
    // group Lwgsel.
    if (database::NamesGiltGroup(pig_.Growcatgsel(), gilts)) {
      gr_.setgroup(gilts[std::size_t(pig_.Growcatgsel() - 1)]);
      valid = gr_.groupinuse() && gr_.nsales() >= pig_.Lwgsel();
    }
    if (!valid) {
      c_.AddLine("No valid Grower Category has been nominated from which to select gilts:");
      c_.AddParagraph(kBreederHerd);
    }
  }
}

void Checker::GroupChecks() {
  gr_.ForGroupsInUse([&](int g) {
    eligible_[g] = 0;
    for (int j = 2; j <= gr_.nsales(); ++j)
      if (gr_.saleavailable(j)) ++eligible_[g];
  });
  gr_.ForGroupsInUse([&](int) {
    if (gr_.nbuyers() < 1) c_.AddLine("There must be at least one buyer for Grower Group: " + code());
  });
  gr_.ForGroupsInUse([&](int) {
    if (pig_.Agepw() >= gr_.saleage(1)) {
      c_.AddLine("Age at end of first growing period for Grower Group: " + code());
      c_.AddLine("must exceed the age of pigs weaned.");
      c_.AddBlankLine();
    }
  });
  gr_.ForGroupsInUse([&](int) {
    // Equal ages pass; a falling pair adds its own message, so one group can be reported more than
    // once.
    for (int j = 2; j <= gr_.nsales(); ++j)
      if (gr_.saleage(j) < gr_.saleage(j - 1)) {
        c_.AddLine("Age at end of Growth Periods for Grower Group: " + code());
        c_.AddLine("must not decrease between consecutive Periods:");
        c_.AddLine("Please correct at Grower Pig Performance screen");
        c_.AddBlankLine();
      }
  });
  gr_.ForGroupsInUse([&](int) {
    // x is the number of pigs lost so far out of W(): with 20 weaned and 5 % in two periods it
    // goes to 1, then 1.95. The negated test also reports a group when no pigs are weaned or the
    // sum is not a number.
    double x = 0;
    for (int j = 1; j <= gr_.nsales(); ++j) {
      x += (W() - x) * mort(j);
      if (!(W() - x > 0)) {
        c_.AddLine("Mortality rates FOR grower pigs are too high for " + code());
        c_.AddLine("Please correct at Grower Pig Performance screen.");
        c_.AddBlankLine();
      }
    }
  });
  gr_.ForGroupsInUse([&](int g) {
    if (eligible_[g] > 0) {
      // A constraint on a sale option the programme has no column for would name a missing column.
      if (ConstraintNamesMissingOption()) {
        c_.AddLine("The sale constraint of grower group " + code() +
                   " names a sale weight category or buyer that does not exist or is not eligible:");
        c_.AddParagraph(kMarketing);
      }
      // Leaves the lambda for this group alone; the loop goes on with the next. What follows is
      // for groups without an eligible sale weight.
      return;
    }
    c_.AddLine("There must be at least one eligible sale weight for " + code());
    c_.AddParagraph("Please correct at Pig Costs and Marketing Constraints screen.");
    const int s = gr_.Dwsalcon();
    // Tested before saleavailable(s), because a constraint can hold a number outside the group's
    // sale groups.
    const bool sInRange = s >= 1 && s <= gr_.nsales();
    if (gr_.salecontyp() != scUnrestricted && !(sInRange && gr_.saleavailable(s))) {
      c_.AddLine("The " + code() + " sale weight category which you have constrained is not eligible:");
      c_.AddParagraph(kMarketing);
    }
    const int type = gr_.salecontyp();
    if (type == scExactly || type == scMinimum) {
      // Survival loops up to n, so a stray s is brought into 0..nsales first.
      const int n = std::min(std::max(s, 0), gr_.nsales());
      // The sales the largest herd can reach: 300 sows, 22 pigs each, a 50 % share and 0.931
      // surviving give 3072.3, rounded to 3072, less 1. An Nfsalcon above 3071 is refused.
      const double L =
          double(rtl::Round(pig_.Maxherdsize() * pig_.Lpspy() * pig_.Lszw() * gr_.GrowerPC() / 100 * Survival(n))) - 1;
      if (L < gr_.Nfsalcon()) {
        c_.AddLine("You may not constrain sales of the specified weight of " + code() + " pigs to");
        c_.AddNumberLine("more than ~:", 1, L);
        c_.AddParagraph("Please correct at Pig Costs and Marketing Constraints screen.");
      }
    }
  });
}

void Checker::ResourceChecks() {
  // A need equal to the maximum is refused too: 200 needed against a maximum of 200 asks for more
  // than 201.
  if (neededSows_ >= pig_.Maxherdsize()) {
    c_.AddNumberLine("Maximum herd size must be greater than ~", 0, double(rtl::Round(neededSows_)) + 1);
    c_.AddParagraph(kFixedResources);
  }
  if (pig_.Minherdsize() > 0) {
    // Pens taken at one time: the herd's yearly litters spread over the year, times the occupation
    // in weeks.
    const double pens = neededSows_ * pig_.Lpspy() / WK * pig_.Occpfp() / 7;
    if (pig_.Totnfarpen() < pens) {
      c_.AddNumberLine("At least ~ Farrowing pens are needed to accomodate Minimum herd size:", 1, pens);
      c_.AddParagraph(kFixedResources);
    }
    // With penning allowed the excess is already in neededOtherArea_, so it is tested as floor
    // area further down.
    if (!Penned() && neededDrySows_ > pig_.Maxsowstalls()) {
      c_.AddNumberLine("At least ~ Dry sow stalls are needed to accommodate Minimum herd size:", 1, neededDrySows_);
      c_.AddLine("Please correct at Constraints on Fixed Resources screen or");
      c_.AddParagraph("allow excess sows to be penned (Breeder Management screen)");
    }
    if (neededWeanerArea_ > pig_.Weanerflarav()) {
      c_.AddLine("checkdata message 310 units not supported yet !");
      c_.AddNumberLine("At least ~ m2 Weaner floor area is needed for the Minimum herd size:", 1, neededWeanerArea_);
      c_.AddParagraph(kFixedResources);
    }
    if (neededOtherArea_ > pig_.Otherflarav()) {
      c_.AddLine("checkdat 311 units not done yet");
      c_.AddNumberLine("At least ~ m2 Non-Weaner floor area needed for the Minimum herd size:", 1, neededOtherArea_);
      c_.AddParagraph(kFixedResources);
    }
  } else {
    c_.AddLine("At least 1 sow is needed for the Minimum herd size:");
    c_.AddParagraph(kFixedResources);
  }
}

void Checker::SimpleChecks() {
  // The conditions written as !(x > 0) also report a double that is not a number, for which x > 0
  // is false.
  auto check = [&](bool bad, const char* line, const char* paragraph) {
    if (!bad) return;
    c_.AddLine(line);
    c_.AddParagraph(paragraph);
  };
  check(!(pig_.Maxherdsize() > 0), "At least 1 sow is needed for the Maximum herd size:", kFixedResources);
  check(!(pig_.Maxcaptl() > 0), "Maximum available capital must be greater than zero:", kFixedResources);
  // The limit must be above the need, not equal to it: 200 sows at 1500 each require more than
  // 300000.
  if (!(pig_.Maxcaptl() > neededSows_ * capitalPerSow_)) {
    c_.AddLine("checkdat maxcapl unitcurrency units not done yet");
    c_.AddNumberLine("Maximum available capital must be greater than ~ plus", 1, neededSows_ * capitalPerSow_);
    c_.AddLine("value of grower pigs on hand.");
    c_.AddParagraph(kFixedResources);
  }
  check(!(pig_.Weanerflarav() > 0), "Available Weaner floor area must exceed zero:", kFixedResources);
  check(!(pig_.Otherflarav() > 0), "Available non-weaner floor area must exceed zero:", kFixedResources);
  check(!(pig_.Totnfarpen() > 0), "Available farrowing pens must be greater than zero:", kFixedResources);
  // Negative resources would give the programme negative right-hand sides.
  check(pig_.Oolabav() < 0, "Available permanent labour must not be negative:", kFixedResources);
  check(pig_.Maxsowstalls() < 0, "Available dry sow stalls must not be negative:", kFixedResources);
  check(!(pig_.Lpspy() > 0), "Litters per sow per year must exceed zero:", kBreederHerd);
  check(!(pig_.Lszba() > 0), "Litter size born alive must exceed zero:", kBreederHerd);
  check(pig_.Occpfp() < 1, "Occupation period for farrowing pens must exceed zero:", kBreederHerd);
  if (pig_.Occpfp() < pig_.Agepw()) {
    c_.AddLine(" Occupation period for farrowing pens must be greater than");
    c_.AddParagraph("or equal to the weaning age.");
    c_.AddParagraph(kBreederHerd);
  }
  check(!(pig_.Lszw() > 0), "Litter size at weaning must exceed zero:", kBreederHerd);
  check(!(pig_.Abcull() > 0), "Age of boars at culling must exceed zero:", kBreederHerd);
  check(!(pig_.Nb100s() > 0), "Number of boars per 100 sows must exceed zero:", kBreederHerd);
  check(pig_.Agepw() < 1, "Age of pigs at weaning must exceed zero:", kBreederHerd);
  // A sow that lactates all year leaves no dry sows to divide by.
  check(pig_.Agepw() * pig_.Lpspy() >= 365.25,
        "Age of pigs at weaning times litters per sow per year must be less than a year:", kBreederHerd);
  check(!(pig_.Hslifeds() > 0), "Useful life of dry sow housing must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifels() > 0), "Useful life of lactating sow housing must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifess() > 0), "Useful life of sow stalls must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifew() > 0), "Useful life of weaner housing must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifegf() > 0), "Useful life of finisher housing must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifegr() > 0), "Useful life of grower housing must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifeg() > 0), "Useful life of gilt housing must exceed zero:", kCapitalCosts);
  check(!(pig_.Hslifeb() > 0), "Useful life of boar housing must exceed zero:", kCapitalCosts);
  // A negative number of stalls has its own message above, so this test looks for exactly 0.
  if (pig_.Maxsowstalls() == 0 && !Penned()) {
    c_.AddLine("If there are no dry sow stalls available (constraints on fixed Resources");
    c_.AddParagraph("and Marketing screen) excess dry sows must be permitted to be housed in pens.");
    c_.AddParagraph(kBreederHerd);
  }
}

void Checker::GiltChecks() {
  // Without a female group there is no group to take gilts from, so the selection is not checked.
  if (gr_.nfemalegroups() <= 0) return;
  // Makes the source group current, so nsales and saleage below are read from it.
  gr_.setgroup(GiltSourceGroup(t_));
  const int s = pig_.Lwgsel();
  // Comes first because saleage(s) in the other branch needs a sale group that exists.
  if (s < 1 || s > gr_.nsales()) {
    // The programme selects gilts at sale group Lwgsel of this group: it must have one.
    c_.AddLine("No valid Grower Category has been nominated from which to select gilts:");
    c_.AddParagraph(kBreederHerd);
  } else if (pig_.Agemate() < gr_.saleage(s) / 7.0) {
    // Mating age is compared in weeks and sale age is held in days: selection at 182 days is week
    // 26, so mating at 26 passes and 25 is refused.
    c_.AddLine("Age of gilts at mating must exceed age at selection.");
    c_.AddParagraph(kBreederHerd);
  }
}

void Checker::SignChecks() {
  for (const TSignedValue& v : kPiggeryValues) {
    const double x = (pig_.*v.value)();
    if (x < 0) {
      c_.AddLine(NegativeLine("piggery.DB", v.field, "", x));
      c_.AddParagraph(v.paragraph);
    }
  }
  gr_.ForGroupsInUse([&](int) {
    const std::string group = " of grower group " + code();
    auto refuse = [&](const char* table, const std::string& field, const std::string& where, double x,
                      const char* paragraph) {
      if (!(x < 0)) return;
      // The location is put together from the group and the sale: "sales.DB field Lwsale of grower
      // group A, sale group 2, must not be negative (-1.5):".
      c_.AddLine(NegativeLine(table, field, group + where, x));
      c_.AddParagraph(paragraph);
    };
    refuse("grower.DB", "Pigltfdcst", "", gr_.Pigltfdcst(), kMarketing);
    refuse("grower.DB", "Presalwt", "", gr_.Presalwt(), kMarketing);
    for (int b = 1; b <= kBuyers; ++b)
      if (gr_.buyeravailable(b)) refuse("grower.DB", "Mcpps" + tools::i2s(b), "", gr_.Mcpps(b), kMarketing);
    // Sale group 1 starts growth: its weights and prices hold -1 by design, and it is never sold.
    for (int s = 2; s <= gr_.nsales(); ++s) {
      const std::string sale = ", sale group " + tools::i2s(s) + ",";
      refuse("sales.DB", "Lwsale", sale, gr_.Lwsale(s), kGrowerPerformance);
      refuse("sales.DB", "Actsdw", sale, gr_.Actsdw(s), kGrowerPerformance);
      // The prices of a buyer that is not available are skipped, so a negative figure left there
      // does not stop the run.
      for (int b = 1; b <= kBuyers; ++b)
        if (gr_.buyeravailable(b))
          refuse("sales.DB", "CarcPriceBuyer" + tools::i2s(b), sale, gr_.carcprice(b, s), kMarketing);
    }
  });
}

// A group's buyer is a name of the buyer list: a name the list does not hold prices a sale no buyer
// makes.
void Checker::BuyerChecks() {
  db::Table buyers(database::Alias::pxwdata, "buyer.DB");
  buyers.Open();
  gr_.ForGroupsInUse([&](int) {
    for (int b = 1; b <= kBuyers; ++b) {
      if (!gr_.buyeravailable(b)) continue;
      // Spaces around the name and differences of case do not matter in the lookup; the message
      // shows the trimmed name.
      const std::string name = rtl::Trim(gr_.buyer(b));
      if (buyers.Locate("BUYCODE", {db::Variant(name)}, db::loCaseInsensitive)) continue;
      c_.AddLine("grower.DB field Buyer" + tools::i2s(b) + " of grower group " + code() + " names the buyer " + name +
                 ", which is not in the buyer list:");
      c_.AddParagraph(kMarketing);
    }
  });
}

bool Checker::Run() {
  // Reset for the passes that follow, where FormulatePass tests it. The checks answer through c_
  // and the return value instead.
  t_.dataok = true;
  c_.Clear();
  smi_ = SELMATINT(t_);
  CheckSaleCategories();
  GroupChecks();
  Derived();
  ResourceChecks();
  SimpleChecks();
  GiltChecks();
  SignChecks();
  BuyerChecks();

  // Three groups at 33.3 sum to 99.9 and are refused; the tolerance covers floating-point
  // rounding. With no group in use the sum is 0, which is refused as well.
  double share = 0;
  gr_.ForGroupsInUse([&](int) { share += gr_.GrowerPC(); });
  if (std::fabs(share - 100) > 1e-5) {
    c_.AddLine("Grower Group proportions must sum to 100 %:");
    c_.AddParagraph("Please correct at Tarvix Data Management screen");
  }
  // The six veterinary shares follow the same rule and tolerance.
  const double vet = pig_.Vcds() + pig_.Vcls() + pig_.Vcb() + pig_.Vcp() + pig_.Vcw() + pig_.Vcg();
  if (std::fabs(vet - 100) > 1e-5) {
    c_.AddLine("Veterinary Costs Proportions must sum to 100 %:");
    c_.AddParagraph("Please correct at Other Costs Screen");
  }
  // Added just when there are other messages, because the note is itself a line and would fail
  // data that is otherwise accepted.
  if (c_.HasMessages() && rtl::Round(neededSows_) > pig_.Minherdsize())
    c_.AddNumberLine("NOTE: A Minimum of ~ sows are needed in order to satisfy Sales Constraints", 0, neededSows_);
  return !c_.HasMessages();
}

}  // namespace

bool CheckData(TTarvixRec& t, db::Table& growerTbl) {
  // The group loops and the gilt checks leave another group current, and the caller must not
  // notice.
  const int remembered = t.gr.curgroup();
  const bool ok = Checker(t, growerTbl).Run();
  t.gr.restoregroup(remembered);
  return ok;
}

}  // namespace tvlp
