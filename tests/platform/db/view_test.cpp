// A table's view read on demand behaves as the whole view held in memory would: random navigation,
// searches, bookmarks, ranges, filters, edits and a second dataset's changes, checked step by step
// against a plain model of the table.
#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/view.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/platform/db/server_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

// One table row in plain types; an empty optional stands for a null field. The tests fill it by
// position, so the member order matters.
struct RefRow {
  int64_t id;
  int64_t grp;
  std::optional<std::string> code;
  std::optional<double> val;
};

// The values run from 0 to 2 because the test casts Pick(3) to this type.
enum class Order { Primary, ByCode, ByVal };

// Lowers the ASCII letters A to Z and leaves other bytes alone.
std::string Fold(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// The table as the dataset should show it: the view's rows, the current position and the flags.
class Model {
public:
  // Holds the rows in the order they were added, including those outside the filter or range; View
  // selects and sorts them.
  std::vector<RefRow> rows;
  Order order = Order::Primary;
  bool filtered = false;  // grp >= 2
  bool ranged = false;
  int64_t lo = 0, hi = 0;  // range on grp
  // Zero-based place in View(), or -1 when the view is empty, so pos + 1 is the expected RecNo in
  // both cases.
  int pos = -1;
  // Kept apart from pos because the position does not settle them: on the last row eof is true
  // after Last but false after a bookmark jump.
  bool bof = true, eof = true;

  // Filter and range must both let the row through, and both ends of the range belong to it.
  bool InView(const RefRow& r) const {
    if (filtered && r.grp < 2) return false;
    if (ranged && (r.grp < lo || r.grp > hi)) return false;
    return true;
  }
  // -1, 0, 1 in view order, the rowid last.
  int Cmp(const RefRow& a, const RefRow& b) const {
    auto three = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    int c = 0;
    if (order == Order::Primary) c = three(a.grp, b.grp);
    if (order == Order::ByCode) {
      if (a.code.has_value() != b.code.has_value())
        c = a.code.has_value() ? 1 : -1;
      else if (a.code)
        c = three(Fold(*a.code), Fold(*b.code));
    }
    if (order == Order::ByVal) {
      if (a.val.has_value() != b.val.has_value())
        c = a.val.has_value() ? 1 : -1;
      else if (a.val)
        c = three(*a.val, *b.val);
      // Turning the sign round makes the order descending and moves nulls from first to last. The
      // rowid comparison below is outside it, so equal values still run by ascending id.
      c = -c;
    }
    return c ? c : three(a.id, b.id);
  }
  // Built afresh on each call, so an index into it holds only until the rows, order, filter or
  // range change. Ids are unique, which leaves no ties and makes the order fully determined.
  std::vector<RefRow> View() const {
    std::vector<RefRow> v;
    for (const auto& r : rows)
      if (InView(r)) v.push_back(r);
    std::sort(v.begin(), v.end(), [&](const RefRow& a, const RefRow& b) { return Cmp(a, b) < 0; });
    return v;
  }
  int IndexOf(int64_t id) const {
    auto v = View();
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].id == id) return int(i);
    return -1;
  }
  // Gives 0 when there is no current row; the table's numbers start at 1, so 0 is free for this.
  int64_t CurrentId() const {
    auto v = View();
    return pos >= 0 && pos < int(v.size()) ? v[size_t(pos)].id : 0;
  }
  // The view read again, staying on the row of keep, else near the old position.
  void Resync(int64_t keep) {
    int n = int(View().size());
    int p = keep ? IndexOf(keep) : -1;
    // If the kept row has left the view, the old position is clamped: position 7 with 5 rows left
    // becomes 4.
    if (p < 0 && n > 0) p = std::min(std::max(pos, 0), n - 1);
    pos = n == 0 ? -1 : p;
    // Landing on the first row sets bof here, while eof is set for an empty view alone.
    bof = pos <= 0;
    eof = pos < 0;
  }
  // Moves the position and leaves bof and eof to the caller, since they depend on which operation
  // made the move.
  void Goto(int index) {
    int n = int(View().size());
    pos = n == 0 ? -1 : std::clamp(index, 0, n - 1);
  }
  // Where a row that sorts there would go among the view's rows.
  int PlaceOf(const RefRow& r) const {
    auto v = View();
    int p = 0;
    while (p < int(v.size()) && Cmp(v[size_t(p)], r) < 0) ++p;
    return p;
  }
  // After a post (or delete) of the row: on it when in view, else next to where it would be.
  void AfterChange(const RefRow& r, bool deleted) {
    int n = int(View().size());
    // After a delete the position number stays, so the following row slides into it; deleting the
    // last row falls back to the new last one. A posted row is looked up by id, because a changed
    // key may have moved it.
    int p = deleted ? pos : IndexOf(r.id);
    if (!deleted && p < 0) p = PlaceOf(r);
    pos = n == 0 ? -1 : std::min(p, n - 1);
    // Unlike Resync, a change that lands on the first row leaves bof false.
    bof = eof = n == 0;
  }
};

