/*
 * Checks how a layout document is written, read, refused and edited, and how dates and page
 * numbers turn into text. EveryKind builds the fullest layout for the round trip through
 * LayoutToJson and ParseLayout, while the refusal cases feed ParseLayout broken text and search
 * the message of the ELayoutError. The band test works on a layout in memory and expects that same
 * error type from AttachBand. The tests share no state, so each can be run or changed alone.
 */
#include <gtest/gtest.h>

#include "platform/report/document.h"
#include "platform/report/names.h"
#include "platform/report/value_text.h"
#include "tests/platform/report/report_fixture.h"

using namespace report;
using reporttest::DailyLayout;

namespace {

// One of every element kind, a join, a section and a group, so the document holds every key.
Layout EveryKind() {
  Layout l = DailyLayout();
  l.description = "Daily rows";
  l.page.orientation = Orientation::Landscape;
  l.data.joins.push_back({"g2buyer1", true, {{"rrnday", "=", "g2buyer1.rrnday"}}});
  l.data.fields.push_back("g2buyer1.prfpig_1");
  // FindBand gives null for an unknown name, so this needs the daily layout to have a band called
  // "detail". The reference points into the layout, so the elements are added before another band
  // is pushed, which could move the bands.
  Band& detail = *l.FindBand("detail");
  Element box;
  box.kind = ElementKind::Box;
  box.fill = 0xC0C0C0;
  box.radius = 2;
  Element line;
  line.kind = ElementKind::Line;
  line.height = 0;
  line.doubleLine = true;
  Element rich;
  rich.kind = ElementKind::RichText;
  rich.text = "<b>bold</b> &amp; plain";
  rich.stretch = true;
  rich.frame.top = rich.frame.bottom = true;
  Element image;
  image.kind = ElementKind::Image;
  // The length is given because the data holds a zero byte, where a plain C string would end; the
  // tenth byte, 0xff, is not valid UTF-8 either, so the bytes cannot stand in JSON as they are.
  image.data = std::string("\x89PNG\r\n\x1a\n\0\xff", 10);
  Element chart;
  chart.kind = ElementKind::Chart;
  // This text is JSON itself, so its quotes and braces must come through as plain text and not mix
  // with the layout's own structure.
  chart.data = "{\"series\": []}";
  Element date;
  date.kind = ElementKind::SystemValue;
  date.system = SystemKind::DateTime;
  date.format = "dd/mm/yyyy hh:nn";
  // The detail band already holds three elements, so these land at indexes 3 to 8 in this order.
  // The image becomes elements[6], which the round-trip test reads by index.
  for (const Element& e : {box, line, rich, image, chart, date}) detail.elements.push_back(e);
  // A group header must name its field, here pen, or ParseLayout refuses the document.
  l.bands.push_back(reporttest::MakeBand(BandKind::GroupHeader, "penHeader", 6, {}, "pen"));
  Section s;
  s.name = "buyers";
  s.newPage = true;
  s.data.table = "g2buyer1";
  s.data.where.push_back({"simnum", ">=", "", db::Variant(int64_t(3))});
  s.bands.push_back(reporttest::MakeBand(BandKind::Title, "buyersTitle", 8, {}));
  l.sections.push_back(s);
  return l;
}

}  // namespace

// Comparing the JSON of the reread layout with the first JSON shows up any key that ParseLayout
// drops or changes. A new key is covered only if EveryKind sets it to something other than its
// default.
TEST(LayoutDocument, ALayoutReadsBackAsItWasWritten) {
  Layout l = EveryKind();
  std::string json = LayoutToJson(l);
  Layout back = ParseLayout(json);
  EXPECT_EQ(LayoutToJson(back), json);
  EXPECT_EQ(back.FindBand("detail")->elements[6].data, l.FindBand("detail")->elements[6].data);  // bytes kept
  EXPECT_EQ(back.sections[0].data.where[0].value, db::Variant(int64_t(3)));
  // The paper is 180 mm wide when upright, so landscape swaps the sides and the width becomes 130.
  EXPECT_EQ(back.page.PageWidth(), 130);  // landscape custom paper
}

