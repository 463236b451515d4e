/*
 * Copies the current piggery row, its grower groups and their sales rows into a plain TvxHerd,
 * then works out the herd figures from that copy. Only ReadTvxHerd reads the database; the other
 * functions change nothing in the herd they are given, so they can run in any order. Groups and
 * sales rows are named by position from 1, which makes the order of reading part of the data.
 */
#include "frontend/datasets/tvxlib.h"

#include <cmath>
#include <cstdint>

#include "database/giltsource.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/query.h"

namespace datasets {

namespace {

// Rounds a share to a whole per cent before it is tested, so a group with 0.5 counts as having
// none, while 1.5 becomes 2.
double Share(double pc) { return std::nearbyint(pc); }  // halves to even

// Null for a group without rows or a position below 1; a position past the end gives the last row,
// so 5 in a group of 3 means the third.
const TvxPeriod* RowAt(const TvxGroup& g, int position) {
  if (g.rows.empty() || position < 1) return nullptr;
  return position > int(g.rows.size()) ? &g.rows.back() : &g.rows[position - 1];
}

}  // namespace

TvxHerd ReadTvxHerd(shell::TPORVEXDMFM& dm) {
  // The groups and sales are read below through a table and a query of their own, which would miss
  // an edit still pending in the module.
  for (db::Dataset* t : {static_cast<db::Dataset*>(&dm.SalesTbl), static_cast<db::Dataset*>(&dm.GrowerTbl),
                         static_cast<db::Dataset*>(&dm.PiggeryTbl)})
    if (t->Active()) t->CheckBrowseMode();
  TvxHerd h;
  db::Table& p = dm.PiggeryTbl;
  if (!p.Active() || p.IsEmpty()) return h;
  auto f = [&](const char* name) { return p.FieldByName(name).AsFloat(); };
  h.lpspy = f("Lpspy");
  h.lszba = f("Lszba");
  h.lszw = f("Lszw");
  h.agepw = f("Agepw");
  h.sc100y = f("Sc100y");
  h.sd100y = f("Sd100y");
  h.nb100s = f("Nb100s");
  h.agemate = f("Agemate");
  h.avfdcnsGilt = f("AvfdcnsGilt");
  h.avfdcnsDrySow = f("AvfdcnsDrySow");
  h.avfdcnsLacSow = f("AvFdcnsLacSow");
  h.avfdcnsBoar = f("AvfdcnsBoar");
  // Kept to a byte, as the figures have always read them.
  h.growcatgsel = uint8_t(p.FieldByName("Growcatgsel").AsInteger());
  h.lwgsel = uint8_t(p.FieldByName("Lwgsel").AsInteger());
  db::Table groups("pxwdata", "grower");
  groups.SetFilter("TVNum = " + std::to_string(p.FieldByName("TVNum").AsInteger()));
  groups.SetFiltered(true);
  groups.Open();
  for (groups.First(); !groups.Eof(); groups.Next()) {
    TvxGroup g;
    g.code = groups.FieldByName("Code").AsString();
    g.sex = groups.FieldByName("Sex").AsString();
    for (int b = 0; b < 3; ++b) g.buyer[b] = groups.FieldByName("Buyer" + std::to_string(b + 1)).AsString();
    g.growerpc = groups.FieldByName("GrowerPC").AsFloat();
    g.pigltfdcons = groups.FieldByName("Pigltfdcons").AsFloat();
    g.presalwt = int(groups.FieldByName("Presalwt").AsInteger());
    g.dwsalcon = int(groups.FieldByName("Dwsalcon").AsInteger());
    g.salconbuyer = int(groups.FieldByName("Salconbuyer").AsInteger());
    db::Query sales("pxwdata");
    // The row order gives the positions that presalwt, dwsalcon and lwgsel refer to, and the
    // column order must match the members of TvxPeriod, which are filled in sequence.
    sales.SQL.Add("select Aegp, cd100gp, Afcgrow, Actsdw from sales where GrNum = :g order by Aegp, SaleNum");
    sales.ParamByName("g").SetAsInteger(groups.FieldByName("GRNum").AsInteger());
    sales.Open();
    for (; !sales.Eof(); sales.Next())
      g.rows.push_back(
          {sales.Fields[0].AsFloat(), sales.Fields[1].AsFloat(), sales.Fields[2].AsFloat(), sales.Fields[3].AsFloat()});
    h.groups.push_back(std::move(g));
  }
  return h;
}

double PigsSoldPerSowYear(const TvxHerd& h) {
  double sold = 0;
  for (const TvxGroup& g : h.groups) {
    const double s = Share(g.growerpc);
    if (s <= 0) continue;
    double n = h.lpspy * h.lszw * s / 100;
    // Each row takes its percentage from the pigs still left, not from the starting number: 100
    // pigs with cd100gp of 2 and 5 become 98, then 93.1.
    for (int k = 1; k <= g.presalwt && k <= int(g.rows.size()); ++k) n -= g.rows[k - 1].cd100gp * n / 100;
    sold += n;
  }
  return sold;
}

int GiltSourceGroup(const TvxHerd& h) {
  std::vector<database::TGrowerSexShare> groups;
  for (const TvxGroup& g : h.groups) groups.push_back({g.sex, g.growerpc});
  return database::GiltSourceGroupOf(uint8_t(h.growcatgsel), database::GiltGroups(groups), int(h.groups.size()));
}

double GiltRearingDays(const TvxHerd& h) {
  if (h.groups.empty()) return h.agemate * 7;
  const TvxGroup& g = h.groups[GiltSourceGroup(h) - 1];
  int w = uint8_t(h.lwgsel);
  if (w < 2 || w > int(g.rows.size())) w = 2;
  const TvxPeriod* row = RowAt(g, w);
  return h.agemate * 7 - (row ? row->aegp : 0);
}

double BreederFeedPerSowYear(const TvxHerd& h) {
  bool any = false;
  for (const TvxGroup& g : h.groups) any = any || Share(g.growerpc) > 0;
  if (!any) return 0;
  // The part of the year fed at the lactating rate: agepw 28 and lpspy 2.25 give 63 of 365.25
  // days, and the other 302.25 go at the dry rate.
  const double d = h.agepw * h.lpspy / 365.25;
  const double G = GiltRearingDays(h);
  return (h.avfdcnsLacSow * d * 365.25 + h.avfdcnsDrySow * (1 - d) * 365.25 +
          (h.sc100y + h.sd100y) * G / 100 * h.avfdcnsGilt + h.nb100s * h.avfdcnsBoar / 100 * 365.25) /
         1000;
}

// Adds the feed in three stages: up to agepw on the lszba pigs, from there to the first row's age
// on the lszw pigs, then row by row up to presalwt. The share is used unrounded here, unlike in
// PigsSoldPerSowYear.
double GrowerFeedPerSowYear(const TvxHerd& h) {
  const double B = h.lpspy * h.lszba, W = h.lpspy * h.lszw;
  double feed = 0;
  for (const TvxGroup& g : h.groups) {
    const double e = g.growerpc;
    if (e <= 0) continue;
    feed += g.pigltfdcons * (e * B / 100) * h.agepw;
    if (g.rows.empty()) continue;
    feed += g.rows[0].afcgrow * (e * W / 100) * (g.rows[0].aegp - h.agepw);
    double P = W;
    for (int k = 2; k <= g.presalwt && k <= int(g.rows.size()); ++k) {
      // The previous row's loss comes off first: W of 20 and a first cd100gp of 5 leave 19 pigs to
      // feed in the second period.
      P -= P * g.rows[k - 2].cd100gp / 100;
      feed += e * g.rows[k - 1].afcgrow * P / 100 * (g.rows[k - 1].aegp - g.rows[k - 2].aegp);
    }
  }
  return feed / 1000;
}

double ConstraintDressedWeight(const TvxGroup& g) {
  if (g.dwsalcon <= 0) return 0;
  const TvxPeriod* row = RowAt(g, g.dwsalcon);
  return row ? row->actsdw : 0;
}

std::string ConstraintBuyerName(const TvxGroup& g) {
  return g.salconbuyer >= 1 && g.salconbuyer <= 3 ? g.buyer[g.salconbuyer - 1] : "";
}

}  // namespace datasets
