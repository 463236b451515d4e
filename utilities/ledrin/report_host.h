#pragma once
// The report the explorer and the designer work on (the main form's ppReport1): layouts loaded from the
// report store, the run they are previewed on, and the preview windows. After every layout loaded
// OnTemplateLoadEnd runs; each preview window made is handed to OnPreviewFormCreate, or else shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/layout.h"
#include "platform/report/qt/preview.h"

namespace ledrin {

struct RunChoice {
  int simNum = 0;
  std::string text;  // "12  GROW1  Grower demonstration"
};

class TReportHost {
public:
  TReportHost();
  ~TReportHost();

  // The stored layout of the item, named as its row; ELayoutError for a faulty document.
  report::Layout LoadItem(int itemId);

  // The simulations of the collection, newest first; the current simulation's is the one chosen
  // at first (else the newest).
  static std::vector<RunChoice> Runs();
  int simNum = 0;

  // A preview of the layout on the chosen run; null, with the reason shown, when its data has names
  // the dictionary or the folder does not know or it cannot be run.
  report::PreviewWindow* Preview(const report::Layout& layout);
  const std::vector<std::unique_ptr<report::PreviewWindow>>& Previews() const { return previews_; }

  std::function<void()> OnTemplateLoadEnd;
  std::function<void(report::PreviewWindow&)> OnPreviewFormCreate;

private:
  std::vector<std::unique_ptr<report::PreviewWindow>> previews_;
};

}  // namespace ledrin
