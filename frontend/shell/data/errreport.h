#pragma once
// The error report of a data set checked before a run: a title with the client and data-set names
// and one line per problem in the order found, each either a plain text or the rich text stored in
// inputerrors.DB (alias pxwreportsetup) under a message key, with the check's values in its
// placeholders (each a run from an underscore up to the next blank). The list grows as lines come.
// The window layer shows a finished report through the view it installs.

#include <functional>
#include <string>
#include <vector>

namespace shell {

class TGenErrReport {
public:
  std::string ClientCode;
  std::string DataSetName;
  // The key of the next keyed line.
  std::string MessageKey;

  void AddErrorLine(const std::string& text);
  // The text stored under MessageKey (found without case; an empty line when missing).
  void PrintPureRt();
  // PrintPureRt, then each value fills the next placeholder; a value with no placeholder left shows
  // "No more underscores !".
  void PrintOpenArr(const std::vector<std::string>& values);

  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return int(lines_.size()); }
  // "Error report for:" with the client code, eight blanks and the data-set name.
  std::string Title() const;

private:
  std::vector<std::string> lines_;
};

// The text stored under a key of inputerrors.DB; empty when there is none.
std::string InputErrorText(const std::string& key);
// Fills the placeholders of text in order; the values left over are returned.
std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& values,
                             std::vector<std::string>* leftOver = nullptr);

// Shows a finished report; none installed: nothing is shown.
using TErrorReportView = std::function<void(const TGenErrReport& report)>;
TErrorReportView SetErrorReportView(TErrorReportView view);
void ShowErrorReport(const TGenErrReport& report);

}  // namespace shell
