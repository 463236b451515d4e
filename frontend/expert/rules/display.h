#pragma once
// What the expert rules need of the window that shows their screens: the displayed screen as rich
// text that is read and filled through its plain text (so its formatting survives), the report being
// built from the screens shown, the reports kept for printing, and a modal show that returns the
// button pressed. TPlainDisplay is a display without a window: its documents are plain text and its
// user a queue of presses, for tests and the screen checks.

#include <deque>
#include <functional>
#include <string>

namespace expert {

enum class TFormMode { Observe, Recommend };
// The buttons of the report form; Cancel is the window closed.
enum class TPress { Next, Prev, Skip, Yes, No, Cancel };
enum class TReportKind { Precision, Observations, Recommendations };

class TScreenDisplay {
public:
  virtual ~TScreenDisplay() = default;
  // The display's text replaced by, respectively followed by, a screen's stored (HTML) text.
  virtual void SetScreen(const std::string& html) = 0;
  virtual void AppendScreen(const std::string& html) = 0;
  // The display's plain text (UTF-8); positions below are byte offsets into it.
  virtual std::string PlainText() const = 0;
  // The plain characters [pos, pos + length) replaced by text in the format of the first of them.
  virtual void ReplacePlain(std::size_t pos, std::size_t length, const std::string& text) = 0;
  virtual void AddLineBreak() = 0;
  virtual void SetMode(TFormMode mode) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The code of the screen loaded last.
  virtual void SetScreenID(const std::string&) {}
  // Shown modally until the user presses a button.
  virtual TPress Show() = 0;
  // The report being built: emptied, or the display added at its end.
  virtual void ClearReport() = 0;
  virtual void AppendDisplayToReport() = 0;
  // The report built kept as the last report of a kind (replacing it), and the kept report's text.
  virtual void KeepReport(TReportKind kind) = 0;
  virtual std::string KeptReportPlain(TReportKind kind) const = 0;
};

// The plain text of a stored screen text: tags dropped, a paragraph or line break a line end,
// entities decoded.
std::string PlainOfHtml(const std::string& html);

// A display without a window. Each Show records the screen shown and takes the next press of the
// script (Next, or Yes in recommend mode, when the script is empty), or asks respond.
class TPlainDisplay : public TScreenDisplay {
public:
  void SetScreen(const std::string& html) override;
  void AppendScreen(const std::string& html) override;
  std::string PlainText() const override { return text_; }
  void ReplacePlain(std::size_t pos, std::size_t length, const std::string& text) override;
  void AddLineBreak() override { text_ += "\n"; }
  void SetMode(TFormMode mode) override { mode_ = mode; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  TPress Show() override;
  void ClearReport() override { report_.clear(); }
  void AppendDisplayToReport() override { report_ += text_; }
  void KeepReport(TReportKind kind) override { kept_[int(kind)] = report_; }
  std::string KeptReportPlain(TReportKind kind) const override { return kept_[int(kind)]; }

  std::deque<TPress> script;  // the user's presses, first first
  // When set, the user instead: the press for the mode and the text shown.
  std::function<TPress(TFormMode mode, const std::string& text)> respond;
  // One entry per Show: the mode and the text shown.
  struct TShown {
    TFormMode mode;
    std::string text;
  };
  std::deque<TShown> shown;
  const std::string& Caption() const { return caption_; }
  const std::string& Report() const { return report_; }

private:
  std::string text_, report_, caption_;
  std::string kept_[3];
  TFormMode mode_ = TFormMode::Observe;
};

}  // namespace expert
