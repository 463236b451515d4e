#include "optimiser/qt/tvlp_forms.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt/qt_dialogs.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbrecordview.h"

namespace tvlp {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void AddColumns(ui::TDBGrid* grid, std::initializer_list<std::pair<const char*, const char*>> columns) {
  for (const auto& [field, title] : columns) grid->AddColumn(field, title);
}

}  // namespace

TCheckFMView::TCheckFMView(QWidget* parent) : QDialog(parent) {
  setObjectName("CheckFM");
  setWindowTitle("CheckFM");
  resize(817, 556);
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel("dataset=", this);
  Label1->setObjectName("Label1");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  auto* ok = new QPushButton("OK : Formulation will not proceed if there are errors", this);
  ok->setObjectName("OKBtn");
  layout->addWidget(Label1);
  layout->addWidget(Memo1, 1);
  layout->addWidget(ok);
}

void TCheckFMView::ShowLines(const std::vector<std::string>& lines, const std::string& dataset) {
  Label1->setText(Q("dataset=" + dataset));
  Memo1->clear();
  for (const std::string& l : lines) Memo1->appendPlainText(Q(l));
  show();
}

TMinExtraAdjustDlgFm::TMinExtraAdjustDlgFm(QWidget* parent) : QDialog(parent) {
  setObjectName("MinExtraAdjustDlgFm");
  setFixedSize(525, 218);
  labMessage = new QLabel(this);
  labMessage->setObjectName("labMessage");
  labMessage->setStyleSheet("color: red; font-weight: bold; font-size: 13px;");
  labMessage->setGeometry(8, 8, 509, 150);
  labMessage->setWordWrap(true);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("CloseBtn");
  close->setGeometry(225, 176, 75, 25);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TMinExtraAdjustDlgFm::Show(const std::string& caption, const std::string& text) {
  setWindowTitle(Q(caption));
  labMessage->setText(Q(text));
  exec();
}

TForm1::TForm1(TtvrDMFM& tvr, QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Tarvix report tables viewer");
  auto* layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setTabPosition(QTabWidget::West);
  layout->addWidget(PageControl1);
  const std::vector<std::string> hints{"Move to first record",
                                       "Move backward 10 records",
                                       "Move to prior record",
                                       "Move to next record",
                                       "Move forward 10 records",
                                       "Move to last record",
                                       "Insert new record",
                                       "Delete current record",
                                       "Edit current record",
                                       "Post changes of current record",
                                       "Cancel changes made to current record",
                                       "Refresh the contents of the dataset",
                                       "Bookmark current record",
                                       "Go back to saved bookmark"};
  const std::pair<const char*, db::DataSource*> pages[] = {{"tvruns.db", &tvr.tvrunsDS},
                                                           {"rgrower.db", &tvr.rGrowerDS},
                                                           {"rbuyers.db", &tvr.rBuyersDS},
                                                           {"rsalestobuyer.db", &tvr.rSalesToBuyerDS}};
  for (const auto& [title, source] : pages) {
    auto* page = new QWidget(PageControl1);
    auto* v = new QVBoxLayout(page);
    auto* nav = new ui::TDBNavigator(page);
    nav->SetHints(hints);
    nav->SetDataSource(source);
    auto* view = new ui::TDBRecordView(page);
    view->SetDataSource(source);
    v->addWidget(nav);
    v->addWidget(view, 1);
    PageControl1->addTab(page, title);
    navigators_.push_back(nav);
    views_.push_back(view);
  }
}

TCallLPFM::TCallLPFM(std::vector<std::string> params, QWidget* parent) : QWidget(parent) {
  setObjectName("CallLPFM");
  setWindowTitle("Tarvix Formulation");
  batchMode_ = FirstParameter(params) == "porvex";
  // The program's order: the main form, the shared data module, the check form, the run tables, the
  // viewer, the dialog, the ranges module and the expert tables.
  dm_ = std::make_unique<database::Tporvexdmfmbase>();
  check_ = std::make_unique<TCheckFMView>();
  tvr_ = std::make_unique<TtvrDMFM>();
  viewer_ = std::make_unique<TForm1>(*tvr_);
  dlg_ = std::make_unique<TMinExtraAdjustDlgFm>();
  if (!ranges::initdone) ranges::initunit();
  es_ = std::make_unique<Testvxdmfm>();
  run_ = std::make_unique<TTarvixRun>(*dm_, *tvr_, *es_, std::move(params), *this);

  auto* layout = new QVBoxLayout(this);
  BuildPanel();
  layout->addWidget(Panel1, 1);
  Progr = new QProgressBar(this);
  Progr->setObjectName("Progr");
  Progr->setRange(0, 100);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setEnabled(false);
  Button3 = new QPushButton("&Close", this);
  Button3->setObjectName("Button3");
  Button3->setVisible(false);
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  layout->addWidget(Progr);
  layout->addWidget(Memo1);
  layout->addWidget(Button3);
  resize(683, 517);
  if (batchMode_) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Panel1->setVisible(false);
    resize(Memo1->sizeHint().width() + 16, 220);
  }
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

TCallLPFM::~TCallLPFM() {
  run_.reset();
  es_.reset();
  ranges::doneunit();
}

void TCallLPFM::BuildPanel() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* v = new QVBoxLayout(Panel1);
  auto grid = [&](ui::TDBGrid*& g, const char* name, db::DataSource& source) {
    g = new ui::TDBGrid(Panel1);
    g->setObjectName(name);
    g->SetDataSource(&source);
    v->addWidget(g, 1);
  };
  grid(wwDBGrid2, "wwDBGrid2", dm_->ClientDS);
  AddColumns(wwDBGrid2, {{"ClientCode", "ClientCode"},
                         {"ClientSortCode", "ClientSortCode"},
                         {"ClientName", "ClientName"},
                         {"ClientDescription", "ClientDescription"},
                         {"ClientAddress", "ClientAddress"},
                         {"ClientTown", "ClientTown"},
                         {"ClientState", "ClientState"},
                         {"ClientCountry", "ClientCountry"},
                         {"ClientPostCode", "ClientPostCode"},
                         {"ClientPhoneNumber", "ClientPhoneNumber"},
                         {"ClientFaxNumber", "ClientFaxNumber"},
                         {"Locked", "Locked"},
                         {"CltNum", "CltNum"}});
  grid(wwDBGrid1, "wwDBGrid1", dm_->PiggeryDS);
  AddColumns(wwDBGrid1, {{"Code", "Code"}, {"Desc", "Description"}, {"PermLabCond", "PermLabCond"}});
  grid(wwDBGrid3, "wwDBGrid3", dm_->GrowerDS);
  AddColumns(wwDBGrid3, {{"TVNum", "TVNum"},
                         {"Code", "Code"},
                         {"GRNum", "GRNum"},
                         {"Desc", "Desc"},
                         {"Pigltfdcons", "Pigltfdcons"},
                         {"Pigltfdcst", "Pigltfdcst"},
                         {"Presalwt", "Presalwt"},
                         {"Saleconstrainttype", "Saleconstrainttype"},
                         {"Salconbuyer", "Salconbuyer"},
                         {"Dwsalcon", "Dwsalcon"},
                         {"Dwclim", "Dwclim"},
                         {"Nfsalcon", "Nfsalcon"},
                         {"Postweangroups", "Postweangroups"},
                         {"Cds", "Cds"},
                         {"Sex", "Sex"},
                         {"Lwclim", "Lwclim"},
                         {"Minswdw", "Minswdw"},
                         {"Salintdw", "Salintdw"},
                         {"GrowerPC", "GrowerPC"},
                         {"Buyer1", "Buyer1"},
                         {"Buyer2", "Buyer2"},
                         {"Buyer3", "Buyer3"},
                         {"Mcpps1", "Mcpps1"},
                         {"Mcpps2", "Mcpps2"},
                         {"Mcpps3", "Mcpps3"}});
  grid(wwDBGrid4, "wwDBGrid4", dm_->SalesDS);
  AddColumns(wwDBGrid4, {{"GrNum", "GrNum"},
                         {"GrPeriod", "Grower Period:"},
                         {"Aegp", "Aegp"},
                         {"SaleNum", "SaleNum"},
                         {"Lwsale", "Lwsale"},
                         {"Flspcon", "Flspcon"},
                         {"Flspedt", "Flspedt"},
                         {"Flspeds", "Flspeds"},
                         {"Cd100gp", "Cd100gp"},
                         {"Afcgrow", "Average Feed~Consumption~(kg /d)"},
                         {"Acfgrow", "Acfgrow"},
                         {"Actsdw", "Actsdw"},
                         {"EligibleSale", "EligibleSale"},
                         {"CarcPriceBuyer1", "CarcPriceBuyer1"},
                         {"CarcPriceBuyer2", "CarcPriceBuyer2"},
                         {"CarcPriceBuyer3", "CarcPriceBuyer3"},
                         {"DrWfrom", "DrWfrom"}});
  auto* buttons = new QHBoxLayout;
  Button1 = new QPushButton("Formulate", Panel1);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Reports Table Viewer (without formulating)", Panel1);
  Button2->setObjectName("Button2");
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  v->addLayout(buttons);
}

