#include "setup/datafolderform.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace setup {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Contains(const std::string& text, const std::string& sub) {
  return rtl::UpperCase(text).find(rtl::UpperCase(sub)) != std::string::npos;
}

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

}  // namespace

TFolderCombo::TFolderCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMinimumContentsLength(48);
  connect(this, &QComboBox::activated, this, [this](int) {
    Edited = true;
    if (OnChange) OnChange();
  });
  connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
    if (!signalsBlocked()) Edited = true;
  });
}

void TFolderCombo::SetEntries(const std::vector<std::string>& folders) {
  const QString text = currentText();
  const QSignalBlocker block(this);
  clear();
  for (const auto& f : folders) addItem(Q(f));
  setEditText(text);
  Edited = false;
}

void TFolderCombo::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && OnExit) OnExit();
}

TSetupfm::TSetupfm(TSetupContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
  setObjectName("Setupfm");
  setWindowTitle("Setup - Data Directory and Options");
  db::DataSource* opts = &ctx_.ModVarDM->pxSetupDS;
  auto check = [&](const char* name, const char* caption, const char* field) {
    auto* c = Named(new ui::TDBCheckBox(this), name);
    c->setText(caption);
    c->SetDataSource(opts);
    c->SetDataField(field);
    return c;
  };

  auto* folders = new QGroupBox("Data folders", this);
  auto* fl = new QGridLayout(folders);
  TopLevelDataFolderCmb = Named(new TFolderCombo(folders), "TopLevelDataFolderCmb");
  AliasCmb = Named(new TFolderCombo(folders), "AliasCmb");
  UserDirEd = Named(new QPushButton("...", folders), "UserDirEd");
  SetupCmb = Named(new TFolderCombo(folders), "SetupCmb");
  SetupEd = Named(new QPushButton("...", folders), "SetupEd");
  SharedEd = Named(new QLineEdit(folders), "SharedEd");
  SharedEd->setReadOnly(true);
  SharedEdBtn = Named(new QPushButton("...", folders), "SharedEdBtn");
  ReportSetupEd = Named(new QLineEdit(folders), "ReportSetupEd");
  ReportSetupEd->setReadOnly(true);
  ReportSetupEdBtn = Named(new QPushButton("...", folders), "ReportSetupEdBtn");
  int row = 0;
  auto line = [&](const char* caption, QWidget* chooser, QWidget* button) {
    fl->addWidget(new QLabel(caption, folders), row, 0);
    fl->addWidget(chooser, row, 1);
    if (button) fl->addWidget(button, row, 2);
    ++row;
  };
  line("Main Data Folder:", TopLevelDataFolderCmb, nullptr);
  line("Current user data directory:", AliasCmb, UserDirEd);
  line("Current user setup directory:", SetupCmb, SetupEd);
  line("Current common setup directory:", SharedEd, SharedEdBtn);
  line("Report setup directory:", ReportSetupEd, ReportSetupEdBtn);
  DriverCmb = Named(new QComboBox(folders), "DriverCmb");
  DriverCmb->addItems({tools::kStandardDriver, tools::kServerDriver});
  ServerNameEd = Named(new QLineEdit(folders), "ServerNameEd");
  ServerNameEd->setToolTip(
      "The database server's connection string, e.g. host=/run/postgresql port=5432 dbname=porvex.\n"
      "No password: it goes in ~/.pgpass.");
  ApplyServerBtn = Named(new QPushButton("Apply", folders), "ApplyServerBtn");
  line("Database driver:", DriverCmb, nullptr);
  line("Server name:", ServerNameEd, ApplyServerBtn);

  auto* options = new QGroupBox("Options", this);
  auto* ol = new QGridLayout(options);
  ol->addWidget(check("ShowHintChk", "Show floating hint text on screen", "ShowHint"), 0, 0, 1, 2);
  ol->addWidget(check("RunExpSysChk", "Automatically run expert system after model executes", "RunExpSys"), 1, 0, 1, 2);
  auto* access = Named(new ui::TDBRadioGroup(options), "VarAccessRG");
  access->setTitle("Access to variables\nin model:");
  access->SetChoices({{"Standard variables", "Advanced user variables", "All model variables"}, {"S", "A", "C"}});
  access->SetDataSource(opts);
  access->SetDataField("VarAccess");
  ol->addWidget(access, 2, 0);
  ol->addWidget(check("SowChk", "Sow", "Sow"), 2, 1);
  ol->addWidget(check("ClientChk", "Client", "Client"), 3, 1);

  auto* package = new QGroupBox("Feed Formulation package", options);
  auto* pl = new QGridLayout(package);
  cmbFeedFormulationPackage = Named(new ui::TDBComboBox(package), "cmbFeedFormulationPackage");
  cmbFeedFormulationPackage->SetChoices({{"rationix", "NC", "Porvex OnFarm Database"}, {"rationix", "NC", "PXDIETS"}});
  cmbFeedFormulationPackage->SetDataSource(opts);
  cmbFeedFormulationPackage->SetDataField("FeedFormPkg");
  RNCmb = Named(new TFolderCombo(package), "RNCmb");
  dirEditRN = Named(new QPushButton("...", package), "dirEditRN");
  pl->addWidget(cmbFeedFormulationPackage, 0, 0, 1, 3);
  pl->addWidget(new QLabel("Rationix Data Folder :", package), 1, 0);
  pl->addWidget(RNCmb, 1, 1);
  pl->addWidget(dirEditRN, 1, 2);
  ol->addWidget(package, 4, 0, 1, 2);

  auto* herd = new QGroupBox("Herd Recording Interface for TARVIX", options);
  auto* hl = new QHBoxLayout(herd);
  HerdChk = check("HerdChk", "Use", "HerdRec");
  wwDBComboDlg1 = Named(new ui::TDBEdit(herd), "wwDBComboDlg1");
  wwDBComboDlg1->SetDataSource(opts);
  wwDBComboDlg1->SetDataField("HerdRecPath");
  wwDBComboDlg1Btn = Named(new QPushButton("...", herd), "wwDBComboDlg1Btn");
  hl->addWidget(HerdChk);
  hl->addWidget(wwDBComboDlg1, 1);
  hl->addWidget(wwDBComboDlg1Btn);
  ol->addWidget(herd, 5, 0, 1, 2);

  auto* keep = new QWidget(options);
  auto* kl = new QHBoxLayout(keep);
  kl->addWidget(new QLabel("Keep  last", keep));
  auto* spin = Named(new ui::TDBSpinEdit(keep), "MaxsimulationsEd");
  spin->setSingleStep(1);
  spin->SetDataSource(opts);
  spin->SetDataField("Maxsimulations");
  kl->addWidget(spin);
  auto* days = Named(new ui::TDBRadioGroup(keep), "DaysOrRecordsRG");
  days->SetChoices({{"Days", "Simulations"}, {"D", "R"}});
  days->SetDataSource(opts);
  days->SetDataField("DaysOrRecords");
  kl->addWidget(days);
  ol->addWidget(keep, 6, 0, 1, 2);

  auto* graph = new QGroupBox("Graph", options);
  auto* gl = new QVBoxLayout(graph);
  AutoGraphChk = check("AutoGraphChk", "Auto add new series", "AutoGraph");
  AutoForwardSeriesChk = check("AutoForwardSeriesChk", "Auto roll forward series", "AutoForwardSeries");
  AutoForwardSeriesChk->hide();
  ColorGraphOnScreenChk = check("ColorGraphOnScreenChk", "Color Graph on Screen", "ColorGraphOnScreen");
  ColorGraphPrintOutChk = check("ColorGraphPrintOutChk", "Color Graph Printout", "ColorGraphPrintOut");
  for (QWidget* w : {static_cast<QWidget*>(AutoGraphChk), static_cast<QWidget*>(AutoForwardSeriesChk),
                     static_cast<QWidget*>(ColorGraphOnScreenChk), static_cast<QWidget*>(ColorGraphPrintOutChk)})
    gl->addWidget(w);
  ol->addWidget(graph, 7, 0, 1, 2);
  auto* network = check("NetworkLocalChk", "Network version:", "NetworkLocal");
  network->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(folders);
  layout->addWidget(options);
  layout->addStretch();

  TopLevelDataFolderCmb->OnExit = [this] { TopLevelDataFolderCmbChange(); };
  TopLevelDataFolderCmb->OnChange = [this] { TopLevelDataFolderCmbChange(); };
  AliasCmb->OnChange = [this] { AliasCmbChange(); };
  AliasCmb->OnExit = [this] { AliasCmbExit(); };
  SetupCmb->OnExit = [this] { SetupCmbExit(); };
  SetupCmb->OnChange = [this] { SetupCmbExit(); };
  RNCmb->OnExit = [this] { RNCmbExit(); };
  RNCmb->OnChange = [this] { RNCmbExit(); };
  connect(UserDirEd, &QPushButton::clicked, this, [this] { UserDirEdClick(); });
  connect(SetupEd, &QPushButton::clicked, this, [this] { SetupEdClick(); });
  connect(dirEditRN, &QPushButton::clicked, this, [this] { dirEditRNClick(); });
  connect(SharedEdBtn, &QPushButton::clicked, this, [this] { SharedEdCustomDlg(); });
  connect(ReportSetupEdBtn, &QPushButton::clicked, this, [this] { ReportSetupEdCustomDlg(); });
  connect(wwDBComboDlg1Btn, &QPushButton::clicked, this, [this] { wwDBComboDlg1CustomDlg(); });
  connect(HerdChk, &QCheckBox::clicked, this, [this] { HerdClick(); });
  connect(AutoGraphChk, &QCheckBox::clicked, this, [this] { GraphRules(); });
  connect(ColorGraphOnScreenChk, &QCheckBox::clicked, this, [this] { GraphRules(); });
  connect(DriverCmb, &QComboBox::currentIndexChanged, this, [this](int) { DriverCmbChange(); });
  connect(ApplyServerBtn, &QPushButton::clicked, this, [this] { ApplyServerBtnClick(); });
  connect(cmbFeedFormulationPackage, &QComboBox::activated, this, [this](int) { cmbFeedFormulationPackageCloseUp(); });

  // FormCreate
  HerdClick();
  LockedMode = ctx_.LockedMode();
  Initialising = true;
  TopLevelDataFolderCmb->SetText(StartFolder());
  if (LockedMode)
    for (QWidget* w : std::initializer_list<QWidget*>{TopLevelDataFolderCmb, AliasCmb, SetupCmb, RNCmb, UserDirEd,
                                                      SetupEd, dirEditRN, SharedEdBtn, ReportSetupEdBtn, DriverCmb,
                                                      ServerNameEd, ApplyServerBtn})
      w->setEnabled(false);
  GraphRules();
  try {
    RefreshFolderLists();
  } catch (const std::exception& e) {
    ui::ShowException(e);
  }
  ShowServer();
  Initialising = false;
  const bool rationix = ctx_.ModVarDM->pxSetupTbl.Active() && ctx_.ModVarDM->FeedFormPkg() == "rationix";
  RNCmb->setEnabled(rationix && !LockedMode);
  dirEditRN->setEnabled(rationix && !LockedMode);
}