Variant Opt(const std::optional<std::string>& s) { return s ? Variant(*s) : Null; }
Variant Opt(const std::optional<double>& d) { return d ? Variant(*d) : Null; }

// A seed, and whether the table is on the test run's server.
class ViewProperty : public DbTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
  void SetUp() override {
    DbTest::SetUp();
    if (std::get<1>(GetParam()) && TestServer().empty()) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    // Small blocks make the 40 starting rows span several of them, so moves and searches cross
    // block borders. The setting lies outside the fixture, which is why TearDown sets it again.
    detail::SetViewBlockRows(4);
    CreateTable(
        "pxwdata", "t",
        {Field("id", FT::AutoInc), Field("grp", FT::Long), Field("code", FT::Alpha, 8), Field("val", FT::Number)},
        {Primary("grp;id"), Secondary("ByCode", "code", ixCaseInsensitive), Secondary("ByVal", "val", ixDescending)},
        false);
  }
  void TearDown() override { detail::SetViewBlockRows(64); }

  // The alias of the table once filled: on a server, a copy of it there.
  std::string Filled() {
    // Must be called after the table is filled, because the server copy is taken at this point.
    // The member copy keeps it alive for the rest of the test.
    if (!std::get<1>(GetParam())) return "pxwdata";
    copy = std::make_unique<ServerCopyOfData>(TestServer());
    return copy->alias;
  }
  std::unique_ptr<ServerCopyOfData> copy;
  // Seeded from the test parameter, so a failing seed can be run again with the same choices.
  std::mt19937 rng{unsigned(std::get<0>(GetParam()))};
  // Gives 0 to n - 1, so n must be at least 1; callers check for empty lists first.
  int Pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); }
  std::optional<std::string> Code() {
    // The codes differ by case alone or share a beginning, which puts case folding, partial keys
    // and ties to the test. One draw in seven gives a null.
    static const char* codes[] = {"ab", "AB", "abc", "b", "Ba", "x"};
    int i = Pick(7);
    return i == 6 ? std::nullopt : std::optional<std::string>(codes[i]);
  }
  std::optional<double> Val() {
    // These values are exact in binary, so the model can compare them with plain equality.
    static const double vals[] = {0.5, 1, 2, 2.5, 3, -1};
    int i = Pick(7);
    return i == 6 ? std::nullopt : std::optional<double>(vals[i]);
  }
  RefRow Read(Dataset& d) {
    RefRow r{d.FieldByName("id").AsInteger(), d.FieldByName("grp").AsInteger(), std::nullopt, std::nullopt};
    // A null reads as empty text or a number, so IsNull has to be asked to tell the two apart.
    if (!d.FieldByName("code").IsNull()) r.code = d.FieldByName("code").AsString();
    if (!d.FieldByName("val").IsNull()) r.val = d.FieldByName("val").AsFloat();
    return r;
  }
  // The dataset must already be in insert or edit state. The id is left out because the table
  // assigns it.
  void Write(Dataset& d, const RefRow& r) {
    d.FieldByName("grp").SetAsInteger(r.grp);
    d.FieldByName("code").SetValue(Opt(r.code));
    d.FieldByName("val").SetValue(Opt(r.val));
  }
};

}  // namespace

