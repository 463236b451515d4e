#pragma once
// Dialogs for whole-run tests: every box is recorded; a box whose text holds a text the test named
// gets the answer the test chose, and every other box its default, as in an unattended run.

#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs/batch.h"

namespace sidra::testing {

class AnsweringDialogs : public dialogs::BatchDialogs {
public:
  AnsweringDialogs() : BatchDialogs([](const std::string&) {}) {}

  void Answer(std::string textPart, dialogs::ModalResult answer) { rules_.emplace_back(std::move(textPart), answer); }

  dialogs::ModalResult MessageDlg(const std::string& text, dialogs::MsgDlgType type, dialogs::MsgDlgButtons buttons,
                                  int helpCtx) override {
    texts.push_back(text);
    for (const auto& [part, answer] : rules_)
      if (text.find(part) != std::string::npos) return answer;
    return BatchDialogs::MessageDlg(text, type, buttons, helpCtx);
  }

  bool Shown(const std::string& textPart) const {
    for (const std::string& t : texts)
      if (t.find(textPart) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> texts;

private:
  std::vector<std::pair<std::string, dialogs::ModalResult>> rules_;
};

}  // namespace sidra::testing
