#include "model/run/startup.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "platform/registry/registry.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/test_collection.h"

namespace sidra {
namespace {

using testing::TestCollection;

TEST(StartupMode, FromTheCommandLine) {
  const std::string notInteger2 =
      "error parameter 2 received from porvex specifying dataset not an integer ! Select manually";
  const std::string notInteger3 =
      "error parameter 3 received from porvex specifying dataset not an integer ! Select manually";
  struct Case {
    std::vector<std::string> params;
    bool autoMode;
    bool dataSetParams;
    std::vector<std::string> messages;  // shown by selectdataset when the parameters name a data set
    std::string posFile = "";           // the position file the parameters name
  };
  const Case cases[] = {
      {{}, true, false, {}},
      {{"PORVEX"}, true, false, {}},
      {{"porvex"}, true, false, {}},
      {{"debug"}, false, false, {}},
      {{"debug", "12"}, false, false, {}},
      {{"porvex", "/data/run 7.pos"}, true, false, {}, "/data/run 7.pos"},
      {{"debug", "12", "34"}, false, true, {}},
      {{"porvex", "12", "34"}, true, true, {}},
      {{"debug", "1.5", "34"}, false, true, {notInteger2}},
      {{"debug", "12", "x"}, false, true, {notInteger3}},
      {{"debug", "a", "b", "c"}, false, true, {notInteger2}},
  };
  for (const Case& c : cases) {
    std::string label = c.params.empty() ? "(none)" : c.params[0] + " x" + std::to_string(c.params.size());
    EXPECT_EQ(IsAutoMode(c.params), c.autoMode) << label;
    EXPECT_EQ(HasDataSetParams(c.params), c.dataSetParams) << label;
    EXPECT_EQ(PosFileParam(c.params), c.posFile) << label;
    if (!c.dataSetParams) continue;
    dialogs::ScriptedDialogs script;
    dialogs::DialogServiceScope scope(script);
    for (std::size_t i = 0; i < c.messages.size(); ++i) script.ExpectMessage();
    selectdataset(c.params);
    EXPECT_EQ(script.MessageTexts(), c.messages) << label;
  }
}

TEST(StartupMode, DataSetParamsNotice) {
  EXPECT_EQ(
      DataSetParamsNotice({"x", "3", "17"}),
      "About to select Dataset from Client # 3 and Dataset # 17    SELECT YOUR BREAKPOINTS NOW BEFORE CLICKING OK");
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  script.ExpectMessage();
  selectdataset({"x"});
  EXPECT_EQ(
      script.MessageTexts(),
      std::vector<std::string>{"error no valid parameters received from porvex specifying dataset! Select manually"});
}

TEST(StartupTexts, HeadingAndOptions) {
  EXPECT_EQ(HeadingText("Porvex Growth and Development Model Version "),
            "Porvex Growth and Development Model Version 4.2.99 (12 Aug 2008)");
  // Two blanks between the option phrases, none inside the brackets' ends.
  EXPECT_EQ(OptionsText(), "(Minerals from Database with PAYLEAN  with SOW MODEL )");
}

class StartupTables : public testsupport::HomeTest {
protected:
  void SetUp() override {
    collection.Create("feeddata", "client");
    collection.Create("feeddata", "param");
    collection.Create("pxwdata", "dataset");
    clients.Open();
    for (const char* code : {"ALPHA", "BETA", "GAMMA"}) {
      clients.Append();
      clients.FieldByName("ClientCode").SetAsString(code);
      clients.Post();
    }
    dataSets.Open();
    for (const char* name : {"GROW", "SOW", "THIRD"}) {
      dataSets.Append();
      dataSets.FieldByName("CltNum").SetAsInteger(1);
      dataSets.FieldByName("DATASET").SetAsString(name);
      dataSets.Post();
    }
    dataSets.SetIndexName("DSNumNdx");
    dataSets.Last();
    clients.Last();
  }

  void SetParam(const std::string& data) {
    db::Table param("feeddata", "param.db");
    param.Open();
    param.AppendRecord(
        {db::Variant(std::string("CLIENT")), db::Variant(data), db::Variant(std::string("last used client"))});
  }
  std::string ParamData() {
    db::Table param("feeddata", "param.db");
    param.Open();
    EXPECT_EQ(param.RecordCount(), 1);
    return param.FieldByName("ParameterData").AsString();
  }
  void WritePosFile(const std::string& text) { std::ofstream(collection.Folder("pxwdata") / "porvex.pos") << text; }