TEST_P(ViewProperty, RandomOperationsMatchTheModel) {
  Model m;
  {
    // The inner block destroys this dataset before Filled takes its copy.
    Table fill("pxwdata", "t");
    fill.Open();
    for (int i = 0; i < 40; ++i) {
      // Braces evaluate their items from left to right, so the random draws come in a fixed order.
      RefRow r{0, 1 + Pick(4), Code(), Val()};
      fill.Append();
      Write(fill, r);
      fill.Post();
      r.id = fill.FieldByName("id").AsInteger();
      m.rows.push_back(r);
    }
  }
  const std::string alias = Filled();
  Table t(alias, "t");
  // The peer gets no filter, range or index, so it can find rows that t does not show.
  Table peer(alias, "t");
  // With a record-filter callback a filtered view is held whole: both kinds of view are walked.
  if (std::get<0>(GetParam()) % 2 == 0) t.OnFilterRecord = [](Dataset&, bool& accept) { accept = true; };
  t.Open();
  peer.Open();
  m.Resync(0);
  m.pos = m.View().empty() ? -1 : 0;
  m.bof = true;
  m.eof = m.pos < 0;
  // Bookmarks are row ids and are kept after their rows are deleted or filtered out, so later
  // steps also try stale ones.
  std::vector<int64_t> marks;

  for (int step = 0; step < 600; ++step) {
    int op = Pick(22);
    std::string what = "step " + std::to_string(step) + " op " + std::to_string(op);
    SCOPED_TRACE(what);
    // The view before the operation; the cases work out their expected results from it, and the
    // checks after the switch build a new one.
    auto view = m.View();
    int n = int(view.size());
    switch (op) {
      case 0:
        t.First();
        m.bof = true, m.eof = n == 0, m.Goto(0);
        break;
      case 1:
        t.Last();
        m.eof = true, m.bof = n == 0, m.Goto(n - 1);
        break;
      case 2:
      case 3: {
        int d = op == 2 ? 1 : -1;
        if (Pick(3) == 0) d *= 1 + Pick(9);
        int moved = t.MoveBy(d);
        int expect = 0;
        // At eof a forward move gives 0, as does a backward one at bof. Otherwise the move stops
        // at the end: with 10 rows, position 7 and d = 5, the target 12 is past the end, so 2 is
        // expected and eof is set.
        if (!((d > 0 && m.eof) || (d < 0 && m.bof))) {
          int target = m.pos + d;
          if (target >= n)
            expect = n - 1 - m.pos, m.eof = true, m.bof = n == 0, m.Goto(n - 1);
          else if (target < 0)
            expect = -m.pos, m.bof = true, m.eof = n == 0, m.Goto(0);
          else
            expect = d, m.bof = m.eof = false, m.Goto(target);
        }
        EXPECT_EQ(moved, expect);
        break;
      }
      case 4: {
        // Runs up to three past the last row, where the model expects the number to be clamped.
        int r = 1 + Pick(n + 3);
        t.SetRecNo(r);
        if (n > 0) m.bof = m.eof = false, m.Goto(r - 1);
        break;
      }
      case 5: {
        // Locate on text, with and without its options.
        static const char* words[] = {"ab", "a", "B", "abc", "zz", ""};
        std::string w = words[Pick(6)];
        unsigned opts = unsigned(Pick(4));
        bool found = t.Locate("code", {w}, opts);
        int expect = -1;
        for (int i = 0; i < n && expect < 0; ++i) {
          const auto& c = view[size_t(i)].code;
          bool ok;
          // Without options the match is exact, and empty text finds a null code.
          if (!opts)
            ok = w.empty() ? !c : c && *c == w;
          else if (!c)
            ok = w.empty();
          else {
            // A partial key compares only the front of the code: "a" finds "abc", and with case
            // ignored "B" finds "Ba". Empty text then matches whatever row comes first.
            std::string h = (opts & loPartialKey) ? c->substr(0, std::min(c->size(), w.size())) : *c;
            ok = (opts & loCaseInsensitive) ? Fold(h) == Fold(w) : h == w;
          }
          if (ok) expect = i;
        }
        EXPECT_EQ(found, expect >= 0) << w << " " << opts;
        // A failed search leaves the position and both flags as they were.
        if (expect >= 0) m.bof = m.eof = false, m.pos = expect;
        break;
      }
      case 6: {
        // Locate on numbers: the leading key of the primary order, a real, or both with text.
        int64_t g = 1 + Pick(5);
        auto v = Val();
        int kind = Pick(3);
        bool found = kind == 0   ? t.Locate("grp", {g})
                     : kind == 1 ? t.Locate("val", {Opt(v)})
                                 : t.Locate("grp;code", {g, Variant("ab")});
        int expect = -1;
        for (int i = 0; i < n && expect < 0; ++i) {
          const auto& r = view[size_t(i)];
          // Two empty optionals compare equal, so searching for a null val finds the first row
          // whose val is null.
          bool ok = kind == 0   ? r.grp == g
                    : kind == 1 ? r.val == v
                                : r.grp == g && r.code == std::optional<std::string>("ab");
          if (ok) expect = i;
        }
        EXPECT_EQ(found, expect >= 0);
        if (expect >= 0) m.bof = m.eof = false, m.pos = expect;
        break;
      }
      case 7: {
        auto c = Code();
        if (!c) break;
        // Lookup reads from the first match in view order without moving the cursor. Null may mean
        // no match or a null val.
        Variant got = t.Lookup("code", {*c}, "val");
        Variant expect = Null;
        for (const auto& r : view)
          if (r.code == c) {
            expect = Opt(r.val);
            break;
          }
        EXPECT_EQ(got, expect) << *c;
        break;
      }
      case 8: {
        // FindKey and FindNearest on the current order's first field.
        RefRow probe{0, 1 + Pick(5), Code(), Val()};
        Variant key = m.order == Order::Primary  ? Variant(probe.grp)
                      : m.order == Order::ByCode ? Opt(probe.code)
                                                 : Opt(probe.val);
        int lb = 0;
        // Both ids are zeroed and the other fields borrowed from the row itself, so the current
        // order's key alone decides, and equal keys give 0.
        auto keyCmp = [&](const RefRow& r) {
          RefRow a = r, b = probe;
          a.id = b.id = 0;
          if (m.order == Order::Primary) return m.Cmp(a, RefRow{0, b.grp, a.code, a.val});
          if (m.order == Order::ByCode) return m.Cmp(a, RefRow{0, a.grp, b.code, a.val});
          return m.Cmp(a, RefRow{0, a.grp, a.code, b.val});
        };
        while (lb < n && keyCmp(view[size_t(lb)]) < 0) ++lb;
        // lb is the first row not before the key. With groups 1, 1, 2, 4 and key 3 it is 3:
        // FindKey fails, while FindNearest lands on the row of group 4. Past the last row, Goto
        // clamps to it.
        if (Pick(2)) {
          bool found = t.FindKey({key});
          bool expect = lb < n && keyCmp(view[size_t(lb)]) == 0;
          EXPECT_EQ(found, expect);
          if (expect) m.pos = lb;
        } else {
          t.FindNearest({key});
          m.Goto(lb);
        }
        break;
      }
      case 9:
        // A bookmark of 0 means there is no current row, so it is not kept.
        if (t.GetBookmark()) marks.push_back(t.GetBookmark());
        EXPECT_EQ(t.GetBookmark(), m.CurrentId());
        break;
      case 10: {
        if (marks.empty()) break;
        int64_t b = marks[size_t(Pick(int(marks.size())))];
        int p = m.IndexOf(b);
        // A bookmark is valid while its row is in the view, not merely in the table.
        EXPECT_EQ(t.BookmarkValid(b), p >= 0);
        if (p >= 0) {
          t.GotoBookmark(b);
          m.bof = m.eof = false, m.pos = p;
        } else {
          EXPECT_THROW(t.GotoBookmark(b), rtl::EDatabaseError);
        }
        break;
      }
      case 11:
      case 12: {
        RefRow r{0, 1 + Pick(4), Code(), Val()};
        if (op == 11)
          t.Append();
        else
          t.Insert();
        Write(t, r);
        t.Post();
        r.id = LastAutoIncValue(alias, "t");  // the current row is another when the new one left the view
        m.rows.push_back(r);
        m.AfterChange(r, false);
        break;
      }
      case 13: {
        if (n == 0) break;
        RefRow r = view[size_t(m.pos)];
        t.Edit();
        if (Pick(2)) r.grp = 1 + Pick(4);
        if (Pick(2)) r.code = Code();
        if (Pick(2)) r.val = Val();
        Write(t, r);
        t.Post();
        for (auto& x : m.rows)
          if (x.id == r.id) x = r;
        // The edit may move the row within the order or out of the view; AfterChange covers both.
        m.AfterChange(r, false);
        break;
      }
      case 14: {
        if (n == 0) break;
        int64_t id = view[size_t(m.pos)].id;
        t.Delete();
        std::erase_if(m.rows, [&](const RefRow& x) { return x.id == id; });
        m.AfterChange(RefRow{id, 0, {}, {}}, true);
        break;
      }
      case 15:
        t.Refresh();
        m.Resync(m.CurrentId());
        break;
      case 16: {
        // The range belongs to the primary order's key.
        if (m.ranged) break;
        // Taken before the order changes, because the same position would then mean another row.
        int64_t keep = m.CurrentId();
        m.order = Order(Pick(3));
        t.SetIndexName(m.order == Order::Primary ? "" : m.order == Order::ByCode ? "ByCode" : "ByVal");
        m.Resync(keep);
        break;
      }
      case 17: {
        if (m.order != Order::Primary) break;
        int64_t keep = m.CurrentId();
        if (Pick(2)) {
          // Gives lo from 1 to 3 and hi up to 5, while groups stop at 4, so a range may reach past
          // the last group.
          m.lo = 1 + Pick(3), m.hi = m.lo + Pick(3);
          m.ranged = true;
          t.SetRange({m.lo}, {m.hi});
          m.Resync(keep);
          // Setting a range goes to its first row, which replaces the place that Resync found.
          m.bof = true, m.eof = m.View().empty(), m.Goto(0);
        } else {
          bool was = m.ranged;
          t.CancelRange();
          m.ranged = false;
          // Cancelling when no range is set changes neither position nor flags.
          if (was) m.Resync(keep);
        }
        break;
      }
      case 18: {
        bool on = !m.filtered;
        // The text must agree with the test on grp in Model::InView, where the same condition is
        // written out.
        t.SetFilter("grp >= 2");
        t.SetFiltered(on);
        m.filtered = on;
        m.bof = true, m.eof = m.View().empty(), m.Goto(0);
        break;
      }
      case 19:
      case 20: {
        // Another dataset on the table changes a row; this one shows it when next used.
        int64_t keep = m.CurrentId();
        // An empty table has no row to change, so op 20 adds one as well.
        if (op == 19 || m.rows.empty()) {
          RefRow r{0, 1 + Pick(4), Code(), Val()};
          peer.Append();
          Write(peer, r);
          peer.Post();
          r.id = LastAutoIncValue(alias, "t");
          m.rows.push_back(r);
        } else {
          RefRow& r = m.rows[size_t(Pick(int(m.rows.size())))];
          ASSERT_TRUE(peer.Locate("id", {r.id}));
          if (Pick(3) == 0) {
            // r refers into m.rows, and erasing shifts the elements under it, so the id is copied
            // first.
            int64_t id = r.id;
            peer.Delete();
            std::erase_if(m.rows, [&](const RefRow& x) { return x.id == id; });
          } else {
            peer.Edit();
            r.grp = 1 + Pick(4);
            r.val = Val();
            Write(peer, r);
            peer.Post();
          }
        }
        // The current row is followed by id, since the peer's change may have shifted its position
        // or removed it.
        m.Resync(keep);
        break;
      }
      case 21: {
        // A row read for a grid, away from the current one.
        if (n == 0) break;
        int r = Pick(n);
        int64_t seen = 0;
        int seenNo = 0;
        // Inside the callback the fields and RecNo belong to the row being read. The checks after
        // the switch then show that the cursor has not moved.
        t.PeekRecord(r + 1, [&] {
          seen = t.FieldByName("id").AsInteger();
          seenNo = t.RecNo();
        });
        EXPECT_EQ(seen, view[size_t(r)].id);
        EXPECT_EQ(seenNo, r + 1);  // the row read, not the cursor's
        break;
      }
    }
    auto now = m.View();
    // Counted in about one step of three, so the checks below also run without a count just before
    // them.
    if (Pick(3) == 0) {
      ASSERT_EQ(t.RecordCount(), int(now.size()));
    }
    ASSERT_EQ(t.IsEmpty(), now.empty());
    ASSERT_EQ(t.RecNo(), m.pos + 1);
    ASSERT_EQ(t.Bof(), m.bof);
    ASSERT_EQ(t.Eof(), m.eof);
    if (m.pos >= 0) {
      // Compared field by field, nulls included, so a right position with stale contents also
      // fails.
      RefRow got = Read(t);
      const RefRow& want = now[size_t(m.pos)];
      ASSERT_EQ(got.id, want.id);
      ASSERT_EQ(got.grp, want.grp);
      ASSERT_EQ(got.code, want.code);
      ASSERT_EQ(got.val, want.val);
    }
  }
}

// Six seeds in two places make twelve tests, with names such as 1InFolder and 6OnServer.
INSTANTIATE_TEST_SUITE_P(Seeds, ViewProperty, testing::Combine(testing::Values(1, 2, 3, 4, 5, 6), testing::Bool()),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "OnServer" : "InFolder");
                         });
