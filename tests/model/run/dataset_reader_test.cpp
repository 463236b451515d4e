#include "model/run/dataset_reader.h"

#include <memory>

#include <gtest/gtest.h>

#include "database/genotype_parameters.h"
#include "model/core/helpers.h"
#include "model/run/run_sequence.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/demo_collection.h"

namespace sidra {
namespace {

using testing::kDemoGrower;
using testing::kDemoSow;

class DataSetReader : public testing::DemoCollection {
protected:
  void ReadDemo(int dsnum) {
    Select(dsnum);
    InitModelUnits(*mv);
    readdataset(*mv);
  }

  void ExpectNoMessage() const {
    EXPECT_FALSE(mv->trmnat);
    EXPECT_TRUE(messages.rows.empty()) << messages.rows.front();
    for (const auto& line : messages.log) ADD_FAILURE() << line;
    EXPECT_TRUE(script.Messages().empty());
  }

  // The data set's own rows, read apart from the data module.
  static std::unique_ptr<db::Table> Rows(const char* table, const std::string& filter) {
    auto t = std::make_unique<db::Table>("pxwdata", table);
    t->SetFilter(filter);
    t->SetFiltered(true);
    t->Open();
    return t;
  }

  void ExpectParentParameters(int pt, const char* sex) {
    const database::ParentGenotypeSex* s = nullptr;
    for (const auto& x : database::ParentGenotypes()[0].sexes)
      if (std::string(x.sex) == sex) s = &x;
    ASSERT_NE(s, nullptr);
    const tpgenotyperec& p = mv->ParentGenotypes[pt];
    EXPECT_DOUBLE_EQ(p.A1, database::GenotypeParameterValue(*s, "A1")) << pt;
    EXPECT_DOUBLE_EQ(p.RCONST, database::GenotypeParameterValue(*s, "RCONST")) << pt;
    EXPECT_DOUBLE_EQ(p.MBODYN, database::GenotypeParameterValue(*s, "MBODYN")) << pt;
    EXPECT_DOUBLE_EQ(p.NBFac2, database::GenotypeParameterValue(*s, "NBFac2")) << pt;
    EXPECT_EQ(p.P2BFRL, database::GenotypeParameterValue(*s, "P2BFRL")) << pt;
  }

  void ExpectFactors(int pt, const char* sex) {
    auto f = Rows("genotypefactors", std::string("GenotypeNum = 1 and Sex = '") + sex + "'");
    ASSERT_EQ(f->RecordCount(), 1);
    const tgenotypefactors& g = mv->GenotypeFactors[pt];
    EXPECT_EQ(g.Code, "LEAN");
    EXPECT_EQ(g.ParentGenotypeNum, 1);
    EXPECT_DOUBLE_EQ(g.PBED, f->FieldByName("PBED").AsFloat());
    EXPECT_DOUBLE_EQ(g.ERFM, f->FieldByName("ERFM").AsFloat());
    EXPECT_DOUBLE_EQ(g.WeightVarnFactor, f->FieldByName("WeightVarnFactor").AsFloat());
  }