void TCallLPFM::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TCallLPFM::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  viewer_->close();
  check_->close();
  QCoreApplication::quit();
}

void TCallLPFM::FormShow() {
  if (batchMode_) BatchRun();
}

bool TCallLPFM::calllp() {
  const bool ok = run_->calllp();
  Memo1->clear();
  for (const std::string& l : run_->MemoLines()) Memo1->appendPlainText(Q(l));
  return ok;
}

void TCallLPFM::BatchRun() {
  const bool ok = calllp();
  setWindowTitle("Tarvix Formulation   2010.1 Jan-10");
  repaint();
  if (ok) {
    exitCode_ = 0;
    close();
    return;
  }
  exitCode_ = 1;
  // Kept as the program words it: each break a line feed followed by a carriage return.
  dialogs::MessageDlg(
      "A Tarvix formulation was attempted, however a feasible solution could not be found.\n\r"
      "Please read the following information (if any) that might indicate where the problem lay.\n\r"
      "Generally, increasing resources (such as Capital or floor area) or reducing consumption.\n\r"
      "(Such as herd size) will allow a solution to be found.",
      dialogs::mtWarning, dialogs::mbOK);
  // Unattended, nobody can press Close: the lines are logged and the program ends.
  if (dialogs::Unattended()) {
    close();
    return;
  }
  Button3->setVisible(true);
}

void TCallLPFM::Button1Click() {
  run_->ManualFormulate = true;
  calllp();
}

void TCallLPFM::Button2Click() { ShowReportViewer(); }

void TCallLPFM::Button3Click() { close(); }

void TCallLPFM::ShowCheckLines(const std::vector<std::string>& lines) {
  if (dialogs::Unattended()) {
    TRunView::ShowCheckLines(lines);
    return;
  }
  check_->ShowLines(lines, dm_->PiggeryTbl.Active() ? dm_->PiggeryTbl.FieldByName("Code").AsString() : "");
}

void TCallLPFM::LimitingResourceDialog(const std::string& caption, const std::string& text) {
  if (dialogs::Unattended())
    TRunView::LimitingResourceDialog(caption, text);
  else
    dlg_->Show(caption, text);
}

void TCallLPFM::ShowReportViewer() { viewer_->showMaximized(); }

}  // namespace tvlp
