#include "standins/rationix/rationix.h"

#include <iostream>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "database/feeds/dietspec.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/stockrec.h"
#include "database/position.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/specedit_form.h"
#include "platform/dialogs/batch.h"
#include "platform/dialogs/qt/qt_dialogs.h"
#include "platform/rtl/numtext.h"

namespace rationix {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

struct SpecRow {
  std::string code, name;
  double version = 0, link = 0;
};

std::vector<SpecRow> SpecsOf(const std::string& client) {
  std::vector<SpecRow> rows;
  auto dietspec = feeds::CreateFeedTable("dietspec");
  dietspec->SetRange({client}, {client});
  for (dietspec->First(); !dietspec->Eof(); dietspec->Next())
    rows.push_back(
        {dietspec->FieldByName("DietSpecCode").AsString(), dietspec->FieldByName("DietSpecName").AsString()});
  auto dsver = feeds::CreateFeedTable("dsver", "ClientDietSpecIndex");
  for (SpecRow& r : rows) {
    dsver->SetRange({client, r.code}, {client, r.code});
    for (dsver->First(); !dsver->Eof(); dsver->Next())
      if (dsver->FieldByName("Version").AsFloat() > r.version) {
        r.version = dsver->FieldByName("Version").AsFloat();
        r.link = dsver->FieldByName("DietSpecLink").AsFloat();
      }
  }
  return rows;
}

std::vector<std::pair<std::string, double>> DietsOf(const std::string& client) {
  std::vector<std::pair<std::string, double>> rows;
  auto diet = feeds::CreateFeedTable("diet");
  diet->SetRange({client}, {client});
  for (diet->First(); !diet->Eof(); diet->Next()) rows.push_back({diet->FieldByName("DietCode").AsString(), 0});
  auto dietver = feeds::CreateFeedTable("dietver", "ClientDietCodeIndex");
  for (auto& [code, version] : rows) {
    dietver->SetRange({client, code}, {client, code});
    for (dietver->First(); !dietver->Eof(); dietver->Next())
      version = std::max(version, dietver->FieldByName("Version").AsFloat());
  }
  return rows;
}

std::string SavedCurrentClient() {
  std::string client;
  feeds::FindParam("CLIENT", client);
  return client;
}

}  // namespace

TRationixMain::TRationixMain(QWidget* parent) : QDialog(parent) {
  setObjectName("RationixMain");
  setWindowTitle("Rationix");
  ClientCombo = new QComboBox(this);
  ClientCombo->setObjectName("ClientCombo");
  SpecList = new QTableWidget(0, 3, this);
  SpecList->setObjectName("SpecList");
  SpecList->setHorizontalHeaderLabels({"Diet Specification", "Name", "Latest Version"});
  DietList = new QTableWidget(0, 2, this);
  DietList->setObjectName("DietList");
  DietList->setHorizontalHeaderLabels({"Saved Diet", "Latest Version"});
  for (QTableWidget* t : {SpecList, DietList}) {
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
  }
  OpenBtn = new QPushButton("&Open", this);
  OpenBtn->setObjectName("OpenBtn");
  NewBtn = new QPushButton("&New", this);
  NewBtn->setObjectName("NewBtn");
  ExitBtn = new QPushButton("E&xit", this);
  ExitBtn->setObjectName("ExitBtn");
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Client:", this));
  top->addWidget(ClientCombo, 1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(SpecList, 3);
  lists->addWidget(DietList, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {OpenBtn, NewBtn, ExitBtn}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(lists);
  layout->addLayout(buttons);

  auto client = feeds::CreateFeedTable("client");
  for (client->First(); !client->Eof(); client->Next())
    ClientCombo->addItem(Q(client->FieldByName("ClientCode").AsString()));
  connect(ClientCombo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!filling_) ChooseClient(text.toStdString());
  });
  connect(OpenBtn, &QPushButton::clicked, this, [this] { OpenSpecification(); });
  connect(SpecList, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OpenSpecification(); });
  connect(NewBtn, &QPushButton::clicked, this, [this] { NewSpecification(); });
  connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
  std::string current = SavedCurrentClient();
  if (ClientCombo->findText(Q(current)) < 0 && ClientCombo->count() > 0)
    current = ClientCombo->itemText(0).toStdString();
  ChooseClient(current);
  resize(640, 400);
}

void TRationixMain::ChooseClient(const std::string& clientCode) {
  client_ = clientCode;
  filling_ = true;
  ClientCombo->setCurrentIndex(ClientCombo->findText(Q(clientCode)));
  filling_ = false;
  feeds::CreateMemoryLists(Lists);
  Lists.ClientIngredients = feeds::LoadClientIngredientList(client_, "StockCost");
  Refill();
}

void TRationixMain::Refill() {
  const auto specs = SpecsOf(client_);
  SpecList->setRowCount(int(specs.size()));
  for (size_t r = 0; r < specs.size(); ++r) {
    SpecList->setItem(int(r), 0, new QTableWidgetItem(Q(specs[r].code)));
    SpecList->setItem(int(r), 1, new QTableWidgetItem(Q(specs[r].name)));
    SpecList->setItem(int(r), 2, new QTableWidgetItem(Q(rtl::FloatToStr(specs[r].version))));
  }
  if (!specs.empty() && SpecList->currentRow() < 0) SpecList->selectRow(0);
  const auto diets = DietsOf(client_);
  DietList->setRowCount(int(diets.size()));
  for (size_t r = 0; r < diets.size(); ++r) {
    DietList->setItem(int(r), 0, new QTableWidgetItem(Q(diets[r].first)));
    DietList->setItem(int(r), 1, new QTableWidgetItem(Q(rtl::FloatToStr(diets[r].second))));
  }
}

void TRationixMain::OpenSpecification() {
  const int row = SpecList->currentRow();
  if (row < 0 || !SpecList->item(row, 0)) return;
  const std::string code = SpecList->item(row, 0)->text().toStdString();
  const double link = feeds::LatestSpecLink(code, client_);
  if (link <= 0) return;
  feeds::TEditDietSpec editor(this);
  editor.InitUnit(client_, false, Lists, link);
  feeds::ShowModal(editor);
  Refill();
}

void TRationixMain::NewSpecification() {
  feeds::TEditDietSpec editor(this);
  editor.InitUnit(client_, false, Lists, -1);
  feeds::ShowModal(editor);
  Refill();
}

void TRationixMain::done(int result) {
  database::SaveCurrentClient(client_);
  QDialog::done(result);
}

int RunStandIn(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  app.setApplicationName("rn");
  const QString name = QGuiApplication::platformName();
  const bool unattended = name == "offscreen" || name == "minimal";
  std::unique_ptr<dialogs::DialogService> service;
  if (unattended)
    service = std::make_unique<dialogs::BatchDialogs>();
  else
    service = std::make_unique<dialogs::QtDialogs>();
  dialogs::DialogServiceScope scope(*service);
  try {
    TRationixMain window;
    if (unattended) {
      std::cout << "Rationix stand-in: client " << window.ClientCode() << ", " << window.SpecList->rowCount()
                << " diet specifications, " << window.DietList->rowCount() << " saved diets" << std::endl;
      window.accept();
      return 0;
    }
    window.exec();
  } catch (const std::exception& e) {
    std::cerr << "rn: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace rationix
