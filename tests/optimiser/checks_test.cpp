// The data checks on the demo piggery with one value changed at a time: which lines each change
// writes, and that any line, even a note, blocks the run with the counter unchanged.

#include <algorithm>

#include "optimiser/checkdat.h"
#include "tests/optimiser/tvlp_fixture.h"

namespace tvlptest {
namespace {

// Runs the whole optimiser on the demo data, so the tests see the checks as a user would: by their
// lines and by whether a run is stored.
class ChecksTest : public TvlpTest {
protected:
  void Expect(const std::vector<std::string>& lines, const char* line) {
    if (line == nullptr) {
      // The message operands are evaluated only when the assertion fails, that is when the list
      // has an element, so front() is valid here. In the other branch the list may be empty on
      // failure, hence the test there.
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      EXPECT_TRUE(HasLine(lines, line)) << (lines.empty() ? "" : lines.front());
    }
  }
  bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    // Compares whole lines, so an expected text must include its final colon or full stop.
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  // Runs the demo piggery; returns the check lines (empty when it formulated and wrote a run).
  std::vector<std::string> RunLines() {
    const long long before = RunCounter();
    auto run = MakeRun();
    const bool ok = run->calllp();
    // Ties the result to the counter: a successful run raises it by exactly one, a blocked run
    // leaves it alone. Every test that calls RunLines checks this as well.
    EXPECT_EQ(RunCounter(), before + (ok ? 1 : 0));
    return run->MemoLines();
  }
};

// One change: the piggery row (row 0) or grower group row g takes the value.
struct Change {
  int row;
  std::string field;
  db::Variant value;
};
struct Case {
  const char* name;
  std::vector<Change> changes;
  const char* line;  // a line the checks must write; nullptr: the run goes ahead
};

TEST_F(ChecksTest, EachChangeWritesItsLine) {
  // Kept in a named string because the cases store only its c_str() pointer; it has to live as
  // long as they do.
  const std::string badConstraint =
      "The sale constraint of grower group MALES names a sale weight category or buyer that does not exist or is not "
      "eligible:";
  // The first two cases bracket the tolerance on the shares: a sum of 100.000001 passes, 100.1
  // does not. The two on Buyer2 show that buyer names are compared without regard to letter case,
  // so "lean premium" is found and "NO SUCH CO" is not.
  const Case cases[] = {
      {"shares 60 + 40.000001 pass", {{1, "GrowerPC", 60.0}, {2, "GrowerPC", 40.000001}}, nullptr},
      {"shares 60 + 40.1 fail",
       {{1, "GrowerPC", 60.0}, {2, "GrowerPC", 40.1}},
       "Grower Group proportions must sum to 100 %:"},
      {"minimum herd 0", {{0, "Minherdsize", int64_t(0)}}, "At least 1 sow is needed for the Minimum herd size:"},
      {"boar housing life 0", {{0, "Hslifeb", 0.0}}, "Useful life of boar housing must exceed zero:"},
      {"a sow lactating all year",
       {{0, "Agepw", int64_t(160)}, {0, "Occpfp", int64_t(165)}},
       "Age of pigs at weaning times litters per sow per year must be less than a year:"},
      {"negative owner labour", {{0, "Oolabav", -10.0}}, "Available permanent labour must not be negative:"},
      {"negative stalls", {{0, "Maxsowstalls", int64_t(-1)}}, "Available dry sow stalls must not be negative:"},
      {"constraint on a blank buyer", {{2, "Salconbuyer", int64_t(3)}}, badConstraint.c_str()},
      {"constraint beyond the sale groups", {{2, "Dwsalcon", int64_t(9)}}, badConstraint.c_str()},
      {"constraint on a sale group not eligible", {{2, "Dwsalcon", int64_t(2)}}, badConstraint.c_str()},
      {"gilts selected at a missing sale group",
       {{0, "Lwgsel", int64_t(0)}},
       "No valid Grower Category has been nominated from which to select gilts:"},
      {"vet shares", {{0, "Vcg", 31.0}}, "Veterinary Costs Proportions must sum to 100 %:"},
      {"a negative piglet feed cost",
       {{2, "Pigltfdcst", -1000.0}},
       "grower.DB field Pigltfdcst of grower group MALES must not be negative (-1000):"},
      {"a pre-sale weight of -6",
       {{2, "Presalwt", int64_t(-6)}},
       "grower.DB field Presalwt of grower group MALES must not be negative (-6):"},
      {"a negative marketing cost",
       {{2, "Mcpps1", -0.5}},
       "grower.DB field Mcpps1 of grower group MALES must not be negative (-0.5):"},
      {"a negative housing cost", {{0, "Hscostb", -5.0}}, "piggery.DB field Hscostb must not be negative (-5):"},
      {"a buyer the buyer list does not hold",
       {{2, "Buyer2", std::string("NO SUCH CO")}},
       "grower.DB field Buyer2 of grower group MALES names the buyer NO SUCH CO, which is not in the buyer list:"},
      {"a buyer named in other letters", {{2, "Buyer2", std::string("lean premium")}}, nullptr},
      {"no stalls, no pens",
       {{0, "Maxsowstalls", int64_t(0)}, {0, "ExcessDrySowsInPens", std::string("No")}},
       "If there are no dry sow stalls available (constraints on fixed Resources"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Holds the values from before the case's changes. The cases share one set of tables, so these
    // must be put back or later cases would fail on an earlier fault.
    std::vector<Change> old;
    // Used both to change and to restore. Restoring must pass keep as false, since the loop then
    // runs over old itself and adding to it would invalidate the loop. Values go back in the order
    // they were saved, so a case must not change the same field of the same row twice.
    auto apply = [&](const std::vector<Change>& changes, bool keep) {
      for (const Change& ch : changes) {
        // Row 0 stands for the piggery, which is reached with group 1 selected; any other row
        // selects that grower group.
        SelectGroup(ch.row == 0 ? 1 : ch.row);
        db::Table& t = ch.row == 0 ? dm->PiggeryTbl : dm->GrowerTbl;
        // Has to come before the new value is set, or the change itself would be saved as the old
        // value.
        if (keep) old.push_back({ch.row, ch.field, t.FieldByName(ch.field).Value()});
        Set(t, {{ch.field, ch.value}});
      }
    };
    apply(c.changes, true);
    Expect(RunLines(), c.line);
    apply(old, false);
  }
}

TEST_F(ChecksTest, GrowCatLimBelowTwoIsRaisedWithoutALine) {
  // Both values below the minimum end as 2. The correction is silent and, unlike the present sale
  // weight's, does not stop the run.
  for (int64_t lim : {0, 1}) {
    SelectGroup(1);
    Set(dm->PiggeryTbl, {{"GrowCatLim", lim}});
    EXPECT_TRUE(RunLines().empty());
    SelectGroup(1);
    // Read from the table after the run, which shows that the raised limit is stored and not just
    // used for the calculation.
    EXPECT_EQ(dm->PiggeryTbl.FieldByName("GrowCatLim").AsInteger(), 2);
  }
}

TEST_F(ChecksTest, ASaleGroupsNegativeWeightAndPriceAreNamed) {
  SelectGroup(2);
  // First and Next lead to the second sales row of the group, the "sale group 2" of the messages.
  dm->SalesTbl.First();
  dm->SalesTbl.Next();
  // Two faults in one row must give two lines; the checks go on after the first.
  Set(dm->SalesTbl, {{"Lwsale", -6.0}, {"CarcPriceBuyer1", -1.5}});
  const auto lines = RunLines();
  EXPECT_TRUE(HasLine(lines, "sales.DB field Lwsale of grower group MALES, sale group 2, must not be negative (-6):"));
  EXPECT_TRUE(HasLine(
      lines, "sales.DB field CarcPriceBuyer1 of grower group MALES, sale group 2, must not be negative (-1.5):"));
}

TEST_F(ChecksTest, PresentSaleWeightBeyondTheSaleGroupsIsCorrectedAndStillBlocks) {
  SelectGroup(2);
  // Category 8 lies beyond the sale groups. The check stores 6 in its place, yet the lines it
  // writes still block this run, so the user sees the correction before anything is calculated.
  Set(dm->GrowerTbl, {{"Presalwt", int64_t(8)}});
  const auto lines = RunLines();
  EXPECT_TRUE(
      HasLine(lines, "For grower group MALES : Present sale weight does not refer to a valid weight category."));
  EXPECT_TRUE(HasLine(lines, "Reassigning sale wt category from 8 to 6"));
  SelectGroup(2);
  EXPECT_EQ(dm->GrowerTbl.FieldByName("Presalwt").AsInteger(), 6);
  SelectGroup(1);
  EXPECT_EQ(dm->GrowerTbl.FieldByName("Presalwt").AsInteger(), 6);  // the other group's row untouched
  EXPECT_TRUE(RunLines().empty());                                  // the next run passes
}

TEST_F(ChecksTest, ALineBlocksAndTheNoteOfNeededSowsFollows) {
  // A sale constraint that needs more sows than the minimum herd, and a second fault.
  SelectGroup(2);
  Set(dm->GrowerTbl, {{"Nfsalcon", int64_t(2000)}});
  SelectGroup(1);
  // Adds a fault unrelated to the sows. The note must come after its line, which is why the last
  // line is the one compared.
  Set(dm->PiggeryTbl, {{"Vcg", 31.0}});
  const auto lines = RunLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "NOTE: A Minimum of 170 sows are needed in order to satisfy Sales Constraints");
  EXPECT_TRUE(dialogs.Shown("With the data supplied, a TARVIX solution has not been attempted."));
}

TEST_F(ChecksTest, NumberLinesRoundOrCut) {
  bool ok = true;
  // The checker keeps a reference to ok and sets it to false when a line is added, so the variable
  // has to outlive it. The test reads it again at the end.
  tvlp::TCheckFM check(ok);
  // With one decimal the number is cut: 12.98 gives 12.9, and 0.04 gives plain 0. With none it is
  // rounded, halves going to the even number: 12.5 gives 12 and 13.5 gives 14.
  const struct {
    int decimals;
    double value;
    const char* line;
  } cases[] = {{1, 12.98, "At least 12.9 pens"},
               {0, 12.5, "At least 12 pens"},
               {0, 13.5, "At least 14 pens"},
               {1, 0.04, "At least 0 pens"}};
  // The number takes the place of the ~ in the text, and the lines are kept in the order they were
  // added, which the comparison by index relies on.
  for (const auto& c : cases) check.AddNumberLine("At least ~ pens", c.decimals, c.value);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(check.Lines()[i], cases[i].line);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace tvlptest
