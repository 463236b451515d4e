// porvex-runsummary [SIMNUM]: a short summary of a model run (the last one when no number is given),
// read from the tables of the collection the aliases name. A run that did not reach its end (killed,
// stopped by a fault, or still running) is told as "incomplete run" and the exit code is 1.
#include <exception>
#include <iostream>
#include <string>

#include "model/outputs/run_summary.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"

int main(int argc, char** argv) {
  try {
    db::Table sims("pxwdata", "simulations");
    sims.SetIndexName("bysimnum");
    sims.Open();
    if (argc > 1) {
      int simnum = 0;
      if (!rtl::TryStrToInt(argv[1], simnum) || !sims.Locate("Simnum", {int64_t(simnum)})) {
        std::cerr << "porvex-runsummary: no run " << argv[1] << "\n";
        return 2;
      }
    } else {
      sims.Last();
      if (sims.Eof() && sims.Bof()) {
        std::cerr << "porvex-runsummary: no run yet\n";
        return 2;
      }
    }
    const int simnum = int(sims.FieldByName("Simnum").AsInteger());
    std::cout << "Run " << simnum << ": data set " << sims.FieldByName("DataSet").AsString() << " - "
              << sims.FieldByName("Description").AsString() << "\n";
    if (!sidra::RunCompleted(sims)) {
      std::cout << "  incomplete run\n";
      return 1;
    }
    if (sims.FieldByName("Reprod").AsString() == "Y") {
      if (auto s = sidra::SummariseSowRun(simnum)) {
        std::cout << sidra::FormatSowSummary(*s);
        return 0;
      }
    } else if (auto s = sidra::SummariseGrowerRun(simnum)) {
      std::cout << sidra::FormatGrowerSummary(*s);
      return 0;
    }
    std::cout << "  the run wrote no rows\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "porvex-runsummary: " << e.what() << "\n";
    return 2;
  }
}
