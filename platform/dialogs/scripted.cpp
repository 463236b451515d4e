#include "platform/dialogs/scripted.h"

#include "platform/dialogs/batch.h"

namespace dialogs {

namespace {
const char* ExpectName(int e) {
  static const char* const names[] = {"message box", "input box", "file or folder dialog", "printer set-up dialog"};
  return names[e];
}
}  // namespace

void ScriptedDialogs::ExpectMessage(ModalResult answer) { queue_.push_back({Expect::Message, answer, {}}); }

void ScriptedDialogs::ExpectInput(std::optional<std::string> text) {
  queue_.push_back({Expect::Input, mrNone, std::move(text)});
}

void ScriptedDialogs::ExpectFile(std::optional<std::string> path) {
  queue_.push_back({Expect::File, mrNone, std::move(path)});
}

void ScriptedDialogs::ExpectPrinterSetup(bool confirm) {
  queue_.push_back({Expect::PrinterSetup, confirm ? mrOk : mrCancel, {}});
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& s : shown_)
    if (s.kind == Kind::Message) texts.push_back(s.text);
  return texts;
}

void ScriptedDialogs::Fail(const std::string& why) {
  failures_.push_back(why);
  throw UnexpectedDialog(why);
}

ScriptedDialogs::Answer ScriptedDialogs::Take(Shown shown, Expect expect) {
  shown.beepBefore = beeped_;
  beeped_ = false;
  shown_.push_back(shown);
  std::string what = std::string(ExpectName(static_cast<int>(expect))) + " \"" + shown.text + "\"";
  if (queue_.empty()) Fail("unexpected " + what);
  Answer a = queue_.front();
  queue_.pop_front();
  if (a.expect != expect) Fail(what + " shown where a " + ExpectName(static_cast<int>(a.expect)) + " was expected");
  return a;
}

ModalResult ScriptedDialogs::MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) {
  Shown s;
  s.text = text;
  s.type = type;
  s.buttons = buttons;
  s.helpCtx = helpCtx;
  Answer a = Take(s, Expect::Message);
  if (!IsAnswerOf(a.result, buttons))
    Fail("answer " + AnswerText(a.result) + " is not a button of the message box \"" + text + "\"");
  shown_.back().answer = a.result;
  return a.result;
}

std::optional<std::string> ScriptedDialogs::TakeFile(Kind kind, const FileDialogOptions& options) {
  Shown s;
  s.kind = kind;
  s.text = options.title;
  s.file = options;
  Answer a = Take(s, Expect::File);
  shown_.back().reply = a.text;
  return a.text;
}

void ScriptedDialogs::MessageBeep() {
  ++beeps_;
  beeped_ = true;
}

bool ScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  Shown s;
  s.kind = Kind::Input;
  s.text = prompt;
  s.caption = caption;
  s.value = value;
  Answer a = Take(s, Expect::Input);
  shown_.back().reply = a.text;
  if (!a.text) return false;
  value = *a.text;
  return true;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogOptions& options) {
  return TakeFile(Kind::OpenFile, options);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogOptions& options) {
  return TakeFile(Kind::SaveFile, options);
}

std::optional<std::string> ScriptedDialogs::SelectFolder(const std::string& title, const std::string& initialFolder) {
  FileDialogOptions options;
  options.title = title;
  options.initialFolder = initialFolder;
  return TakeFile(Kind::SelectFolder, options);
}

bool ScriptedDialogs::PrinterSetup() {
  Shown s;
  s.kind = Kind::PrinterSetup;
  s.text = "Printer Setup";
  Answer a = Take(s, Expect::PrinterSetup);
  shown_.back().answer = a.result;
  return a.result == mrOk;
}

}  // namespace dialogs
