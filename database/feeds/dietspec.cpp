/*
 * Moves a diet specification version between memory and the feed tables. The link number holds a
 * version together: its row in dsver and its rows in the four constraint tables all carry it, and
 * a constraint's kind picks the table. Saving first removes the stored version through
 * DeleteDietSpecVersion and then appends the new rows, all inside one batch. That deletion tests
 * for locks before it removes a row, so a refusal leaves the stored version whole and the save
 * ends with false.
 */
#include "database/feeds/dietspec.h"

#include "database/feeds/feedtab.h"
#include "database/feeds/lookups.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// The constraint table and its code field of each kind.
struct ConstraintTable {
  const char* table;
  const char* codeField;
};
// The position is the ConstraintKind, 0 to 3, so the order must not change: loading, saving and
// the index names in DeleteDietSpecVersion all depend on it.
const ConstraintTable kConstraintTables[4] = {{"dsnutrnt", "NutrientCode"},
                                              {"dsnutgrp", "NutGroupCode"},
                                              {"dsingred", "IngredientCode"},
                                              {"dsinggrp", "IngGroupCode"}};

// Blanks and NUL characters off both ends.
std::string TrimCode(const std::string& s) {
  const char* ws = " \t\r\n";
  // The NUL is added separately because a string built from a C literal ends at the first NUL.
  const std::string set = std::string(ws) + '\0';
  const auto first = s.find_first_not_of(set);
  if (first == std::string::npos) return {};
  // For " AB " the first kept position is 1 and the last 2, so the length is 2 - 1 + 1 = 2. A text
  // of blanks alone has returned already, as it has no such positions.
  return s.substr(first, s.find_last_not_of(set) - first + 1);
}

// Without the default, an empty field would put a NUL character into the record.
char FirstChar(const std::string& s, char otherwise) { return s.empty() ? otherwise : s[0]; }

}  // namespace

void NewDietSpecification(TDietSpecPtr& spec) { spec = std::make_unique<TDietSpecification>(); }
void NewDietSpecConstraint(TDietSpecConstraint& constraint) { constraint = TDietSpecConstraint{}; }
void CopyDietSpecification(const TDietSpecification& source, TDietSpecPtr& copy) {
  // The new record is built before the old one is released, so source may even be the record that
  // copy holds. The constraints are copied with it, and later edits to one do not reach the other.
  copy = std::make_unique<TDietSpecification>(source);
}
void FreeDietSpecification(TDietSpecPtr& spec) { spec.reset(); }

void LoadDietSpecification(TDietSpecPtr& spec, double link) {
  // Clearing first means a link that is not found leaves a null pointer, not the caller's earlier
  // record.
  spec.reset();
  auto dsver = CreateFeedTable("dsver");
  if (!dsver->FindKey({link})) return;
  NewDietSpecification(spec);
  TDietSpecification& s = *spec;
  s.DietSpecCode = dsver->FieldByName("DietSpecCode").AsString();
  s.Version = dsver->FieldByName("Version").AsFloat();
  s.ClientCode = dsver->FieldByName("ClientCode").AsString();
  s.OptimiseNutrientCode = dsver->FieldByName("OptimiseNutrientCode").AsString();
  s.MixWeight = dsver->FieldByName("MixWeight").AsFloat();
  s.DietSpecLink = link;
  s.PriceList = FirstChar(dsver->FieldByName("PriceList").AsString(), 'C');
  s.OptimiseMethod = FirstChar(dsver->FieldByName("OptimiseMethod").AsString(), 'W');

  auto dietspec = CreateFeedTable("dietspec");
  // The name and sort code belong to the specification, not the version, so they come from
  // dietspec. If no row matches, both stay empty and the version is still loaded.
  for (dietspec->First(); !dietspec->Eof(); dietspec->Next())
    if (dietspec->FieldByName("ClientCode").AsString() == s.ClientCode &&
        dietspec->FieldByName("DietSpecCode").AsString() == s.DietSpecCode) {
      s.DietSpecSortCode = dietspec->FieldByName("DietSpecSortCode").AsString();
      s.DietSpecName = dietspec->FieldByName("DietSpecName").AsString();
      break;
    }

  // Sets the order of the Constraints list: ingredients, ingredient groups, nutrients, nutrient
  // groups. Saving does not depend on it, since each constraint carries its kind.
  for (int kind : {2, 3, 0, 1}) {
    auto t = CreateFeedTable(kConstraintTables[kind].table);
    t->SetRange({link}, {link});
    for (t->First(); !t->Eof(); t->Next()) {
      TDietSpecConstraint c;
      c.Code = t->FieldByName(kConstraintTables[kind].codeField).AsString();
      c.ConstraintKind = kind;
      const db::Field& min = t->FieldByName("Minimum");
      const db::Field& max = t->FieldByName("Maximum");
      c.Minimum = min.IsNull() ? 0 : min.AsFloat();
      // An empty maximum means no upper limit; read as 0 it would become the tightest one. Saving
      // writes the number, so the field holds 5e37 afterwards and no longer a null.
      c.Maximum = max.IsNull() ? kNoMaximum : max.AsFloat();
      c.RatioCode = t->FieldByName("RatioCode").AsString();
      s.Constraints.push_back(std::move(c));
    }
  }
}

