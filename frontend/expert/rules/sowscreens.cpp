/*
 * Builds a fixed catalogue that tells, for a table and a screen code, which kinds of values the
 * screen takes and which rule and condition it serves. Build fills one TBuilder with the
 * observation entries, then the recommendation entries, and passes the same builder to
 * AddPrecisionScreens. SowScreens keeps the result in a function-local static, and FindSowScreen
 * searches that by exact table and code. The conditions are descriptive text that nothing here
 * evaluates, so editing a threshold in a string changes no rule. ParityListText stands apart and
 * only formats a list of parities.
 */
#include "frontend/expert/rules/sowscreens.h"

namespace expert {

namespace {

// The same code can occur in more than one of these tables with different values, so an entry is
// identified by table and code together. OBS11000B, for example, takes "real int" in esb0.db but
// "int int int text" in esb1.db.
constexpr const char* P = "esb0.db";
constexpr const char* O = "esb1.db";
constexpr const char* R = "esb2.db";

// The kinds for one run in a B part. All three start with the same three ints; kRun4 adds one text
// and kRun5 two. Kinds are separated by single blanks, and their order is the order of the values.
constexpr const char* kRun3 = "int int int";
constexpr const char* kRun4 = "int int int text";
constexpr const char* kRun5 = "int int int text text";

// Collects entries in call order. Nothing checks for a repeated table and code: a second entry
// with the same pair would be stored too, but FindSowScreen would go on returning the first.
class TBuilder {
public:
  std::vector<TSowScreen> screens;
  // The braces fill TSowScreen by position, and all five members are strings, so a swapped pair of
  // arguments compiles without complaint. The order here must stay that of the struct. The C
  // strings are copied into the entry, so a caller's buffer need not outlive the call.
  void One(const char* table, const std::string& code, const char* values, const char* rule, const char* when) {
    screens.push_back({table, code, values, rule, when});
  }
  // A composed screen: the A part with its values, the B part, and a C part when c is given.
  void Composed(const char* table, const std::string& code, const char* a, const char* b, const char* c,
                const char* rule, const char* when) {
    // The A part is stored unconditionally, so a must never be null. For b and c, null and ""
    // differ: null leaves the part out, while "" stores a part that takes no values. OBS0400 with
    // "", "list" and "" becomes OBS0400A, OBS0400B and OBS0400C, of which only the B part is
    // filled.
    One(table, code + "A", a, rule, when);
    if (b) One(table, code + "B", b, rule, when);
    if (c) One(table, code + "C", c, rule, when);
  }
  // A run-list screen of the observations: the A part bare, a B part per run, a bare C part when closed
  // with one.
  void RunList(const std::string& code, const char* b, bool closeC, const char* when) {
    // For OBS01600 this stores OBS01600A without values and OBS01600B with the run's kinds, both
    // under "observation rule OBS01600"; closeC adds a bare OBS01600C. The joined rule text is a
    // temporary that lives until the end of this statement, by which time One has copied it.
    Composed(O, code, "", b, closeC ? "" : nullptr, ("observation rule " + code).c_str(), when);
  }
};

void AddPrecisionScreens(TBuilder& s) {
  // Each of the three tables has its own entry under this code, so a lookup of the header needs
  // the right table name as well.
  s.One(P, "*PRINT HEADER", "", "every precision check", "first in the report");
  s.One(P, "OBS0050", "", "precision check", "always: how the check reads");
  std::string table = "int";
  // Each of the ten units is written four times, with a text after the fourth, so the first pass
  // appends " kg1 kg1 kg1 kg1 text". With the leading int that makes 1 + 10 * 5 = 51 values. A
  // unit added, dropped or moved here shifts the place of every value after it.
  for (const char* unit : {"kg1", "kg1", "kg1", "real", "real", "real", "real", "kg1", "kg1", "kg2"})
    for (int i = 0; i < 4; ++i) table += std::string(" ") + unit + (i == 3 ? " text" : "");
  static const std::string comparison = table;
  s.One(P, "OBS0100", comparison.c_str(), "precision comparison table", "each parity of the run");
  const char* mate = "precision: mating weight";
  s.One(P, "OBS0200", "", mate, "first parity's mating weight not correct");
  s.One(P, "OBS0300", "int text", mate,
        "the first parity's mating weight wrong in a way its weight changes do not explain");
  // Stored as three entries, so a lookup has to name the part: OBS0400B is found, the bare OBS0400
  // is not.
  s.Composed(P, "OBS0400", "", "list", "", mate, "other parities whose mating weight is not correct");
  const char* litter = "precision: litter size born";
  s.Composed(P, "OBS0500", "", "real int", nullptr, litter, "S-run, the sixth parity's litter correct");
  s.Composed(P, "OBS0600", "", "real int", nullptr, litter, "S-run, the sixth parity's litter not correct");
  s.Composed(P, "OBS0700", "", "real int", nullptr, litter, "A-run");
  const char* still = "precision: stillbirths";
  // The pattern for the ratio checks below: when the ratios are uniform a single screen takes one
  // real, and when they are spread a B part takes a real and an int for each item.
  s.One(P, "OBS0900", "real", still, "S-run, born alive off, the ratios uniform");
  s.Composed(P, "OBS11000", "", "real int", nullptr, still, "S-run, born alive off, the ratios spread");
  s.Composed(P, "OBS11100", "", "real int", nullptr, still, "A-run, parities with born alive off");
  const char* mort = "precision: pre-weaning mortality";
  s.One(P, "OBS11300", "real", mort, "S-run, weaned off, the ratios uniform");
  s.Composed(P, "OBS11400", "", "real int", nullptr, mort, "S-run, weaned off, the ratios spread");
  s.Composed(P, "OBS11500", "", "real int", nullptr, mort, "A-run, parities with weaned off");
  const char* birth = "precision: piglet birth weight";
  s.One(P, "OBS11700", "real", birth, "S-run, ratios uniform, a parity off without a growth limit");
  s.Composed(P, "OBS11800", "", "real int", nullptr, birth,
             "S-run, ratios spread, parities off without a growth limit");
  // Four codes with one shape and one condition text; the entries differ in code only. Each item's
  // B part has no number, and the single real goes in the C part.
  for (const char* c : {"OBS11900", "OBS12000", "OBS12100", "OBS12200"})
    s.Composed(P, c, "", "int text", "real", birth,
               "S-run, ratios uniform, feed-limited runs by protein and judgement");
  // With the ratios spread there is no common number to close with, so the real moves into the B
  // part and the C part is left out.
  for (const char* c : {"OBS12300", "OBS12400", "OBS12500", "OBS12600"})
    s.Composed(P, c, "", "int text real", nullptr, birth,
               "S-run, ratios spread, feed-limited runs by protein and judgement");
  s.Composed(P, "OBS12700", "", "real int", nullptr, birth, "A-run, parities off without a growth limit");
  for (const char* c : {"OBS12800", "OBS12900", "OBS13000", "OBS13100"})
    s.Composed(P, c, "", "int text real", nullptr, birth, "A-run, feed-limited runs by protein and judgement");
  const char* wean = "precision: piglet weaning weight";
  s.Composed(P, "OBS13200", "", "list", nullptr, wean, "heavy piglets from small litters");
  // The A and C parts each take a word here, so the same pair of screens can serve more than one
  // wording; the parities go in the B part between them.
  s.Composed(P, "OBS13300", "text", "list", "text", wean, "weaning and birth weights off alike");
  s.Composed(P, "OBS13400", "text", "list", "text", wean, "weaning weight and creep intake off alike");
  s.Composed(P, "OBS13500", "", "list", "", wean, "light piglets from large litters");
  // The S-run form takes one list of parities and closes with a real. The A-run form below takes
  // an int, a text and a real for each item instead, and its C part is bare.
  s.Composed(P, "OBS13600", "", "list", "real", wean, "S-run, weaning weights the litter does not explain");
  s.Composed(P, "OBS13700", "", "int text real", "", wean, "A-run, weaning weights the litter does not explain");
  s.Composed(P, "OBS13800", "", "list", "", wean, "light unexplained, sow weights right, cold piglets");
  s.Composed(P, "OBS13900", "", "list", "", wean, "heavy unexplained, sow weights right");
  s.Composed(P, "OBS13910", "", "list", "", wean, "creep intake low, not explained");
  s.Composed(P, "OBS13920", "", "list", "", wean, "creep intake high, not explained");
  const char* milk = "precision: milk yield";
  s.One(P, "OBS14100", "real", milk, "S-run, ratios uniform, unexplained parities without a milk limit");
  s.Composed(P, "OBS14200", "", "real int", "", milk,
             "S-run, ratios spread, unexplained parities without a milk limit");
  for (const char* c : {"OBS14300", "OBS14310", "OBS14320", "OBS14330"})
    s.Composed(P, c, "", "int text", "real", milk, "S-run, ratios uniform, feed-limited milk by protein and judgement");
  for (const char* c : {"OBS14400", "OBS14410", "OBS14420", "OBS14430"})
    s.Composed(P, c, "", "int text real", nullptr, milk,
               "S-run, ratios spread, feed-limited milk by protein and judgement");
  s.Composed(P, "OBS14499", "", "real int", nullptr, milk, "A-run, unexplained parities without a milk limit");
  for (const char* c : {"OBS14500", "OBS14510", "OBS14520", "OBS14530"})
    s.Composed(P, c, "", "int text real", nullptr, milk, "A-run, feed-limited milk by protein and judgement");
  const char* interval = "precision: farrowing interval";
  // The three interval screens spread their reals differently: OBS14900 takes all three at once,
  // OBS15000 takes two in the A part and one with each item, and OBS15100 takes all three with
  // each item, leaving its A part bare.
  s.One(P, "OBS14900", "real real real", interval, "S-run, interval off, ratios uniform");
  s.Composed(P, "OBS15000", "real real", "int real", nullptr, interval,
             "S-run, interval ratios spread, conception uniform");
  s.Composed(P, "OBS15100", "", "int real real real", nullptr, interval, "A-run, parities with the interval off");
  const struct {
    const char* code;
    const char* when;
  } cross[] = {{"OBS15200", "farrowing interval and weight after weaning both off"},
               {"OBS15300", "heavy after farrowing with a small litter"},
               {"OBS15400", "light after farrowing with a large litter"},
               {"OBS15500", "heavy after farrowing with light piglets"},
               {"OBS15600", "light after farrowing with heavy piglets"},
               {"OBS16800", "heavy after weaning with a small litter weaned"},
               {"OBS16900", "light after weaning with a large litter weaned"}};
  // Each pair of code and condition becomes three entries, so the seven rows add 21. The shape is
  // fixed here for all of them; a screen with other values needs a call of its own.
  for (const auto& c : cross) s.Composed(P, c.code, "", "list", "", "precision: sow weights", c.when);
  const struct {
    const char* code;
    const char* when;
  } feeding[] = {{"OBS15900", "pregnancy: light, restricted, cold"},
                 {"OBS16000", "pregnancy: light, restricted"},
                 {"OBS16100", "pregnancy: heavy, restricted"},
                 {"OBS16200", "pregnancy: heavy, ad lib"},
                 {"OBS16300", "pregnancy: light, ad lib, genetic limit"},
                 {"OBS16400", "pregnancy: light, ad lib, hot"},
                 {"OBS16500", "pregnancy: light, ad lib, gut limit"},
                 {"OBS16600", "pregnancy: light, ad lib, protein or stocking limit"},
                 {"OBS17200", "lactation: light, restricted, cold"},
                 {"OBS17300", "lactation: light, restricted"},
                 {"OBS17400", "lactation: heavy, restricted, protein limit, light piglets"},
                 {"OBS17500", "lactation: heavy, restricted"},
                 {"OBS17600", "lactation: heavy, ad lib"},
                 {"OBS17700", "lactation: light, ad lib, genetic limit"},
                 {"OBS17800", "lactation: light, ad lib, hot"},
                 {"OBS17900", "lactation: light, ad lib, gut limit"},
                 {"OBS18200", "before mating: light, restricted, cold"},
                 {"OBS18300", "before mating: light, restricted"},
                 {"OBS18400", "before mating: heavy, restricted, protein limit"},
                 {"OBS18500", "before mating: heavy, restricted"},
                 {"OBS18600", "before mating: heavy, ad lib"},
                 {"OBS18700", "before mating: light, ad lib, genetic limit"},
                 {"OBS18800", "before mating: light, ad lib, hot"},
                 {"OBS18900", "before mating: light, ad lib, gut limit"},
                 {"OBS19000", "before mating: light, ad lib, stocking limit"}};
  // The same scheme with an int and a text per item in place of a list: 25 rows, 75 entries.
  for (const auto& f : feeding) s.Composed(P, f.code, "", "int text", "", "precision: feeding regime", f.when);
  s.One(P, "OBS19100", "", "precision closing", "a factor was suggested parity by parity");
  // This and the next screen have the same shape and differ in code and condition alone.
  s.Composed(P, "OBS19300", "", "list", "", "precision closing", "parities whose ten comparisons are all correct");
  s.Composed(P, "OBS19400", "", "list", "", "precision closing", "every parity's ten comparisons are correct");
  s.One(P, "OBS292000", "", "precision closing", "some parity has a comparison that is not correct");
}

std::vector<TSowScreen> Build() {
  TBuilder s;
  // Observations.
  s.One(O, "*PRINT HEADER", "", "every observation analysis", "first in the report");
  // The number of values grows with the criterion: three for OBS01120, four for OBS01125 and
  // OBS01140, five for OBS01145. A caller that switches criterion has to supply the matching
  // number of reals.
  s.One(O, "OBS01120", "real int real", "sow productivity", "criterion: piglets weaned per sow per year");
  s.One(O, "OBS01125", "real int real real", "sow productivity",
        "criterion: piglets weaned per sow per year per tonne of feed");
  s.One(O, "OBS01140", "real int real real", "sow productivity",
        "criterion: weight of piglets weaned per sow per year");
  s.One(O, "OBS01145", "real int real real real", "sow productivity",
        "criterion: weight of piglets weaned per sow per year per tonne of feed");
  s.One(O, "OBS01200", "", "observation rule OBS01200",
        "the sow's or the litter's critical temperatures lie outside the farm's pen temperatures");
  // Composed is called directly because this A part carries values; RunList gives every A part an
  // empty value string.
  s.Composed(O, "OBS01350", "kg2 [kg1]", "list", nullptr, "observation rule OBS01350",
             "parities whose weight after weaning is below 148 kg");
  s.Composed(O, "OBS01400", "real", "int", nullptr, "observation rule OBS01400", "A-run: missed conceptions above 0.1");
  // The S-run screen has an A part and no list. It is stored through One with the letter written
  // out, so its lookup follows the same pattern as the composed screens.
  s.One(O, "OBS01500A", "real", "observation rule OBS01500", "S-run: missed conceptions above 0.1");
  s.Composed(O, "OBS01550", "int", "int", nullptr, "observation rule OBS01550", "A-run: stillbirths above 5 %");
  s.One(O, "OBS01560A", "int", "observation rule OBS01560", "S-run: stillbirths above 5 %");
  s.Composed(O, "OBS01561", "int", "int", nullptr, "observation rule OBS01561",
             "A-run: pre-weaning mortality above 10 %");
  // From here on, the third argument decides whether the list is closed: false stores an A and a B
  // part, true adds a bare C part. Showing a C part for a code entered with false would find no
  // entry.
  s.RunList("OBS01600", kRun4, false, "conceptus energy limited while pregnant feed was limited");
  // kRun5 instead of kRun4: this screen needs a second text for each run, as do the other two
  // observations about a limited intake, OBS12000 and OBS13200.
  s.RunList("OBS01700", kRun5, false, "conceptus energy limited while the pregnant sow's intake was limited");
  s.RunList("OBS01800", kRun4, false, "conceptus protein limited");
  s.RunList("OBS01900", kRun4, false, "conceptus protein in excess");
  s.RunList("OBS11000", kRun4, true, "conceptus amino acids imbalanced");
  s.RunList("OBS11100", kRun4, true, "conceptus energy in excess and weight after weaning above 155 kg");
  s.RunList("OBS11200", kRun4, true, "pregnant sow very cold");
  s.RunList("OBS11300", kRun4, true, "pregnant sow cold");
  s.RunList("OBS11400", kRun4, true, "pregnant sow very hot and eating less for it");
  s.RunList("OBS11600", kRun4, true, "pregnant sow hot and eating less for it");
  s.RunList("OBS11900", kRun4, false, "milk yield limited by energy while lactation feed was limited");
  s.RunList("OBS12000", kRun5, false, "milk yield limited by energy while the lactating sow's intake was limited");
  s.RunList("OBS12100", kRun4, false, "milk yield limited by protein");
  s.RunList("OBS12200", kRun4, false, "lactating sow's protein in excess");
  s.RunList("OBS12300", kRun4, true, "lactating sow's amino acids imbalanced");
  s.RunList("OBS12400", kRun4, true, "lactating sow's energy in excess and weight after weaning above 155 kg");
  s.RunList("OBS12500", kRun4, true, "lactating sow very cold");
  s.RunList("OBS12600", kRun4, true, "lactating sow cold");
  s.RunList("OBS12700", kRun4, false, "lactating sow very hot and eating less for it");
  s.RunList("OBS12830", kRun4, false, "lactating sow hot and eating less for it");
  // The premating observations come mostly in pairs, one code for an S-run and the next for an
  // A-run, with the same kinds in both. A change to the shape of one usually has to be made to its
  // partner as well.
  s.RunList("OBS13000", kRun4, false, "S-run: premating energy limited by feed, weight after weaning below 148 kg");
  s.RunList("OBS13100", kRun4, false, "A-run: premating energy limited by feed, weight after weaning below 148 kg");
  s.RunList("OBS13200", kRun5, false,
            "premating energy limited by the sow's intake, weight after weaning below 148 kg");
  s.Composed(O, "OBS13400", "", "list", nullptr, "observation rule OBS13400",
             "parities whose weight after weaning is above 155 kg");
  s.RunList("OBS13500", kRun4, false, "S-run: premating protein limited, weight after weaning below 148 kg");
  s.RunList("OBS13600", kRun4, false, "A-run: premating protein limited, weight after weaning below 148 kg");
  s.RunList("OBS13700", kRun4, false, "S-run: premating protein in excess");
  s.RunList("OBS13800", kRun4, false, "A-run: premating protein in excess");
  s.RunList("OBS13900", kRun4, true, "S-run: premating amino acids imbalanced");
  s.RunList("OBS14000", kRun4, true, "A-run: premating amino acids imbalanced");
  s.RunList("OBS14100", kRun4, true, "S-run: sow very cold before mating");
  s.RunList("OBS14200", kRun4, true, "A-run: sow very cold before mating");
  s.RunList("OBS14300", kRun4, true, "S-run: sow cold before mating");
  s.RunList("OBS14400", kRun4, true, "A-run: sow cold before mating");
  // The weight after weaning selects the code and with it the closing: below 148 kg there is no C
  // part, at 148 kg or more the screens below add one. A weight of exactly 148 kg belongs to the
  // second group.
  s.RunList("OBS14500", kRun4, false, "S-run: very hot before mating, eating less, weight after weaning below 148 kg");
  s.RunList("OBS14600", kRun4, false, "A-run: very hot before mating, eating less, weight after weaning below 148 kg");
  s.RunList("OBS14700", kRun4, true, "S-run: very hot before mating, eating less, weight after weaning 148 kg or more");
  s.RunList("OBS14800", kRun4, true, "A-run: very hot before mating, eating less, weight after weaning 148 kg or more");
  s.RunList("OBS15100", kRun4, false, "S-run: hot before mating, eating less, weight after weaning below 148 kg");
  s.RunList("OBS15150", kRun4, false, "A-run: hot before mating, eating less, weight after weaning below 148 kg");
  s.RunList("OBS15200", kRun4, true, "S-run: hot before mating, eating less, weight after weaning 148 kg or more");
  s.RunList("OBS15300", kRun4, true, "A-run: hot before mating, eating less, weight after weaning 148 kg or more");
  s.RunList("OBS15400", kRun4, false, "milk yield limited while the piglets were short of energy");
  s.RunList("OBS15500", kRun4, true, "lactating protein limited while the piglets were short of protein");
  s.RunList("OBS15600", kRun4, false, "piglets' protein in excess");
  s.RunList("OBS15601", kRun4, true, "piglets very cold");
  // kRun3 drops the text that the very cold piglets' screen above still takes, so the two cannot
  // be filled by the same list of values.
  s.RunList("OBS15700", kRun3, true, "piglets cold");
  s.RunList("OBS15800", kRun3, true, "piglets very hot and eating less for it");
  s.RunList("OBS16000", kRun3, true, "piglets hot and eating less for it");
  // Two ints and a text match none of the run constants, and the A part is bare with no closing
  // part, so the kinds and the rule name are written out.
  s.Composed(O, "OBS17620", "", "int int text", nullptr, "observation rule OBS17620", "litters died");

  // Recommendations.
  s.One(R, "*PRINT HEADER", "", "every recommendation analysis", "first in the report");
  s.One(R, "REC002100", "", "recommendation group 0", "the pen temperatures were outside the sow's comfort");
  s.One(R, "REC002200", "", "recommendation group 0", "A-run: missed conceptions above 0.1");
  s.One(R, "REC002300", "", "recommendation group 0", "A-run: stillbirths above 5 %");
  s.One(R, "REC002400", "", "recommendation group 0", "pre-weaning mortality above 10 % with very cold piglets");
  s.One(R, "REC002500", "", "recommendation group 0", "pre-weaning mortality above 10 % without very cold piglets");
  // The kinds of kRun4 followed by two reals, six values for each item.
  const char* intakes = "int int int text real real";
  s.Composed(R, "REC002700", "", intakes, nullptr, "recommendation group 1",
             "conceptus energy limited by pregnant feed");
  s.Composed(R, "REC002800", "", intakes, nullptr, "recommendation group 1", "milk yield limited by lactation feed");
  s.Composed(R, "REC002850", "", intakes, nullptr, "recommendation group 1", "premating energy limited by feed");
  // The A part takes only the unit's label, and each B part ends with a value of that unit class.
  // Label and values must stay in the same class, or the figures would be shown under the wrong
  // unit.
  s.Composed(R, "REC021000", "[MJ/kg]", "int int int text MJ/kg", nullptr, "recommendation group 1",
             "milk yield limited by the lactating sow's intake, gut capacity limiting");
  s.Composed(R, "REC02150", "[MJ/kg]", "int int int text MJ/kg", nullptr, "recommendation group 1",
             "premating intake limited, gut capacity limiting");
  s.Composed(R, "REC21100", "", kRun4, nullptr, "recommendation group 1",
             "pregnant sow's intake limited with stocking limiting before mating");
  s.Composed(R, "REC21200", "kg2 [kg1]", kRun4, nullptr, "recommendation group 1",
             "weights after weaning below 148 kg that no earlier feeding advice covers");
  s.Composed(R, "REC21300", "[kg1]", intakes, nullptr, "recommendation group 1",
             "conceptus energy in excess with a heavy sow after weaning");
  // The parities are given as one list in a single B part, and the screen is closed with a bare C
  // part, unlike its neighbours that repeat the B part for each run.
  s.Composed(R, "REC21400", "", "list", "", "recommendation group 1", "weights after weaning above 155 kg");
  s.Composed(R, "REC21500", "[kg1]", intakes, nullptr, "recommendation group 1",
             "lactating energy in excess with a heavy sow after weaning");
  const struct {
    const char* code;
    const char* when;
  } diets[] = {
      {"REC21700", "conceptus protein limited, weights after weaning in range"},
      {"REC21740", "conceptus protein limited, some weight after weaning low"},
      {"REC21760", "conceptus protein limited, some weight after weaning high"},
      {"REC21800", "milk yield limited by protein, weights after weaning in range"},
      {"REC21840", "milk yield limited by protein, some weight after weaning low"},
      {"REC21860", "milk yield limited by protein, some weight after weaning high"},
      {"REC21900", "premating protein limited"},
      {"REC22000", "conceptus protein in excess, weights after weaning in range"},
      {"REC22300", "conceptus protein in excess, some weight after weaning low"},
      {"REC22500", "conceptus protein in excess, some weight after weaning high"},
      {"REC322100", "lactating protein in excess, weights after weaning in range"},
      {"REC322400", "lactating protein in excess, some weight after weaning low"},
      {"REC322600", "lactating protein in excess, some weight after weaning high"},
      {"REC422200", "premating protein in excess"},
      {"REC422300", "conceptus amino acids imbalanced, weights after weaning in range"},
      {"REC422340", "conceptus amino acids imbalanced, some weight after weaning low"},
      {"REC422360", "conceptus amino acids imbalanced, some weight after weaning high"},
      {"REC422400", "lactating amino acids imbalanced, weights after weaning in range"},
      {"REC422440", "lactating amino acids imbalanced, some weight after weaning low"},
      {"REC422460", "lactating amino acids imbalanced, some weight after weaning high"},
      {"REC422500", "premating amino acids imbalanced"},
  };
  // These are single screens, so the codes get no part letter. Each takes six values: a unit
  // label, three ints, a text and a value in that unit class. For the conceptus and lactating
  // cases the weight after weaning selects among three codes, while the premating cases have one
  // code each.
  for (const auto& d : diets) s.One(R, d.code, "[kg1] int int int text kg1", "recommendation groups 2 and 3", d.when);
  const struct {
    const char* code;
    const char* when;
  } cold[] = {{"REC422700", "pregnant sow very cold"},
              {"REC422800", "pregnant sow cold"},
              {"REC422900", "lactating sow very cold"},
              {"REC423000", "lactating sow cold"},
              {"REC423200", "sow very cold or cold before mating"}};
  // The C part names the units of the last two values of the B part, in the same order: w first,
  // then °C.
  for (const auto& c : cold)
    s.Composed(R, c.code, "", "int int int w °C", "[w] [°C]", "recommendation group 4", c.when);
  const struct {
    const char* code;
    const char* when;
  } hot[] = {{"REC423300", "hot pregnant sow without spray cooling that spray cooling would help"},
             {"REC423350", "hot pregnant sow, spray cooling no help"},
             {"REC423400", "hot lactating sow without spray cooling that spray cooling would help"},
             {"REC423450", "hot lactating sow, spray cooling no help"},
             {"REC423500", "hot sow before mating without spray cooling that spray cooling would help"},
             {"REC423550", "hot sow before mating, spray cooling no help"}};
  // The same layout as the cold screens without the w value, so the C part has one label.
  for (const auto& h : hot) s.Composed(R, h.code, "", "int int int °C", "[°C]", "recommendation group 4", h.when);
  s.Composed(R, "REC423700", "", "int int int w", "[w]", "recommendation group 5", "piglets cold or very cold");
  // No unit class appears in the B part, so the C part is bare here, where the cold piglets'
  // screen above ends with a label.
  s.Composed(R, "REC423800", "", kRun3, "", "recommendation group 5", "piglets hot or very hot, eating less");
  const struct {
    const char* code;
    const char* when;
  } deaths[] = {{"423810", "piglets died exposed to cold"},
                {"423820", "piglets died of their body temperature"},
                {"423830", "piglets starved"},
                {"423840", "piglets died of low body weight"},
                {"423841", "piglets died of low body fat"}};
  // The codes are kept without their prefix because the parts do not share one: the A and C parts
  // start with REC and the B part with OBS. Row 423810 gives REC423810A, OBS423810B and
  // REC423810C. Composed puts its letters after a single base code and so cannot build these.
  for (const auto& d : deaths) {
    s.One(R, std::string("REC") + d.code + "A", "", "recommendation group 6", d.when);
    s.One(R, std::string("OBS") + d.code + "B", "int int", "recommendation group 6", d.when);
    s.One(R, std::string("REC") + d.code + "C", "", "recommendation group 6", d.when);
  }
  const struct {
    const char* code;
    const char* when;
  } history[] = {{"REC423900", "history: piglets weaned per sow per year"},
                 {"REC424000", "history: piglets weaned per sow per year per tonne of feed"},
                 {"REC424100", "history: weight of piglets weaned per sow per year"},
                 {"REC424200", "history: weight of piglets weaned per sow per year per tonne of feed"}};
  // Each of the four criteria gets an A part and a B part of four values, a text, an int, a real
  // and a text, without a closing part.
  for (const auto& h : history)
    s.Composed(R, h.code, "", "text int real text", nullptr, "recommendation group 6", h.when);
  s.One(R, "REC425000", "", "recommendation group 6", "some observation was made");
  // Adds to the same builder, so the precision entries end up last. As a lookup also compares the
  // table, their position does not affect which entry is found.
  AddPrecisionScreens(s);
  return s.screens;
}

}  // namespace

// The first call builds the catalogue and later calls return the same vector; the language makes
// that first initialisation happen once even with several threads. The vector is const from then
// on, which keeps references and pointers to its entries valid.
const std::vector<TSowScreen>& SowScreens() {
  static const std::vector<TSowScreen> screens = Build();
  return screens;
}

// A linear search that compares both strings exactly, without trimming or changing case, so "
// obs0050" does not match OBS0050. The result points into the static catalogue: the caller must
// not delete it, and must check for nullptr, which means that no entry has this table and code.
const TSowScreen* FindSowScreen(const std::string& table, const std::string& code) {
  for (const TSowScreen& s : SowScreens())
    if (s.table == table && s.code == code) return &s;
  return nullptr;
}

std::string ParityListText(const std::vector<int>& parities) {
  std::string s;
  // The separator depends on whether text is already there, so none comes before the first parity.
  // Order and duplicates are kept as given, {3, 1, 1} giving "3, 1, 1", and an empty list gives an
  // empty string.
  for (int p : parities) s += (s.empty() ? "" : ", ") + std::to_string(p);
  return s;
}

}  // namespace expert
