#pragma once
// The main window over the demo collection with the results screens registered, and the read-back
// of what the reports write: a PDF's text, a CSV file, the cells of an XLSX file.

#include <QApplication>
#include <QPrinter>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "frontend/results/reportshow.h"
#include "frontend/results/screens.h"
#include "frontend/results/selectreport.h"
#include "platform/report/qt/output.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace resultstest {

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline std::string PdfText(const std::string& path) { return CommandOutput("pdftotext -layout '" + path + "' -"); }
inline int PdfPages(const std::string& path) {
  std::smatch m;
  const std::string info = CommandOutput("pdfinfo '" + path + "'");
  return std::regex_search(info, m, std::regex("Pages:\\s+([0-9]+)")) ? std::stoi(m[1]) : -1;
}
inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The cells of an XLSX file's first sheet as rows of texts (numbers as written, after "#").
inline std::vector<std::vector<std::string>> ReadXlsx(const std::string& path) {
  std::string shared = CommandOutput("unzip -p '" + path + "' xl/sharedStrings.xml");
  std::string sheet = CommandOutput("unzip -p '" + path + "' xl/worksheets/sheet1.xml");
  std::vector<std::string> strings;
  std::regex si("<si><t[^>]*>([^<]*)</t></si>");
  for (std::sregex_iterator i(shared.begin(), shared.end(), si), e; i != e; ++i) strings.push_back((*i)[1]);
  std::vector<std::vector<std::string>> rows;
  std::regex cell(R"re(<c r="([A-Z]+)([0-9]+)"([^>]*)>(?:<v>([^<]*)</v>)?</c>)re");
  for (std::sregex_iterator i(sheet.begin(), sheet.end(), cell), e; i != e; ++i) {
    size_t r = std::stoul((*i)[2]) - 1, c = size_t((*i)[1].str()[0] - 'A');
    if (rows.size() <= r) rows.resize(r + 1);
    if (rows[r].size() <= c) rows[r].resize(c + 1);
    bool isString = (*i)[3].str().find("t=\"s\"") != std::string::npos;
    rows[r][c] = isString ? strings.at(std::stoul((*i)[4])) : "#" + (*i)[4].str();
  }
  return rows;
}

// Prints to a PDF file instead of asking.
class PrintToPdf : public report::PrintDialogService {
public:
  explicit PrintToPdf(std::string path) : path_(std::move(path)) {}
  bool Setup(QPrinter& printer, QWidget*) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path_));
    return true;
  }

private:
  std::string path_;
};

class ResultsTest : public mainwintest::MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    results::RegisterResultsScreens(context);
    window->UpdateCommands();
  }
  std::string File(const std::string& name) const { return (home.path() / name).string(); }
  // The demo data set run through the main window's command; the new run's number.
  int64_t Run(int dsnum) {
    EXPECT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t(dsnum))}));
    const shell::TRunResult run = window->RunPig();
    EXPECT_EQ(run.outcome, shell::TRunOutcome::NewRun) << ::testing::PrintToString(script.MessageTexts());
    return run.run;
  }
  results::TSelectReportFM* SelectScreen() {
    return dynamic_cast<results::TSelectReportFM*>(window->ScreenWindow("TSelectReportFM"));
  }
};

}  // namespace resultstest
