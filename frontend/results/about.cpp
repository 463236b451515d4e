/*
 * Builds the about window in code and fills its labels from a version constant and from strings
 * read from the registry. The constructor creates the widgets once; each show event then runs
 * FormShow, which rewrites the texts and recolours the top panel, so values that another program
 * stored in between appear without a new window. Registry reads go through ReadPorvexRegString,
 * which answers with an empty string when the key cannot be opened. FormShow uses the label
 * pointers that the constructor sets.
 */
#include "frontend/results/about.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "database/reference.h"
#include "frontend/results/reportshow.h"
#include "platform/registry/registry.h"

namespace results {

// The key is opened again on each call, so no value is cached between two reads. The true argument
// allows the key to be created, which means that even a read can leave a new, empty key behind.
std::string ReadPorvexRegString(const std::string& valueName) {
  registry::TRegistry reg(registry::RootKey::CurrentUser);
  return reg.OpenKey("\\Porvex", true) ? reg.ReadString(valueName) : std::string();
}

namespace {

// The parent owns the label and deletes it. The object name given here may be provisional: the
// constructor passes an empty one for the group box labels and names them later.
QLabel* Value(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

// Qt::Window keeps this a separate top-level window even when it has a parent, which still owns
// it.
TfrmAbout::TfrmAbout(QWidget* parent) : QWidget(parent, Qt::Window), random_(std::random_device{}()) {
  setObjectName("frmAbout");
  setWindowTitle("About PORVEX");
  // Both ends of the range are included, so the darkest possible panel colour is 128, 128, 128.
  // The lambda captures this because each draw advances random_.
  LightChannel = [this] { return std::uniform_int_distribution<int>(128, 255)(random_); };
  auto* layout = new QVBoxLayout(this);
  TopPanel = new QWidget(this);
  TopPanel->setObjectName("TopPanel");
  // A plain child widget does not paint its palette's background by itself; without this the
  // colour set in FormShow would not be seen.
  TopPanel->setAutoFillBackground(true);
  auto* top = new QVBoxLayout(TopPanel);
  auto* product = new QLabel("Porvex", TopPanel);
  product->setStyleSheet("font-size: 20pt; font-weight: bold;");
  VersionLbl = Value(TopPanel, "VersionLbl");
  CopyrightLbl = Value(TopPanel, "CopyrightLbl");
  top->addWidget(product);
  top->addWidget(VersionLbl);
  top->addWidget(CopyrightLbl);
  layout->addWidget(TopPanel);
  // Each row carries the address of a label member, so the lambda can create the label and store
  // its pointer in the class in one step. The members have no value until their panel call has
  // run.
  auto panel = [&](const char* title, std::initializer_list<std::pair<const char*, QLabel**>> rows) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    for (auto [caption, label] : rows) {
      *label = Value(box, "");
      form->addRow(caption, *label);
    }
    layout->addWidget(box);
  };
  panel("Porvex User Interface",
        {{"Version no:", &UiVersionLbl}, {"Sow Model:", &UiSowModelLbl}, {"Paylean:", &UiPayleanLbl}});
  panel("Porvex Growth Model (when last run)", {{"Version no:", &ModelVersionLbl},
                                                {"Sow Model:", &ModelSowModelLbl},
                                                {"Model date:", &ModelDateLbl},
                                                {"Mineral Source:", &ModelMineralLbl},
                                                {"Paylean:", &ModelPayleanLbl},
                                                {"Model last run date:", &ModelLastRunLbl}});
  panel("Tarvix Enterprise Model (when last run)", {{"Version no:", &TarvixVersionLbl}});
  panel("Porvex Rationix (when last run)", {{"Version no:", &RationixVersionLbl}});
  panel("Porvex Setup (when last run)", {{"Version no:", &SetupVersionLbl}});
  // The list copies the pointers, so it has to come after the panel calls that set them.
  for (auto [label, name] : {std::pair{ModelVersionLbl, "ModelVersionLbl"},
                             {TarvixVersionLbl, "TarvixVersionLbl"},
                             {RationixVersionLbl, "RationixVersionLbl"},
                             {SetupVersionLbl, "SetupVersionLbl"},
                             {ModelSowModelLbl, "ModelSowModelLbl"},
                             {ModelDateLbl, "ModelDateLbl"},
                             {ModelMineralLbl, "ModelMineralLbl"},
                             {ModelPayleanLbl, "ModelPayleanLbl"},
                             {ModelLastRunLbl, "ModelLastRunLbl"},
                             {UiVersionLbl, "UiVersionLbl"},
                             {UiSowModelLbl, "UiSowModelLbl"},
                             {UiPayleanLbl, "UiPayleanLbl"}})
    label->setObjectName(name);
  btnclose = new QPushButton("Close", this);
  btnclose->setObjectName("btnclose");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnclose);
  layout->addLayout(buttons);
  connect(btnclose, &QPushButton::clicked, this, &QWidget::close);
  // FormCreate
  VersionLbl->setText(database::kPorvexVersion);
  CopyrightLbl->setText(QString::fromStdString(CopyrightNotice()));
}

// The labels are filled before the base handler runs, so the texts are in place before the window
// is painted.
void TfrmAbout::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

// A value missing from the registry leaves only the prefix in a version label and nothing in the
// others. A stored "3.1" is shown as "v 3.1".
void TfrmAbout::FormShow() {
  const auto reg = [](const char* name) { return QString::fromStdString(ReadPorvexRegString(name)); };
  VersionLbl->setText(database::kPorvexVersion);
  TarvixVersionLbl->setText("v " + reg("TarvixBuildVersion"));
  RationixVersionLbl->setText("v " + reg("RationixBuildVersion"));
  SetupVersionLbl->setText("v " + reg("SetupBuildVersion"));
  UiVersionLbl->setText(VersionLbl->text());
  // Works on a copy of the palette and changes only the window role, so the panel's other colours
  // stay as they are.
  QPalette p = TopPanel->palette();
  // The three calls run from left to right, so a replaced source that returns 130, 140 and 150
  // gives red 130, green 140 and blue 150.
  const int red = LightChannel(), green = LightChannel(), blue = LightChannel();
  p.setColor(QPalette::Window, QColor(red, green, blue));
  TopPanel->setPalette(p);
  UiSowModelLbl->setText("Yes");
  UiPayleanLbl->setText("Yes");
  ModelVersionLbl->setText("v " + reg("SidraBuildVersion"));
  ModelSowModelLbl->setText(reg("SowModel"));
  ModelDateLbl->setText(reg("SidraDate"));
  ModelMineralLbl->setText(reg("MineralSource"));
  ModelPayleanLbl->setText(reg("Paylean"));
  ModelLastRunLbl->setText(reg("SidraVersionUpdated"));
}

}  // namespace results