  TestCollection collection;
  db::Table clients{"feeddata", "client.db"};
  db::Table dataSets{"pxwdata", "dataset.db"};
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(StartupTables, CurrentClientFromParam) {
  SetParam("BETA");
  LoadCurrentClient(clients);
  EXPECT_EQ(clients.FieldByName("ClientCode").AsString(), "BETA");
  EXPECT_EQ(ParamData(), "BETA");
  EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(StartupTables, UnknownClientGivesTheFirstWrittenBack) {
  SetParam("NOSUCH");
  LoadCurrentClient(clients);
  EXPECT_EQ(clients.FieldByName("ClientCode").AsString(), "ALPHA");
  EXPECT_EQ(ParamData(), "ALPHA");
  EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(StartupTables, MissingParamRowIsAdded) {
  script.ExpectMessage();
  LoadCurrentClient(clients);
  EXPECT_EQ(clients.FieldByName("ClientCode").AsString(), "ALPHA");
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"added rec to param.db : using ALPHA as current client"});
  db::Table param("feeddata", "param.db");
  param.Open();
  ASSERT_EQ(param.RecordCount(), 1);
  EXPECT_EQ(param.FieldByName("ParameterCode").AsString(), "CLIENT");
  EXPECT_EQ(param.FieldByName("ParameterData").AsString(), "ALPHA");
  EXPECT_EQ(param.FieldByName("ParameterDefinition").AsString(), "last used client");
}

TEST_F(StartupTables, PositionFile) {
  SetParam("GAMMA");
  struct Case {
    const char* content;  // nullptr: no file
    const char* dataSet;
  };
  const Case cases[] = {{nullptr, "GROW"}, {"2", "SOW"}, {"3\r\nignored\r\n", "THIRD"}, {" 2 ", "SOW"}, {"99", "GROW"},
                        {"-1", "GROW"},    {"", "GROW"}};
  for (const Case& c : cases) {
    std::filesystem::remove(collection.Folder("pxwdata") / "porvex.pos");
    if (c.content != nullptr) WritePosFile(c.content);
    dataSets.Last();
    SelectDataSetFromPosFile(dataSets, clients);
    EXPECT_EQ(dataSets.FieldByName("DATASET").AsString(), c.dataSet) << (c.content ? c.content : "(no file)");
    EXPECT_EQ(clients.FieldByName("ClientCode").AsString(), "GAMMA");
  }
  EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(StartupTables, PositionFileNotANumberIsAnInputError) {
  WritePosFile("two\n");
  EXPECT_THROW(ReadPosFile(PosFilePath()), rtl::EInOutError);
  EXPECT_EQ(ReadPosFile((collection.Folder("pxwdata") / "none.pos").string()), -1);
}

// A run given a position file of its own reads that one, not the data folder's.
TEST_F(StartupTables, PositionFileOfItsOwn) {
  SetParam("GAMMA");
  WritePosFile("1\n");
  const std::string own = (collection.Folder("pxwdata") / "porvex-2.pos").string();
  std::ofstream(own) << "2\n";
  const TPosFileRead read = ReadPosFileNow(PosFileParam({"porvex", own}));
  EXPECT_EQ(read.path, own);
  EXPECT_EQ(read.dsnum, 2);
  SelectDataSetFromPosFile(dataSets, clients, read);
  EXPECT_EQ(dataSets.FieldByName("DATASET").AsString(), "SOW");
  EXPECT_EQ(ReadPosFileNow().dsnum, 1);
}

TEST_F(StartupTables, RegistryValuesOfEveryStart) {
  WriteStartupRegistry();
  auto value = [](const char* name) {
    return registry::ReadRegistryString(registry::RootKey::CurrentUser, "\\Porvex", name);
  };
  EXPECT_EQ(value("MineralSource"), "Minerals from Database");
  EXPECT_EQ(value("Paylean"), "Yes");
  EXPECT_EQ(value("SowModel"), "Yes");
  EXPECT_EQ(value("SidraBuildVersion"), "4.2.99");
  EXPECT_EQ(value("SidraDate"), "12 Aug 2008");
  EXPECT_EQ(value("SidraVersionUpdated"), rtl::DateToStr(rtl::Date()));
  WriteRegistryYesNo("Paylean", false);
  EXPECT_EQ(value("Paylean"), "No");
}

}  // namespace
}  // namespace sidra
