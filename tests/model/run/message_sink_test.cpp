#include "model/run/message_sink.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/model/run/test_collection.h"

namespace sidra {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class MessageSinkTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    collection.Create("pxwdata", "errors");
    errors.Open();
    mv->simnum = 7;
    mv->LogToFile = true;
  }
  std::vector<std::string> Rows() {
    db::Table t("pxwdata", "errors.db");
    t.Open();
    std::vector<std::string> rows;
    for (t.First(); !t.Eof(); t.Next()) {
      EXPECT_EQ(t.FieldByName("SIMNUM").AsInteger(), 7);
      rows.push_back(t.FieldByName("ErrorText").AsString());
    }
    return rows;
  }
  void OpenLog() {
    mv->RunLogFile = std::make_shared<std::ofstream>(logPath);
    sink.FlushHeldLines();
  }

  testing::TestCollection collection;
  db::Table errors{"pxwdata", "errors.db"};
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  RunMessageSink sink{*mv, &errors};
  MessageSinkScope sinkScope{*mv, &sink};
  std::filesystem::path logPath = collection.Folder("pxwdata") / "run.log";
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(MessageSinkTest, FirstErrorAndFirstWarningOnly) {
  OpenLog();
  script.ExpectMessage(dialogs::mrIgnore);
  script.ExpectMessage(dialogs::mrIgnore);
  ModelError(*mv, "first error");
  ModelMessage(*mv, "first error");
  ModelError(*mv, "second error");
  ModelMessage(*mv, "second error");
  ModelWarning(*mv, "first warning");
  ModelWarning(*mv, "second warning");
  ASSERT_EQ(script.Messages().size(), 2u);
  EXPECT_EQ(script.Messages()[0].text, std::string(kModelErrorSentence) + "first error");
  EXPECT_EQ(script.Messages()[0].type, dialogs::mtError);
  EXPECT_EQ(script.Messages()[0].buttons, dialogs::mbAbort | dialogs::mbIgnore);
  EXPECT_EQ(script.Messages()[1].text, "first warning");
  EXPECT_EQ(script.Messages()[1].type, dialogs::mtWarning);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"first error", "second error"}));
  mv->RunLogFile->flush();
  EXPECT_EQ(ReadLines(logPath), (std::vector<std::string>{"ERROR - first error", "WARNING - first warning"}));
}

TEST_F(MessageSinkTest, SentenceNotRepeated) {
  script.ExpectMessage(dialogs::mrIgnore);
  const std::string text = std::string(kModelErrorSentence) + "(pigmod.metab)";
  ModelError(*mv, text);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{text});
}

TEST_F(MessageSinkTest, SilentRunShowsNothingButKeepsLinesAndRows) {
  mv->SilentRun = true;
  OpenLog();
  ModelError(*mv, "e");
  ModelWarning(*mv, "w");
  ModelInfo(*mv, "i");
  ModelMessage3(*mv, "a", "b", "c");
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(Rows(), std::vector<std::string>{"abc"});
  mv->RunLogFile->flush();
  EXPECT_EQ(ReadLines(logPath), (std::vector<std::string>{"ERROR - e", "WARNING - w", "INFO - i"}));
}

TEST_F(MessageSinkTest, AbortAnswerUnwinds) {
  script.ExpectMessage(dialogs::mrAbort);
  EXPECT_THROW(ModelError(*mv, "fatal"), rtl::EAbort);
  EXPECT_TRUE(mv->UserAborted);
  script.ExpectMessage(dialogs::mrAbort);
  mv->UserAborted = false;
  EXPECT_THROW(ModelWarning(*mv, "careful"), rtl::EAbort);
  EXPECT_FALSE(mv->UserAborted);
}

TEST_F(MessageSinkTest, LinesBeforeTheLogOpensAreHeld) {
  mv->SilentRun = true;
  ModelInfo(*mv, "reading");
  ModelWarning(*mv, "odd input");
  EXPECT_EQ(sink.HeldLines().size(), 2u);
  OpenLog();
  ModelInfo(*mv, "running");
  EXPECT_TRUE(sink.HeldLines().empty());
  mv->RunLogFile->flush();
  EXPECT_EQ(ReadLines(logPath), (std::vector<std::string>{"INFO - reading", "WARNING - odd input", "INFO - running"}));
}

TEST_F(MessageSinkTest, LogWriteFailureDoesNotEndTheRun) {
  mv->SilentRun = true;
  mv->RunLogFile = std::make_shared<std::ofstream>("/dev/full");
  ASSERT_TRUE(mv->RunLogFile->is_open());
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(ModelInfo(*mv, std::string(10000, 'x')));
}

TEST_F(MessageSinkTest, LongTextIsCutTo100) {
  ModelMessage(*mv, std::string(100, 'a') + std::string(50, 'b'));
  EXPECT_EQ(Rows(), std::vector<std::string>{std::string(100, 'a')});
}

TEST_F(MessageSinkTest, FailedRowIsRaisedAndNotLeftPending) {
  errors.Close();
  EXPECT_THROW(ModelMessage(*mv, "lost"), rtl::EDatabaseError);
  errors.Open();
  ModelMessage(*mv, "kept");
  EXPECT_EQ(Rows(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace sidra