std::string TSetupfm::CurrentDataFolder() { return AliasFolderOrEmpty("pxwdata"); }

void TSetupfm::FillChooser(TFolderCombo* chooser, const std::string& table, const std::string& subpath,
                           const std::string& top, const std::string& alias) {
  FoundFolders.Clear();
  FindDataFolders(table, subpath, top, FoundFolders);
  const std::string current = AliasFolderOrEmpty(alias);
  // A server collection's local folders hold no tables for the walk to find.
  if (CollectionOnServer() && !current.empty() && rtl::DirectoryExists(current)) FoundFolders.Add(current);
  chooser->SetEntries(FoundFolders.Folders());
  for (int i = 0; i < chooser->count(); ++i)
    if (rtl::SameText(chooser->itemText(i).toStdString(), current)) {
      const QSignalBlocker block(chooser);
      chooser->setCurrentIndex(i);
      break;
    }
}

void TSetupfm::RefreshFolderLists() {
  FoundFolders.Clear();
  FindTopLevelDataFolders("dataset.db", StartFolder(), FoundFolders);
  const std::string currentTop = ParentOf(ParentOf(CurrentDataFolder()));
  if (CollectionOnServer() && !currentTop.empty() && rtl::DirectoryExists(currentTop)) FoundFolders.Add(currentTop);
  TopLevelDataFolderCmb->SetEntries(FoundFolders.Folders());
  const std::string top = TopLevelDataFolderCmb->Text();
  if (!top.empty() && rtl::DirectoryExists(top)) {
    FillChooser(AliasCmb, "dataset.db", "user/pxdata", top, "pxwdata");
    FillChooser(SetupCmb, "pxnutrnt.db", "user/setup", top, "pxwsetup");
    FillChooser(RNCmb, "ingred.db", "user/feeddata", top, "feeddata");
    RNCmb->SetText(AliasFolderOrEmpty("feeddata"));
    SharedEd->setText(Q(AliasFolderOrEmpty("pxwsystem")));
    ReportSetupEd->setText(Q(AliasFolderOrEmpty("pxwreportsetup")));
  }
  FoundFolders.Clear();
  if (Initialising) {
    const std::string want = ParentOf(ParentOf(CurrentDataFolder()));
    for (int i = 0; i < TopLevelDataFolderCmb->count(); ++i)
      if (rtl::SameText(TopLevelDataFolderCmb->itemText(i).toStdString(), want)) {
        const QSignalBlocker block(TopLevelDataFolderCmb);
        TopLevelDataFolderCmb->setCurrentIndex(i);
        break;
      }
  }
  for (auto* c : {TopLevelDataFolderCmb, AliasCmb, SetupCmb, RNCmb}) c->Edited = false;
}

