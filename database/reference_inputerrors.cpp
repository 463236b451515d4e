// The wording of the checks run on a data set before the model runs (inputerrors.DB, alias
// pxwreportsetup): one rich text per message key, the check's values filling the placeholders
// ("_value", up to the next blank) in order. Each names what is wrong and the page that puts it right.

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

struct InputError {
  const char* key;
  const char* text;
};

const InputError kInputErrors[] = {
    {"AsoutputtoTarvixisrequestedagemustequalageatweaningplus1",
     "<b>Error:</b> output to Tarvix is requested, so the starting age must equal the age at weaning plus 1: "
     "_age _unit . Change the starting age on the Pig Description page, or the transfer option on the Simulation "
     "Options page."},
    {"Startingagemustlessthanageatendofweanerperiod",
     "<b>Error:</b> the starting age must not be above the age at the end of the weaner period ( _age _unit ). "
     "Change the starting age on the Pig Description page, or the weaner pen's exit on the Housing and Climate "
     "page."},
    {"Startingagemustbelessthanageatendoflastpen",
     "<b>Error:</b> the starting age must be less than the age at the end of the last pen ( _age _unit ). Change "
     "the starting age on the Pig Description page, or the last pen's exit on the Housing and Climate page."},
    {"Startingweightmustbelessthanweightatendofweanerperiod",
     "<b>Error:</b> the starting weight must not be above the weight at the end of the weaner period ( _weight "
     "_unit ). Change the starting weight on the Pig Description page, or the weaner pen's exit on the Housing and "
     "Climate page."},
    {"Startingweightmustbelessthanweightatendoflastpen",
     "<b>Error:</b> the starting weight must be less than the weight at the end of the last pen ( _weight _unit ). "
     "Change the starting weight on the Pig Description page, or the last pen's exit on the Housing and Climate "
     "page."},
    {"Saleweightaboveweightatendoflastpen",
     "<b>Warning:</b> the sale weight _weight _unit is above the weight at the end of the last pen ( _weight "
     "_unit ): no pig reaches it. Change the sale weights on the Simulation Options page, or the last pen's exit "
     "on the Housing and Climate page."},
    {"Valuethemodelcannotuse",
     "<b>Error:</b> the field _field of _table holds _value , which the model cannot use: it must be _allowed . "
     "Correct it on the _page page."},
    {"Climatereadingunusable",
     "<b>Error:</b> the climate _climate holds _value as its _reading on _date at hour _hour , which the model "
     "cannot use: it must be _allowed . Correct the recording, or import it again, in the Climate list."},
    {"Climaterecordinggap",
     "<b>Error:</b> the climate _climate misses _days days from _date ; the model fills at most _most days in a "
     "row. Import the missing days into the recording in the Climate list."},
    {"Referencefileunusable",
     "<b>Error:</b> the reference file _file cannot be used: _why . Put a sound copy in its place, from a "
     "collection made anew by porvex-init."},
    {"bodyfattoolargeinrelationtoliveweight",
     "<b>Error:</b> the starting body fat is more than half the starting live weight. Correct the starting fat or "
     "weight on the Pig Description page."},
    {"Startingagemustlessthanageatendforchangegenotypevariable",
     "<b>Error:</b> the age at which the change of genotype ends must be above the age at which it starts. Correct "
     "the change of genotype on the Pig Description page."},
    {"StartingagemustlessthanageatendforPSTtreatment",
     "<b>Error:</b> the pST treatment must end after it starts. Correct the pST treatment on the Pig Description "
     "page."},
    {"ParentGenotypedoesnotexist",
     "<b>Error:</b> the parent genotype of the pig's genotype does not exist. Choose another genotype on the Pig "
     "Description page, or correct the genotype in the Genotypes list."},
    {"Buyerdoesnotexist",
     "<b>Error:</b> a buyer of the data set does not exist. Choose the buyers again on the Marketing page."},
    {"Agetoolowforreproductivestatus",
     "<b>Error:</b> a mated sow cannot start younger than the age of first mating. Correct the starting age or the "
     "age at first mating on the Pig Description page."},
    {"Parityatendofrunislessthanstartingparity",
     "<b>Error:</b> the parity at the end of the run is less than the starting parity. Correct the parities on the "
     "Pig Description or Simulation Options page."},
    {"Missingorincompletefeedingregimeforsowsstartingparity",
     "<b>Error:</b> the sow feeding regime of the starting parity is missing or incomplete. Add it on the Breeder "
     "Feeding page."},
    {"missingoutputfrqunit",
     "<b>Warning:</b> the unit of the output frequency was missing and has been set to age. Check it on the "
     "Simulation Options page."},
    {"Formulaemissingheader",
     "<b>Error:</b> the diet _code is not among NC's formulae. Choose another diet on the feeding pages, or add the "
     "formula in NC."},
    {"Productsmissingheader",
     "<b>Error:</b> the diet _code is not among NC's products. Choose another diet on the feeding pages, or add the "
     "product in NC."},
    {"RationixDietsmissingheader",
     "<b>Error:</b> the diet _code is not among the client's formulated diets. Choose another diet on the feeding "
     "pages, or formulate it."},
    {"IntakeOptionMissing",
     "<b>Warning:</b> the intake option _option is not known and has been set to CONST. Check the feeding regimes "
     "on the feeding pages."},
    {"Nogrowerfeedingregimesfound",
     "<b>Warning:</b> no grower feeding regimes were found. Enter them on the Grower Feeding page."},
    {"InvalidBreederFeedingRegime",
     "<b>Warning:</b> the breeder feeding stage _stage is not known and has been set to pregnant (P). Check the "
     "regimes on the Breeder Feeding page."},
    {"Nobreederfeedingregimesfound",
     "<b>Warning:</b> no breeder feeding regimes were found. Enter them on the Breeder Feeding page."},
    {"Nogrowerhousingpens",
     "<b>Error:</b> the data set has no grower housing pens. Enter them on the Housing and Climate page."},
    {"NoClimaticEnvFound",
     "<b>Error:</b> the pen _pen has no climatic environment. Enter one on the pen climate page of the Housing and "
     "Climate page."},
    {"InvalidChangeEnvAt",
     "<b>Warning:</b> a climate period's change criterion was neither age nor weight and has been set to age. Check "
     "it on the pen climate page."},
    {"InvalidSprayCool",
     "<b>Warning:</b> a climate period's spray cooling was neither yes nor no and has been set to yes. Check it on "
     "the pen climate page."},
    {"InvalidFloorTempOption",
     "<b>Warning:</b> a climate period's floor temperature option was not known and has been set to D. Check it on "
     "the pen climate page."},
    {"InvalidFloorMaterial",
     "<b>Warning:</b> a climate period's floor material was not known and has been set to concrete. Check it on the "
     "pen climate page."},
    {"InvalidWetSkin",
     "<b>Error:</b> in pen _pen the maximum wet skin is below the minimum wet skin. Correct them on the pen climate "
     "page."},
    {"Climatefilenotselectedinanenvironmentinpen",
     "<b>Error:</b> climate is read from a file, but an environment of pen _pen names no climate of the climate "
     "list. Choose its climate on the pen climate page."},
    {"Nobreederhousingpens",
     "<b>Error:</b> the sow data set has no breeder housing pens. Enter them on the Breeder Housing page."},
    {"Climatefilenotselected",
     "<b>Error:</b> climate is read from a file, but a climate period of the _stage pen names no climate of the "
     "climate list. Choose its climate on the Breeder Housing page."},
};

}  // namespace

void AddInputErrorRows(std::vector<ReferenceTable>& out) {
  ReferenceTable t{Alias::pxwreportsetup, "inputerrors", {"screenID", "richtext"}, {}};
  for (const auto& e : kInputErrors) t.rows.push_back({S(e.key), S(e.text)});
  out.push_back(std::move(t));
}

}  // namespace database::detail
