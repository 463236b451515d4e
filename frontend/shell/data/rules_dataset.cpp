// The rules of the data sets (dataset.DB) and the clients (client.db).

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/rules_cascade.h"
#include "frontend/shell/data/rules_support.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/db/structure.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

using rules::CodeText;

const char* const kExistingFacility = "simulate performance and throughput in existing facility";
const char* const kDesignFacility = "design facility, given batch interval and batch size";

std::string Text(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsString(); }

// Typed SIMCLIMAT: "E..." estimated from averages, "R..." read from files, anything else none; an
// empty text changes nothing.
void TypeClimateOption(db::Field& field, const std::string& text) {
  if (text.empty()) return;
  const char first = rules::Letter(text);
  field.SetAsString(first == 'E' ? "Y" : first == 'R' ? "T" : "N");
}

}  // namespace

void PorvexDataSetGHOUSOPTGetText(TPORVEXDMFM&, db::Field& sender, std::string& text, bool) {
  const std::string code = rtl::UpperCase(sender.AsString());
  text = code == "T" ? kExistingFacility : code == "D" ? kDesignFacility : "";
}

void PorvexDataSetSIMCLIMATGetText(TPORVEXDMFM&, db::Field& sender, std::string& text, bool) {
  const char letter = rules::Letter(sender.AsString());
  if (letter == '\0')
    text.clear();
  else if (letter == 'Y')
    text = "estimating climate data from seasonal averages";
  else if (letter == 'T')
    text = "reading data from climate files";
  else
    text = "no";
}

void PorvexDataSetOUTFRQGetText(TPORVEXDMFM& dm, db::Field& sender, std::string& text, bool) {
  const char basis = rules::Letter(dm.PorvexDataSet.FieldByName("OutputFreqUnits").DisplayText());
  if (basis != 'A' && basis != 'W') {
    text.clear();
    return;
  }
  if (rules::ConversionOn() && rules::FindRow("DATASET.DB", basis == 'A' ? "OUTFRQAGE" : "OUTFRQWEIGHT"))
    text = ranges::RCDMFm->RangesS(sender.AsFloat());
  else
    text = sender.FormatText(true);
}

void onGetTextForDataSetSaleField(TPORVEXDMFM& dm, db::Field& sender, std::string& text, bool) {
  const char basis = rules::Letter(Text(dm.PorvexDataSet, "SELLBY"));
  if (basis == 'A')
    text = sender.FormatText(true);
  else if (basis == 'W')
    text = dm.TextInUserUnits(sender, "DATASET.DB", "SALEWEIGHT");
  else
    text.clear();
}

void PorvexDataSetLASTCHGVALGetText(TPORVEXDMFM& dm, db::Field&, std::string& text, bool) {
  const char exit = GetLastPenExitWhen(dm);
  text.clear();
  if (exit == 'A') {
    dm.ShowChangeEnvAt("A", GetLastPenExitAt(dm), text);
  } else if (exit == 'W' && rules::FindRow("dataset.db", "SALEWEIGHT")) {
    const double dressed = CalcDressed(GetPigSexLetter(dm), GetCarcYieldFactor(dm), GetLastPenExitAt(dm));
    dm.ShowChangeEnvAt("W", dressed, text);
  }
}