bool SaveDietSpecification(TDietSpecification& spec) {
  try {
    // Opened just to learn whether the table can be had, before the write transaction starts; the
    // table object is dropped at once.
    CreateFeedTable("dietspec");
  } catch (const rtl::Exception&) {
    dialogs::MessageDlg("Cannot save diet spec at this time. <SaveDietSpecification>", dialogs::mtError, dialogs::mbOK);
    return false;
  }
  // The old version goes and the new one comes in one write transaction, and only once the old
  // version's rows are known to be free.
  db::BatchScope batch(kFeedAlias);
  auto dsver = CreateFeedTable("dsver");
  // A link that is set but no longer in dsver counts as not stored. A record with link 41 and no
  // such row is therefore saved under the new link.
  const bool stored = spec.DietSpecLink != 0 && dsver->FindKey({spec.DietSpecLink});
  const double newLink = NewLink("dsver", "DietSpecLink");

  // The old rows must go first, because the new ones reuse their link and would mix with them. On
  // refusal spec is unchanged, as its link and version are set further down.
  if (stored && !DeleteDietSpecVersion(spec.DietSpecLink)) return false;
  auto dietspec = CreateFeedTable("dietspec");
  // An existing specification row is left alone, so a changed name in spec does not reach it. A
  // new row takes the first five characters of the code as its sort code: "DAIRY01" gives "DAIRY".
  if (!dietspec->FindKey({spec.ClientCode, spec.DietSpecCode}))
    dietspec->AppendRecord({spec.ClientCode, spec.DietSpecCode, spec.DietSpecCode.substr(0, 5), spec.DietSpecName});
  const double link = stored ? spec.DietSpecLink : newLink;
  const double version = spec.Version > 0 ? spec.Version : 1;
  spec.DietSpecLink = link;
  spec.Version = version;

  const rtl::TDateTime now = rtl::Now();
  // DeleteDietSpecVersion removed the old row through a table object of its own; this one was
  // opened before that and has to be brought up to date.
  dsver->Refresh();
  // The values go by position in the table's field order. Date and time of day are separate
  // fields, the time as a fraction of a day: 18:00 is 0.75.
  dsver->AppendRecord({link, spec.ClientCode, spec.DietSpecCode, version, rtl::Date(), rtl::Frac(now), std::string(),
                       std::string(), spec.MixWeight, std::string(1, spec.PriceList),
                       std::string(1, spec.OptimiseMethod), spec.OptimiseNutrientCode});
  std::unique_ptr<db::Table> tables[4];
  for (int kind = 0; kind < 4; ++kind) tables[kind] = CreateFeedTable(kConstraintTables[kind].table);
  for (const TDietSpecConstraint& c : spec.Constraints) {
    // Keeps the index inside the four tables; a constraint of another kind is passed over without
    // a message.
    if (c.ConstraintKind < 0 || c.ConstraintKind > 3) continue;
    tables[c.ConstraintKind]->AppendRecord({link, c.Code, c.Minimum, c.Maximum, c.RatioCode});
  }
  return true;
}