void TSetupfm::SelectEntryContaining(TFolderCombo* chooser, const std::string& subfolder) {
  const QSignalBlocker block(chooser);
  for (int i = 0; i < chooser->count(); ++i)
    if (Contains(chooser->itemText(i).toStdString(), subfolder)) {
      chooser->setCurrentIndex(i);
      return;
    }
  chooser->setCurrentIndex(-1);
  chooser->setEditText("");
}

void TSetupfm::TakeStandardSubfolder(QLineEdit* edit, const std::string& subfolder) {
  const std::string path = FindSubfolderNoCase(TopLevelDataFolderCmb->Text(), subfolder);
  if (rtl::DirectoryExists(path) && IsValidDataFolder(path, false)) edit->setText(Q(path));
}

std::vector<QWidget*> TSetupfm::AllControls() const {
  std::vector<QWidget*> out;
  for (QWidget* w : findChildren<QWidget*>()) out.push_back(w);
  return out;
}

void TSetupfm::EnableAllControls(bool on) {
  for (QWidget* w : AllControls()) w->setEnabled(on);
}

void TSetupfm::TopLevelDataFolderCmbChange() {
  if (!TopLevelDataFolderCmb->Edited || Initialising || LockedMode) return;
  TopLevelDataFolderCmb->Edited = false;
  std::vector<std::pair<QWidget*, bool>> enabled;
  for (QWidget* w : AllControls()) enabled.emplace_back(w, w->isEnabled());
  {
    dialogs::HourglassCursor hourglass;
    EnableAllControls(false);
    try {
      RefreshFolderLists();
      SelectEntryContaining(AliasCmb, "/user/pxdata");
      SelectEntryContaining(SetupCmb, "/user/setup");
      TakeStandardSubfolder(SharedEd, "SHARED");
      TakeStandardSubfolder(ReportSetupEd, "REPORTSETUP");
      SelectEntryContaining(RNCmb, "/user/feeddata");
    } catch (const std::exception&) {
      // The aliases are set from what the choosers show, as far as they were filled.
    }
  }
  for (auto& [w, on] : enabled) w->setEnabled(on);
  std::vector<std::pair<std::string, std::string>> group;
  auto add = [&](const char* alias, const std::string& folder) {
    if (!folder.empty()) group.emplace_back(alias, folder);
  };
  add("pxwdata", AliasCmb->Text());
  add("pxwreports", AliasCmb->Text());
  add("pxwsetup", SetupCmb->Text());
  add("pxwsystem", SharedEd->text().toStdString());
  add("pxwreportsetup", ReportSetupEd->text().toStdString());
  add("feeddata", RNCmb->Text());
  ui::ShowingErrors([&] { SetAliasPaths(group); });
  Session().ReopenTables();
  ui::ShowingErrors([&] { RefreshFolderLists(); });
}