namespace {

void AttachDataSetFields(TPORVEXDMFM& dm, db::Table& t) {
  using Handler = void (*)(TPORVEXDMFM&, db::Field&, std::string&, bool);
  auto shown = [&dm, &t](const char* field, Handler handler) {
    t.FieldByName(field).OnGetText = [&dm, handler](db::Field& f, std::string& text, bool display) {
      handler(dm, f, text, display);
    };
  };
  auto display = [&t](const char* field, std::function<std::string()> text) {
    t.FieldByName(field).OnGetText = [text = std::move(text)](db::Field&, std::string& out, bool) { out = text(); };
  };

  shown("GHOUSOPT", PorvexDataSetGHOUSOPTGetText);
  t.FieldByName("GHOUSOPT").OnSetText = [](db::Field& f, const std::string& typed) {
    if (typed.empty()) return;
    f.SetAsString(rules::Letter(typed) == 'D' ? "D" : "T");
  };
  shown("SIMCLIMAT", PorvexDataSetSIMCLIMATGetText);
  t.FieldByName("SIMCLIMAT").OnSetText = TypeClimateOption;
  rules::ShowByLetter(t.FieldByName("OutputFreqUnits"), {{"A", "age"}, {"W", "weight"}});
  t.FieldByName("OutputFreqUnits").OnSetText = [](db::Field& f, const std::string& typed) {
    if (!typed.empty()) f.SetAsString(std::string(1, rules::Letter(typed)));
  };
  const std::vector<CodeText> sellBy{{"W", "dressed weight"}, {"A", "age"}};
  rules::ShowByLetter(t.FieldByName("SELLBY"), sellBy);
  rules::TypeExactly(t.FieldByName("SELLBY"), sellBy, "");
  rules::ShowByLetter(t.FieldByName("HEMISPHERE"), {{"N", "northern"}, {"S", "southern"}});
  rules::TypeExactly(t.FieldByName("HEMISPHERE"), {{"N", "northern"}}, "S");

  shown("OUTFRQ", PorvexDataSetOUTFRQGetText);
  t.FieldByName("OUTFRQ").OnSetText = [&dm](db::Field& f, const std::string& typed) {
    const bool byWeight = dm.PorvexDataSet.FieldByName("OutputFreqUnits").AsString() == "W";
    dm.SetTextInUserUnits(f, typed, dm.PorvexDataSet.TableName, byWeight ? "OutFrqWeight" : "OutFrqAGE");
  };
  for (int i = 1; i <= 14; ++i) shown(("SALE" + std::to_string(i)).c_str(), onGetTextForDataSetSaleField);

  // A fraction shown and typed as a percentage.
  t.FieldByName("BPPcntSatisfied").OnGetText = [](db::Field& f, std::string& text, bool) {
    double value = 0;
    text = rtl::TryStrToFloat(f.AsString(), value) ? rtl::FloatToStrF(value * 100, rtl::TFloatFormat::Fixed, 15, 1)
                                                   : "";
  };
  t.FieldByName("BPPcntSatisfied").OnSetText = [](db::Field& f, const std::string& typed) {
    double percent = 0;
    if (rtl::TryStrToFloat(typed, percent)) f.SetAsString(rtl::FloatToStr(percent / 100));
  };

  // Display fields: only their text is computed, each time it is shown.
  display("LSTPENCODE", [&dm] { return GetLastPenTypCode(dm); });
  display("LASTCHANGE", [&dm] {
    const char exit = GetLastPenExitWhen(dm);
    return std::string(exit == 'A' ? "age" : exit == 'W' ? "weight" : "");
  });
  shown("LASTCHGVAL", PorvexDataSetLASTCHGVALGetText);
  display("LastText", [&dm] {
    const char exit = GetLastPenExitWhen(dm);
    return exit == 'A' ? std::string("days") : exit == 'W' ? GetWeightUnits() + " dressed" : std::string();
  });
  t.FieldByName("RunEnds").OnGetText = [&dm](db::Field&, std::string& text, bool) {
    if (!rules::ConversionOn()) return;
    if (IsReproducingSow(dm)) {
      text = rtl::FormatFloat("##0", dm.PigTbl.FieldByName("ENDPARITY").AsFloat());
      return;
    }
    text.clear();
    dm.ShowChangeEnvAt(std::string(1, GetLastPenExitWhen(dm)), GetLastPenExitAt(dm), text);
  };
  display("RunEndsText", [&dm] { return GetEndOfRunText(dm); });
  display("RunEndsUnit", [&dm] { return GetEndOfRunUnits(dm); });
  display("SellByText", [&dm] { return GetSellByUnits(dm); });
  display("GHousOptText", [&dm] { return GetHousingOptionText(dm); });
  display("SimClimateText", [&dm] { return GetClimateOptionText(dm); });
  t.FieldByName("SimClimateText").OnSetText = TypeClimateOption;
}

}  // namespace

namespace rules {

void InstallDataSetRules(TPORVEXDMFM& dm) {
  auto& ds = dm.PorvexDataSet;
  OnEveryOpen(ds, [&dm](db::Table& t) { AttachDataSetFields(dm, t); });
  // A post that stamps a run (the LastRunStamp field's tag 1) is not an edit.
  Chain(ds.BeforePost, [](db::Dataset& d) {
    if (d.FieldByName("LastRunStamp").Tag != 1) d.FieldByName("LastEditedStamp").SetAsDateTime(rtl::Now());
  });
  const auto sowCommands = [&dm](db::Dataset&) {
    if (dm.Notices) Tell(dm.Notices->UpdateSowMenuItems);
  };
  Chain(ds.AfterPost, sowCommands);
  Chain(ds.AfterScroll, sowCommands);
  Chain(ds.BeforeDelete, [&dm](db::Dataset& d) {
    CancelPendingEdits({&dm.PigTbl, &dm.GrowerFeeding, &dm.AltBuyersTbl, &dm.GHousTbl, &dm.GClimateTbl, &dm.GHouseTmp,
                        &dm.GClimateTmp, &dm.SowReprodTbl, &dm.bFeedTbl, &dm.pHouseClimateTbl, &dm.DiseaseHistoryTbl,
                        &dm.BHouseTbl, &dm.BClimateTbl});
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteDataSetRows(d.FieldByName("DSNum").AsInteger());
  });

  Chain(dm.ClientTbl.BeforeDelete, [&dm](db::Dataset& d) {
    CancelPendingEdits(
        {&dm.PorvexDataSet, &dm.PiggeryTbl, &dm.GrowerTbl, &dm.SalesTbl, &dm.WasteTbl, &dm.WasteDetailTbl});
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteClientRows(d.FieldByName("CltNum").AsInteger());
  });
}

}  // namespace rules
}  // namespace shell
