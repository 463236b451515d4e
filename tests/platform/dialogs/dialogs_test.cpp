#include "platform/dialogs/dialogs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/batch.h"
#include "platform/dialogs/scripted.h"

using namespace dialogs;

namespace {

// A typical caller: beeps, asks, and acts only on Yes.
bool DeleteIfConfirmed() {
  MessageBeep();
  return MessageDlg("Are you sure ?", mtConfirmation, mbYes | mbNo, 0) == mrYes;
}

TEST(ScriptedDialogs, AnswersAYesNoQuestionBothWays) {
  for (ModalResult answer : {mrYes, mrNo}) {
    ScriptedDialogs d;
    DialogServiceScope scope(d);
    d.ExpectMessage(answer);
    EXPECT_EQ(DeleteIfConfirmed(), answer == mrYes);
    ASSERT_EQ(d.Messages().size(), 1u);
    const auto& m = d.Messages()[0];
    EXPECT_EQ(m.text, "Are you sure ?");
    EXPECT_EQ(m.type, mtConfirmation);
    EXPECT_EQ(m.buttons, mbYes | mbNo);
    EXPECT_TRUE(m.beepBefore);
    EXPECT_EQ(m.answer, answer);
    EXPECT_TRUE(d.Failures().empty());
    EXPECT_EQ(d.Pending(), 0u);
  }
}

TEST(ScriptedDialogs, AnUnexpectedDialogFailsAndIsRecorded) {
  struct Case {
    const char* name;
    void (*queue)(ScriptedDialogs&);
    void (*show)();
  };
  const Case cases[] = {
      {"nothing queued", [](ScriptedDialogs&) {}, [] { ShowMessage("init already done"); }},
      {"answer not a button", [](ScriptedDialogs& d) { d.ExpectMessage(mrYes); },
       [] { MessageDlg("Nothing to do !", mtError, mbOK, 0); }},
      {"input where a message was queued", [](ScriptedDialogs& d) { d.ExpectMessage(mrOk); },
       [] { InputBox("Copy Client", "Enter Client Code to copy to?", ""); }},
      {"folder where an input was queued", [](ScriptedDialogs& d) { d.ExpectInput("X"); },
       [] { SelectFolder("Select directory of destination"); }},
  };
  for (const auto& c : cases) {
    ScriptedDialogs d;
    DialogServiceScope scope(d);
    c.queue(d);
    EXPECT_THROW(c.show(), UnexpectedDialog) << c.name;
    EXPECT_EQ(d.Failures().size(), 1u) << c.name;
    EXPECT_EQ(d.Messages().size(), 1u) << c.name;
  }
}

TEST(ScriptedDialogs, InputBoxesTakeTheQueuedTextOrCancel) {
  ScriptedDialogs d;
  DialogServiceScope scope(d);
  d.ExpectInput("NEWCODE");
  d.ExpectInput(std::nullopt);
  d.ExpectInput(std::nullopt);
  EXPECT_EQ(InputBox("Copy Graph", "Entry new graph description", "old"), "NEWCODE");
  EXPECT_EQ(InputBox("Copy Graph", "Entry new graph description", "old"), "old");
  std::string value = "offered";
  EXPECT_FALSE(InputQuery("Diet Code", "Enter the diet code", value));
  EXPECT_EQ(value, "offered");
  ASSERT_EQ(d.Messages().size(), 3u);
  EXPECT_EQ(d.Messages()[0].kind, ScriptedDialogs::Kind::Input);
  EXPECT_EQ(d.Messages()[0].caption, "Copy Graph");
  EXPECT_EQ(d.Messages()[0].value, "old");
  EXPECT_EQ(d.Messages()[2].value, "offered");
  EXPECT_TRUE(d.MessageTexts().empty());
}

TEST(ScriptedDialogs, FileDialogsRecordTheirOptionsAndTakeThePath) {
  ScriptedDialogs d;
  DialogServiceScope scope(d);
  d.ExpectFile("/data/client.csv");
  d.ExpectFile(std::nullopt);
  FileDialogOptions o{"", "CSV files|*.csv", "/data", "client.csv", "csv"};
  EXPECT_EQ(SaveFile(o), "/data/client.csv");
  EXPECT_EQ(OpenFile(o), std::nullopt);
  ASSERT_EQ(d.Messages().size(), 2u);
  EXPECT_EQ(d.Messages()[0].kind, ScriptedDialogs::Kind::SaveFile);
  EXPECT_EQ(d.Messages()[0].file.filter, "CSV files|*.csv");
  EXPECT_EQ(d.Messages()[1].kind, ScriptedDialogs::Kind::OpenFile);
  EXPECT_FALSE(d.Messages()[1].reply);
}

TEST(ScriptedDialogs, TheHourglassScopeNestsAndEnds) {
  ScriptedDialogs d;
  DialogServiceScope scope(d);
  {
    HourglassCursor outer;
    {
      HourglassCursor inner;
      EXPECT_EQ(d.HourglassDepth(), 2);
    }
    EXPECT_EQ(d.HourglassDepth(), 1);
  }
  EXPECT_EQ(d.HourglassDepth(), 0);
}

TEST(DialogServiceScope, PutsThePreviousServiceBack) {
  ScriptedDialogs outer, inner;
  DialogServiceScope a(outer);
  {
    DialogServiceScope b(inner);
    EXPECT_EQ(&CurrentDialogService(), &inner);
  }
  EXPECT_EQ(&CurrentDialogService(), &outer);
}

TEST(BatchDialogs, TakesIgnoreWhereOfferedAbortOnErrorsElseTheFirstButtonAndLogs) {
  struct Case {
    MsgDlgButtons buttons;
    ModalResult answer;
  };
  const Case cases[] = {
      {mbOK, mrOk},
      {mbYes | mbNo, mrYes},
      {mbYesNoCancel, mrYes},
      {mbCancel, mrCancel},
      {mbOKCancel, mrOk},
      {mbAbort | mbIgnore, mrIgnore},
      {mbAbort, mrAbort},
      {mbNo | mbAll, mrNo},
      {mbAbort | mbRetry | mbIgnore, mrIgnore},
      {0, mrOk},
  };
  std::vector<std::string> lines;
  BatchDialogs b([&](const std::string& line) { lines.push_back(line); });
  DialogServiceScope scope(b);
  for (const auto& c : cases) EXPECT_EQ(MessageDlg("text", mtWarning, c.buttons), c.answer) << c.buttons;
  ShowMessage("Exporting complete !");
  EXPECT_EQ(lines.back(), "Message: Exporting complete ! [OK]");
  MessageDlg("Nothing to do !", mtError, mbCancel);
  EXPECT_EQ(lines.back(), "Error: Nothing to do ! [Cancel]");
  // No one is there to judge going on after an error: it ends the job where the box lets it.
  EXPECT_EQ(MessageDlg("Division by zero", mtError, mbAbort | mbIgnore), mrAbort);
  EXPECT_EQ(lines.back(), "Error: Division by zero [Abort]");
}

TEST(BatchDialogs, KeepsTheOfferedTextAndCancelsFileDialogs) {
  std::vector<std::string> lines;
  BatchDialogs b([&](const std::string& line) { lines.push_back(line); });
  DialogServiceScope scope(b);
  EXPECT_EQ(InputBox("Copy Client", "Enter Client Code to copy to?", "C1"), "C1");
  std::string value = "5.0";
  EXPECT_TRUE(InputQuery("Batch Weight", "Enter the amount in a batch (kg).", value));
  EXPECT_EQ(value, "5.0");
  EXPECT_EQ(OpenFile({"Open", "TRF files|*.trf", "", "", "trf"}), std::nullopt);
  EXPECT_EQ(SelectFolder("Select directory of destination"), std::nullopt);
  EXPECT_EQ(lines.size(), 4u);
}

TEST(DialogService, TheDefaultServiceRunsUnattended) {
  SetDialogService(nullptr);
  EXPECT_NE(dynamic_cast<BatchDialogs*>(&CurrentDialogService()), nullptr);
  EXPECT_EQ(MessageDlg("default service", mtConfirmation, mbYes | mbNo), mrYes);
}

}  // namespace