TEST(LayoutDocument, AFaultyDocumentIsRefusedWithItsReason) {
  // The object is left open after a comma, so each case adds its own key and the closing brace.
  const std::string head = R"({"format": "porvex-report-layout", "version": 1, )";
  struct Case {
    std::string json;
    // A fragment looked for in the message; the wording around it may change, but the fragment
    // must stay.
    const char* reason;
  };
  // Paths in the reasons count from zero, as in bands[0].elements[0].kind. Some cases sit right on
  // a limit: margins of 150 and 60 use up all 210 mm of A4, and the blank text is one byte over
  // kMaxLayoutBytes. Bands "a" and "A" clash because names are compared without regard to case.
  // The 100,000 nested arrays must end in an ordinary refusal, not in an exhausted stack.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"format\": ", "not valid JSON"},
      {"[1, 2]", "the document must be an object"},
      {R"({"format": "other", "version": 1})", "is not a report layout"},
      {R"({"format": "porvex-report-layout", "version": 9})", "newer version"},
      {R"({"format": "porvex-report-layout", "version": 1.5})", "whole number"},
      {head + R"("bands": [{"kind": "column"}]})", "bands[0].kind is \"column\""},
      {head + R"("bands": [{"kind": "detail", "elements": [{"kind": "barcode"}]}]})", "bands[0].elements[0].kind"},
      {head + R"("bands": [{"kind": "detail", "elements": [{"text": "x"}]}]})", "has no \"kind\""},
      {head + R"("bands": [{"kind": "detail", "height": "tall"}]})", "bands[0].height must be a number"},
      {head + R"("bands": [{"kind": "detail", "height": -5}]})", "height of a detail band"},
      {head + R"("bands": [{"kind": "detail", "colour": 1}]})", "bands[0].colour is not a known key"},
      {head + R"("bands": [{"kind": "groupHeader"}]})", "names no field to group on"},
      {head + R"("bands": [{"kind": "detail", "name": "a"}, {"kind": "title", "name": "A"}]})", "Two bands are named"},
      {head + R"("bands": [{"kind": "detail", "elements": [{"kind": "dataText"}]}]})", "names no field"},
      {head + R"("bands": [{"kind": "detail", "elements": [{"kind": "box", "fill": "grey"}]}]})", "must be a colour"},
      {head + R"("bands": [{"kind": "detail", "elements": [{"kind": "image", "data": "***"}]}]})", "not base64"},
      {head + R"("bands": [{"kind": "detail", "elements": [{"kind": "label", "font": {"size": 0}}]}]})", "font size"},
      {head + R"("sections": [{"name": "s", "bands": [{"kind": "pageFooter"}]}]})", "only the layout itself"},
      {head + R"("sections": [{"bands": []}]})", "section of the layout has no name"},
      {head + R"("data": {"table": "g1; delete from rbitem"}})", "is not a table name"},
      {head + R"("data": {"table": "g1", "where": [{"field": "simnum", "param": "SimNum"}]}})", "does not declare"},
      {head + R"("data": {"table": "g1", "where": [{"field": "simnum", "op": "like", "value": 1}]}})", "comparison"},
      {head + R"("data": {"table": "g1", "order": [{"field": "a b"}]}})", "is not a field name"},
      {head + R"("page": {"paper": "A4", "margins": {"left": 150, "right": 60}}})", "less than 10 mm"},
      {head + R"("page": {"paper": "Foolscap"}})", "paper \"Foolscap\""},
      {std::string(kMaxLayoutBytes + 1, ' '), "at most"},
      {head + "\"bands\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "bands[0] must be an object"},
  };
  for (const Case& c : cases) {
    try {
      // Only ELayoutError is caught, so a JSON library error that escaped ParseLayout would fail
      // the test. A wrong message is recorded and the loop goes on to the next case.
      ParseLayout(c.json);
      // The text is cut because two of the cases are very long.
      ADD_FAILURE() << "accepted: " << c.json.substr(0, 200);
    } catch (const ELayoutError& e) {
      EXPECT_NE(e.Message().find(c.reason), std::string::npos) << e.Message() << "\n  for: " << c.json.substr(0, 200);
    }
  }
}

TEST(LayoutDocument, AMinimalDocumentTakesTheDefaults) {
  Layout l = ParseLayout(R"({"format": "porvex-report-layout", "version": 1,
    "bands": [{"kind": "detail", "elements": [{"kind": "label", "text": "Hello"}]}]})");
  EXPECT_EQ(l.page.paper, "A4");
  EXPECT_EQ(l.page.PageHeight(), 297);
  // Stops here if the band is missing, since the next line indexes it.
  ASSERT_EQ(l.bands.size(), 1u);
  EXPECT_EQ(l.bands[0].elements[0].font.family, kDefaultFontFamily);
  EXPECT_TRUE(l.data.Empty());
}

TEST(LayoutDocument, BandsAreAttachedDetachedShownAndHiddenByName) {
  Layout l = DailyLayout();
  EXPECT_TRUE(l.SetVisible("footer", false));
  EXPECT_FALSE(l.FindBand("footer")->visible);
  EXPECT_FALSE(l.SetVisible("nothing", false));
  // The band is handed back by value, so it outlives its removal and can be attached again below.
  std::optional<Band> footer = l.DetachBand("footer");
  ASSERT_TRUE(footer);
  EXPECT_EQ(l.FindBand("footer"), nullptr);
  l.AttachBand(*footer);
  EXPECT_NE(l.FindBand("footer"), nullptr);
  // A second band of the same name, or a page band in a section, is refused and changes nothing.
  EXPECT_THROW(l.AttachBand(*footer), ELayoutError);
  // The second argument names the section to attach to, and a section the layout does not have is
  // refused.
  EXPECT_THROW(l.AttachBand(Band{}, "no such section"), ELayoutError);
  // Header, detail and footer: the footer came back once, and neither refused call left a band
  // behind.
  EXPECT_EQ(l.bands.size(), 3u);
}

TEST(ValueText, DatesAndPagesReadAsFormatted) {
  // A TDateTime counts days, with the time as a fraction of a day, so date and time are simply
  // added.
  rtl::TDateTime t = rtl::EncodeDate(2026, 3, 5) + rtl::EncodeTime(14, 7, 9, 0);
  struct Case {
    const char* format;
    const char* text;
  };
  // Months are "mm" and minutes "nn": 5 March at 14:07 gives 03 and 07. A single letter drops the
  // leading zero, am/pm turns hour 14 into 2, and quoted text is copied without being read as a
  // format.
  const Case cases[] = {{"dd/mm/yyyy hh:nn", "05/03/2026 14:07"},
                        {"d mmm yy", "5 Mar 26"},
                        {"dddd d mmmm yyyy", "Thursday 5 March 2026"},
                        {"h:nn:ss am/pm", "2:07:09 pm"},
                        {"'Run' yyyy", "Run 2026"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDateTimeText(c.format, t), c.text) << c.format;
  EXPECT_EQ(PageValueText(SystemKind::PageOfPages, 2, 3), "2 of 3");
  EXPECT_EQ(PageValueText(SystemKind::PageCount, 2, 3), "3");
}