void TSetupfm::PointAliasAt(const std::vector<std::string>& aliases, const std::string& folder) {
  if (aliases.empty()) return;
  try {
    if (IsValidDataFolder(folder, true) && !LockedMode && !rtl::SameText(folder, AliasFolderOrEmpty(aliases.front())) &&
        !tools::allblank(folder)) {
      PostOptions();
      std::vector<std::pair<std::string, std::string>> group;
      for (const auto& a : aliases) group.emplace_back(a, folder);
      SetAliasPaths(group);
      Session().ReopenTables();
      RefreshFolderLists();
    }
  } catch (const std::exception& e) {
    ui::ShowException(e);
    Session().ReopenTables();
    ui::ShowingErrors([&] { RefreshFolderLists(); });
  }
}

void TSetupfm::ChangeDataFolder(const std::string& folder) {
  if (LockedMode) return;
  std::vector<std::pair<std::string, std::string>> group{{"pxwdata", folder}, {"pxwreports", folder}};
  const std::string feed = FindSubfolderNoCase(ParentOf(folder), "FEEDDATA");
  if (rtl::DirectoryExists(feed)) group.emplace_back("feeddata", feed);
  if (ui::ShowingErrors([&] { SetAliasPaths(group); })) {
    Session().ReopenTables();
    ui::ShowingErrors([&] { RefreshFolderLists(); });
  } else {
    Session().ReopenTables();
  }
}