double LatestSpecLink(const std::string& specCode, const std::string& clientCode) {
  auto dsver = CreateFeedTable("dsver");
  double highest = 0;
  for (dsver->First(); !dsver->Eof(); dsver->Next())
    if (dsver->FieldByName("DietSpecCode").AsString() == specCode &&
        TrimCode(dsver->FieldByName("ClientCode").AsString()) == clientCode) {
      const double v = dsver->FieldByName("Version").AsFloat();
      if (v > highest) highest = v;
    }
  // The index is switched after the scan because the key below is given in its order: client,
  // specification, version. With versions 1, 3 and 2 the scan leaves 3 as the one to look up.
  dsver->SetIndexName("ClientSpecVersionIndex");
  if (dsver->FindKey({clientCode, specCode, highest})) return dsver->FieldByName("DietSpecLink").AsFloat();
  std::string text;
  FeedMessageText(2, text);
  dialogs::MessageDlg(text + "  " + clientCode + "/" + specCode + "/" + rtl::FloatToStr(highest) + ")",
                      dialogs::mtError, dialogs::mbCancel);
  return 0;
}

bool DeleteDietSpecVersion(double link) {
  // SaveDietSpecification and DeleteClientDietSpec already hold a batch on this alias when they
  // call, so the scopes nest.
  db::BatchScope batch(kFeedAlias);
  auto dsver = CreateFeedTable("dsver");
  std::unique_ptr<db::Table> tables[4];
  for (int kind = 0; kind < 4; ++kind) tables[kind] = CreateFeedTable(kConstraintTables[kind].table);
  // Inside the write transaction no other program can take a lock, so the rows are free when the
  // locks can be had; they are given back before the rows go.
  if (!LockDietSpecVersion(*dsver, *tables[0], *tables[1], *tables[2], *tables[3], link)) {
    dialogs::MessageDlg(
        "Diet specification version " + rtl::FloatToStr(link) + " is in use by another user. Nothing was deleted.",
        dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  UnlockDietSpecVersion(*dsver, *tables[0], *tables[1], *tables[2], *tables[3], link);
  const char* indexes[4] = {"dsnutrnt_DietSpecLink", "dsnutgrp_DietSpecLink", "dsingred_DietSpecLink",
                            "dsinggrp_DietSpecLink"};
  for (int kind = 0; kind < 4; ++kind) {
    db::Table& t = *tables[kind];
    // The index must be chosen before the range, since the range applies to the fields of the
    // current index.
    t.SetIndexName(indexes[kind]);
    t.SetRange({link}, {link});
    // Each Delete shrinks the range, so the loop ends when it is empty and needs no Next.
    for (t.First(); !t.IsEmpty();) t.Delete();
  }
  // A missing version row is reported but still counts as deleted: its constraint rows are gone,
  // and callers may go on.
  if (!dsver->FindKey({link})) {
    dialogs::MessageDlg("version does not exist " + rtl::FloatToStr(link), dialogs::mtError, dialogs::mbCancel);
    return true;
  }
  dsver->Delete();
  return true;
}

void DeleteClientDietSpec(const std::string& clientCode, const std::string& specCode) {
  db::BatchScope batch(kFeedAlias);
  auto dietspec = CreateFeedTable("dietspec");
  if (!dietspec->FindKey({clientCode, specCode})) return;
  std::vector<double> links;
  {
    // The links are collected first, so deleting versions does not disturb the walk through dsver.
    auto dsver = CreateFeedTable("dsver", "ClientDietSpecIndex");
    dsver->SetRange({clientCode, specCode}, {clientCode, specCode});
    for (dsver->First(); !dsver->Eof(); dsver->Next()) links.push_back(dsver->FieldByName("DietSpecLink").AsFloat());
  }
  bool allDeleted = true;
  // The call stands left of && so that it runs for each link. If the second of three versions is
  // in use, the first and third are still deleted; the other way round the third would be skipped.
  for (double link : links) allDeleted = DeleteDietSpecVersion(link) && allDeleted;
  // A version still in use keeps its specification.
  if (allDeleted) dietspec->Delete();
}

}  // namespace feeds