  // The demo buyer with its grid, from buyer->DB and buyerschedule.db.
  void ExpectDemoBuyer() {
    ASSERT_EQ(mv->nbuyer, 1);
    auto buyer = Rows("buyer", "BuyerNum = 1");
    EXPECT_EQ(mv->buynam[1], buyer->FieldByName("BUYCODE").AsString());
    EXPECT_EQ(mv->buyfil[1], "not yet assigned");
    EXPECT_EQ(mv->p2cl[1], buyer->FieldByName("FATCLASSES").AsInteger());
    EXPECT_DOUBLE_EQ(mv->dresfc[1], buyer->FieldByName("CARCYIELD").AsFloat());
    EXPECT_DOUBLE_EQ(mv->mcpps[1], 8.0);
    auto grid = Rows("buyerschedule", "BuyerNum = 1");
    ASSERT_EQ(mv->wtcl[1], grid->RecordCount());
    const double base = buyer->FieldByName("BASEPRICE").AsFloat();
    int w = 0;
    for (grid->First(); !grid->Eof(); grid->Next()) {
      ++w;
      EXPECT_DOUBLE_EQ(mv->wtclwt[1][w], grid->FieldByName("WEIGHTLIM").AsFloat()) << w;
      for (int f = 1; f <= 12; ++f) {
        const std::string n = std::to_string(f);
        EXPECT_DOUBLE_EQ(mv->fatclasslimit[1][w][f], grid->FieldByName("FC" + n).AsFloat()) << w << "," << f;
        EXPECT_DOUBLE_EQ(mv->gridprice[1][w][f], base + grid->FieldByName("ADD" + n).AsFloat()) << w << "," << f;
      }
    }
  }
};

TEST_F(DataSetReader, DemoGrowerReachesTheRecord) {
  ReadDemo(kDemoGrower);
  ExpectNoMessage();
  EXPECT_EQ(mv->simcod, "GROWER");
  EXPECT_EQ(mv->cldate, "01/07/2024");
  EXPECT_EQ(mv->datnow, rtl::EncodeDate(2024, 7, 1));
  EXPECT_EQ(mv->doy, 182);
  EXPECT_EQ(mv->clmat, 'N');
  EXPECT_FALSE(mv->usetape);
  EXPECT_EQ(mv->nhshft, 0);
  EXPECT_EQ(mv->latit, -34);
  EXPECT_EQ(mv->housg, "T");
  EXPECT_DOUBLE_EQ(mv->bppcntsatisfied, 50);
  EXPECT_NEAR(mv->gprofc, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(mv->sprofc, 1.0);

  auto pig = Rows("pig", "DSNum = 1");
  EXPECT_EQ(mv->aged[1], pig->FieldByName("STRTAGE").AsInteger());
  EXPECT_DOUBLE_EQ(mv->lwt[1], pig->FieldByName("STRTWEIGHT").AsFloat());
  EXPECT_DOUBLE_EQ(mv->ilwt[1], mv->lwt[1]);
  EXPECT_DOUBLE_EQ(mv->bwt[1], 0.95 * mv->lwt[1]);
  EXPECT_DOUBLE_EQ(mv->ipval, pig->FieldByName("STRTVAL").AsFloat());
  EXPECT_EQ(mv->sex[1], 'F');
  EXPECT_EQ(mv->creprod, 'N');
  EXPECT_EQ(mv->anstat, 1);
  EXPECT_EQ(mv->numshp, 1);
  EXPECT_EQ(mv->parity, 0);
  EXPECT_EQ(mv->repstatus, 'A');
  EXPECT_EQ(mv->payleanndose, 1);
  EXPECT_EQ(mv->payleannfac, 1.0);

  ASSERT_EQ(mv->maxsal, 3);
  EXPECT_EQ(mv->salev[1], 100);
  EXPECT_EQ(mv->salev[3], 110);

  ExpectFactors(1, "F");
  ExpectParentParameters(1, "F");
  ExpectParentParameters(2, "E");  // the piglets are "Mixed": a male row of the parent tables

  auto pens = Rows("ghouse", "DSNum = 1");
  auto climates = Rows("gclimate", "DSNum = 1");
  ASSERT_EQ(mv->nenvs, 3);
  ASSERT_EQ(climates->RecordCount(), 3);
  int e = 0;
  for (pens->First(), climates->First(); !pens->Eof(); pens->Next(), climates->Next()) {
    ++e;
    EXPECT_EQ(mv->pencod[e], pens->FieldByName("PENTYPCODE").AsString()) << e;
    EXPECT_EQ(mv->npigs[e], pens->FieldByName("PIGSPERPEN").AsInteger()) << e;
    EXPECT_EQ(mv->numpen[e], pens->FieldByName("NUMPENSTYP").AsInteger()) << e;
    EXPECT_DOUBLE_EQ(mv->penara[e], pens->FieldByName("PENAREA").AsFloat()) << e;
    EXPECT_DOUBLE_EQ(mv->sdfac[e], pens->FieldByName("STOCKDENS").AsFloat() * 0.035) << e;
    EXPECT_EQ(mv->envct[e], climates->FieldByName("ExitEnvWhen").AsString()) << e;
    EXPECT_DOUBLE_EQ(mv->envcv[e], climates->FieldByName("ChangeEnvAt").AsFloat()) << e;
    EXPECT_EQ(mv->nfloor[e], 1) << e;
    EXPECT_DOUBLE_EQ(mv->aartmp[e][1], climates->FieldByName("MAXSUM").AsFloat()) << e;
    EXPECT_DOUBLE_EQ(mv->amoist[e][4], climates->FieldByName("AMSPR").AsFloat()) << e;
  }
  EXPECT_EQ(mv->en, 1);
  EXPECT_EQ(mv->ewpaw, "W");
  EXPECT_EQ(mv->ewpval, 50);

  ExpectDemoBuyer();

  const auto& p2 = database::P2Relationships();
  EXPECT_DOUBLE_EQ(mv->ap2pma[1], p2[0].a);
  EXPECT_DOUBLE_EQ(mv->ap2pmd[2], p2[1].d);
}

TEST_F(DataSetReader, DemoSowReachesTheRecord) {
  ReadDemo(kDemoSow);
  ExpectNoMessage();
  EXPECT_EQ(mv->creprod, 'Y');
  EXPECT_EQ(mv->numshp, 2);
  EXPECT_EQ(mv->anstat, 1);  // a gilt grows until she is mated
  EXPECT_EQ(mv->allp6p, 'A');
  EXPECT_EQ(mv->nparty, 4);
  EXPECT_EQ(mv->mday[1], 217);  // 31 weeks
  EXPECT_EQ(mv->wean, 24);
  EXPECT_EQ(mv->maxsal, 0);

  auto reprod = Rows("sowreprod", "DSNum = 2");
  ASSERT_EQ(reprod->RecordCount(), 3);
  for (reprod->First(); !reprod->Eof(); reprod->Next()) {
    const int p = int(reprod->FieldByName("PARITY").AsInteger());
    EXPECT_DOUBLE_EQ(mv->alsiz[p], reprod->FieldByName("LITTERSIZE").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->asbrth[p], reprod->FieldByName("MORTSTB").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->apwmrt[p], reprod->FieldByName("MORTLIVE").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->amiscn[p], reprod->FieldByName("RETURNS").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->acnwtf[p], reprod->FieldByName("BWEIGHT").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->awean[p], reprod->FieldByName("WAGE").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->awtcnf[p], reprod->FieldByName("WMINTERV").AsFloat()) << p;
  }

  ExpectFactors(1, "F");
  ExpectFactors(2, "M");
  ExpectParentParameters(1, "F");
  ExpectParentParameters(2, "E");

  // The gilt pen, then the breeder pens after it: pregnant, lactating, piglets.
  ASSERT_EQ(mv->nenvs, 1);
  EXPECT_EQ(mv->piglet, 4);
  const char* const codes[] = {"GILT", "P", "L", "B"};
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(mv->pencod[s], codes[s - 1]) << s;
  EXPECT_EQ(mv->nfloor[2], 1);
  EXPECT_EQ(mv->nfloor[3], 5);
  EXPECT_EQ(mv->radsup[4], 150);
  EXPECT_EQ(mv->scool[3], "N");
  EXPECT_EQ(mv->npigs[3], 1);
  EXPECT_EQ(mv->ewpaw, "A");
  EXPECT_EQ(mv->ewpval, 0);

  ExpectDemoBuyer();
}

}  // namespace
}  // namespace sidra