void TSetupfm::AliasCmbChange() {
  if (!AliasCmb->Edited || Initialising || AliasCmb->currentIndex() < 0) return;
  const std::string text = AliasCmb->Text();
  if (rtl::SameText(text, CurrentDataFolder())) return;
  if (IsValidDataFolder(text, true)) {
    PostOptions();
    ChangeDataFolder(text);
  } else if (AliasCmb->count() > 0) {
    const QSignalBlocker block(AliasCmb);
    AliasCmb->setCurrentIndex(0);
  }
  AliasCmb->Edited = false;
}

void TSetupfm::AliasCmbExit() {
  if (!AliasCmb->Edited) return;
  AliasCmb->Edited = false;
  PointAliasAt({"pxwdata", "pxwreports"}, AliasCmb->Text());
}
void TSetupfm::SetupCmbExit() {
  if (!SetupCmb->Edited) return;
  SetupCmb->Edited = false;
  PointAliasAt({"pxwsetup"}, SetupCmb->Text());
}
void TSetupfm::RNCmbExit() {
  if (!RNCmb->Edited) return;
  RNCmb->Edited = false;
  PointAliasAt({"feeddata"}, RNCmb->Text());
}
void TSetupfm::SharedEdExit() { PointAliasAt({"pxwsystem"}, SharedEd->text().toStdString()); }
void TSetupfm::ReportSetupEdExit() { PointAliasAt({"pxwreportsetup"}, ReportSetupEd->text().toStdString()); }

void TSetupfm::ChooseFolderFor(TFolderCombo* chooser, const std::vector<std::string>& aliases) {
  auto chosen = dialogs::SelectFolder("Select folder", AliasFolderOrEmpty(aliases.front()));
  if (!chosen || !rtl::DirectoryExists(*chosen) || !IsValidDataFolder(*chosen, true)) return;
  chooser->SetText(*chosen);
  PointAliasAt(aliases, *chosen);
}

void TSetupfm::UserDirEdClick() { ChooseFolderFor(AliasCmb, {"pxwdata", "pxwreports"}); }
void TSetupfm::SetupEdClick() { ChooseFolderFor(SetupCmb, {"pxwsetup"}); }
void TSetupfm::dirEditRNClick() { ChooseFolderFor(RNCmb, {"feeddata"}); }

void TSetupfm::CustomFolderFor(QLineEdit* edit, const std::string& alias) {
  if (LockedMode) return;
  std::string start = edit->text().toStdString();
  if (!rtl::DirectoryExists(start)) start = "/";
  auto chosen = dialogs::SelectFolder("Select folder", start);
  if (!chosen || !IsValidDataFolder(*chosen, true)) return;
  if (ui::ShowingErrors([&] { SetAliasPath(alias, *chosen); })) edit->setText(Q(*chosen));
  Session().ReopenTables();
  ui::ShowingErrors([&] { RefreshFolderLists(); });
}

void TSetupfm::SharedEdCustomDlg() { CustomFolderFor(SharedEd, "pxwsystem"); }
void TSetupfm::ReportSetupEdCustomDlg() { CustomFolderFor(ReportSetupEd, "pxwreportsetup"); }

void TSetupfm::wwDBComboDlg1CustomDlg() {
  db::Table& opts = ctx_.ModVarDM->pxSetupTbl;
  if (!opts.Active()) return;
  std::string start = opts.FieldByName("HerdRecPath").AsString();
  if (!rtl::DirectoryExists(start)) start = "/";
  auto chosen = dialogs::SelectFolder("Select folder", start);
  if (!chosen) return;
  ui::ShowingErrors([&] {
    if (opts.State() == db::dsBrowse) opts.Edit();
    opts.FieldByName("HerdRecPath").SetAsString(*chosen);
  });
}

void TSetupfm::HerdClick() {
  const bool on = HerdChk->isChecked();
  wwDBComboDlg1->setEnabled(on);
  wwDBComboDlg1Btn->setEnabled(on);
}

void TSetupfm::GraphRules() {
  db::Table& opts = ctx_.ModVarDM->pxSetupTbl;
  auto rule = [&](ui::TDBCheckBox* master, ui::TDBCheckBox* follower) {
    if (!master->isChecked() && follower->isChecked() && opts.Active())
      ui::ShowingErrors([&] {
        if (opts.State() == db::dsBrowse) opts.Edit();
        opts.FieldByName(follower->DataField()).SetAsBoolean(false);
      });
    follower->setEnabled(master->isChecked());
  };
  rule(AutoGraphChk, AutoForwardSeriesChk);
  rule(ColorGraphOnScreenChk, ColorGraphPrintOutChk);
}

void TSetupfm::ShowServer() {
  std::string driver = tools::kStandardDriver, server;
  try {
    if (db::AliasExists("pxwdata")) {
      driver = rtl::UpperCase(db::AliasParam("pxwdata", "DRIVER"));
      server = db::AliasParam("pxwdata", "SERVER NAME");
    }
  } catch (const std::exception& e) {
    ui::ShowException(e);
  }
  const QSignalBlocker block(DriverCmb);
  int at = DriverCmb->findText(Q(driver));
  if (at < 0) {
    DriverCmb->addItem(Q(driver));  // another driver, shown as it stands
    at = DriverCmb->count() - 1;
  }
  DriverCmb->setCurrentIndex(at);
  ServerNameEd->setText(Q(server));
  DriverCmbChange();
}

void TSetupfm::DriverCmbChange() {
  ServerNameEd->setEnabled(!LockedMode &&
                           tools::EqualNoCase(DriverCmb->currentText().toStdString(), tools::kServerDriver));
}

void TSetupfm::ApplyServerBtnClick() {
  if (LockedMode) return;
  const std::string driver = DriverCmb->currentText().toStdString();
  const std::string server = ServerNameEd->text().toStdString();
  const std::string problem = tools::AliasServerProblem(driver, server, "Server name");
  if (!problem.empty()) {
    dialogs::MessageDlg(problem, dialogs::mtError, dialogs::mbOK);
    ServerNameEd->setFocus();
    return;
  }
  PostOptions();
  ui::ShowingErrors([&] { SetAliasServer(driver, server); });
  Session().ReopenTables();
  ui::ShowingErrors([&] { RefreshFolderLists(); });
  ShowServer();
}

void TSetupfm::cmbFeedFormulationPackageCloseUp() {
  const bool rationix = cmbFeedFormulationPackage->currentIndex() == 0;
  RNCmb->setEnabled(rationix && !LockedMode);
  dirEditRN->setEnabled(rationix && !LockedMode);
  PostOptions();
  if (ctx_.UpdateNCMenus) ctx_.UpdateNCMenus();
}

void TSetupfm::PostOptions() {
  db::Table& opts = ctx_.ModVarDM->pxSetupTbl;
  if (opts.Active()) ui::ShowingErrors([&] { opts.CheckBrowseMode(); });
}

void TSetupfm::closeEvent(QCloseEvent* event) {
  PostOptions();
  QWidget::closeEvent(event);
}

void TSetupfm::hideEvent(QHideEvent* event) {
  PostOptions();
  QWidget::hideEvent(event);
}

}  // namespace setup
