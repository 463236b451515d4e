/*
 * Lets the user edit the database engine's system settings, its NET directory, and the driver and
 * server of each database alias. Showing the dialog reads everything afresh and keeps two copies
 * of the alias list, one to work on and one to compare with. Switching alias first stores the
 * edits of the one on show in the working copy, then shows the next. OK checks all input before it
 * writes anything, then saves the aliases and after them the settings, and closes only when every
 * write succeeded. Cancel writes nothing.
 */
#include "utilities/dbsettings/settings_form.h"

#include <algorithm>
#include <filesystem>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/db/engine_settings.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace dbsettings {

namespace {

// One line of the settings grid. The edit's object name also gives the recommendation label its
// name, and a null hint means no tooltip.
struct Row {
  const char* edit;
  const char* caption;
  const char* recommendation;
  const char* hint;
};

// In the order of db::EngineSystemSettings(), then NET DIR.
const Row kRows[7] = {
    {"edtSharedMemSize", "Shared Memory Size:", "(8192)",
     "This is the amount in kilobytes of memory used for shared resources.\n"
     "The minimum value is 2048.  Porvex requires 8192 to function correctly."},
    {"edtMinBufferSize", "Minimum Buffer Size:", "(at least 128)",
     "This is the minimum amount of memory used to cache the database. It can have any integer value between 32 "
     "and 65536. \nThe amount must be less than the total amount of RAM available to the system."},
    {"edtMaxBufferSize", "Maximum Buffer Size:", "(2048)",
     "This is the amount in kilobytes of memory that can be used for the Database cache. \n"
     "This value must be greater than the Minimum Buffer Size and less than the amount of RAM available to "
     "the system.\nIt must be a multiple of 128."},
    {"edtMemSize", "Memory Size:", "(16)",
     "This is the maximum amount of memory in Mbytes the database engine will use (limit is 205)"},
    {"edtLowMem", "Low memory usage limit:", "(32)",
     "This is the maximum amount of low memory the database engine will attept to use"},
    {"edtMaxFileHandles", "Maximum File Handles:", "(48)",
     "This is the maximum number of file handles the database engine will use. \n"
     "The number can range from 5 to 4096.  Higher values improve \n"
     "performance, but use more system resources. "},
    {"edtNetDir", "NET Directory:", "(C:\\)", nullptr},
};

std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

// Shared by the label and the message about a wrong server, so both name the edit alike.
const char* const kServerNameCaption = "Server name:";

// The caption without its colon, as a message names the edit.
std::string EditName(const char* caption) {
  // "Server name:" becomes "Server name"; a caption without a colon is returned as it is.
  std::string s = caption;
  if (!s.empty() && s.back() == ':') s.pop_back();
  return s;
}

}  // namespace

// Only builds the widgets and their connections; the values are filled in by FormShow each time
// the dialog is shown.
TfrmBDESettings::TfrmBDESettings(QWidget* parent) : QDialog(parent) {
  setObjectName("frmBDESettings");
  setWindowTitle("Database Engine Settings");
  auto* grid = new QGridLayout;
  auto* heading = new QLabel("PORVEX Recommendations", this);
  heading->setObjectName("lblRecommendations");
  grid->addWidget(heading, 0, 2);
  // Addresses of the member pointers, in the order of kRows, so the loop can create each edit and
  // store it in its member. A row added to one list must be added at the same place in the other.
  QLineEdit** edits[7] = {&edtSharedMemSize, &edtMinBufferSize,  &edtMaxBufferSize, &edtMemSize,
                          &edtLowMem,        &edtMaxFileHandles, &edtNetDir};
  for (int i = 0; i < 7; ++i) {
    const Row& r = kRows[i];
    captions_[i] = new QLabel(r.caption, this);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(r.edit);
    if (r.hint) edit->setToolTip(r.hint);
    captions_[i]->setBuddy(edit);
    auto* recommendation = new QLabel(r.recommendation, this);
    // Drops the "edt" prefix, so edtMemSize gives lblMemSizeRecommended.
    recommendation->setObjectName(QString("lbl") + QString(r.edit).mid(3) + "Recommended");
    grid->addWidget(captions_[i], i + 1, 0);
    grid->addWidget(edit, i + 1, 1);
    grid->addWidget(recommendation, i + 1, 2);
    *edits[i] = edit;
  }
  auto* aliases = new QGroupBox("Database aliases", this);
  aliases->setObjectName("grpAliases");
  auto* al = new QGridLayout(aliases);
  cmbAlias = new QComboBox(aliases);
  cmbAlias->setObjectName("cmbAlias");
  cmbDriver = new QComboBox(aliases);
  cmbDriver->setObjectName("cmbDriver");
  // The standard driver must stay first, because ShowAlias falls back to entry 0 when an alias
  // names no driver.
  cmbDriver->addItems({tools::kStandardDriver, tools::kServerDriver});
  edtAliasPath = new QLineEdit(aliases);
  edtAliasPath->setObjectName("edtAliasPath");
  // The path is for display only, and KeepAliasEdits does not read it back.
  edtAliasPath->setReadOnly(true);
  edtServerName = new QLineEdit(aliases);
  edtServerName->setObjectName("edtServerName");
  edtServerName->setToolTip(
      "The server's connection string, e.g. host=/run/postgresql port=5432 dbname=porvex.\n"
      "No password: it goes in ~/.pgpass.");
  edtServerName->setMinimumWidth(320);
  int row = 0;
  for (auto [caption, w] : {std::pair<const char*, QWidget*>{"Alias:", cmbAlias},
                            {"Driver:", cmbDriver},
                            {"Path:", edtAliasPath},
                            {kServerNameCaption, edtServerName}}) {
    auto* label = new QLabel(caption, aliases);
    label->setBuddy(w);
    al->addWidget(label, row, 0);
    al->addWidget(w, row, 1);
    ++row;
  }
  // The order matters: KeepAliasEdits still needs the old aliasShown_ and the old texts, and
  // ShowAlias overwrites both.
  connect(cmbAlias, &QComboBox::currentIndexChanged, this, [this](int index) {
    KeepAliasEdits();
    ShowAlias(index);
  });
  connect(cmbDriver, &QComboBox::currentIndexChanged, this, [this](int) { DriverChanged(); });

  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* all = new QVBoxLayout(this);
  all->addLayout(grid);
  all->addWidget(aliases);
  all->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// Follows the order of db::EngineSystemSettings(), whose index the callers pass, so i must be
// below 6. The NET directory is stored by another call and is handled apart.
QLineEdit* TfrmBDESettings::SystemEdit(size_t i) const {
  QLineEdit* const edits[6] = {edtSharedMemSize, edtMinBufferSize, edtMaxBufferSize,
                               edtMemSize,       edtLowMem,        edtMaxFileHandles};
  return edits[i];
}

void TfrmBDESettings::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Loading again then would throw away what the user has typed.
  if (!event->spontaneous()) FormShow();
}

void TfrmBDESettings::FormShow() {
  const auto& settings = db::EngineSystemSettings();
  for (size_t i = 0; i < settings.size(); ++i)
    SystemEdit(i)->setText(QString::fromStdString(db::ReadBDESystemSetting(settings[i].name)));
  edtNetDir->setText(QString::fromStdString(db::ReadBDEParadoxSetting(db::kNetDirSetting)));
  // Both lists keep the same length and order, since btnOKClick compares them by index.
  shownAliases_ = aliases_ = db::Aliases();
  aliasShown_ = -1;
  {
    // Clearing and filling the list changes its current index, which would run the alias handler
    // on a half-filled list. ShowAlias is called once below instead.
    const QSignalBlocker block(cmbAlias);
    cmbAlias->clear();
    for (const auto& a : aliases_) cmbAlias->addItem(QString::fromStdString(a.name));
  }
  ShowAlias(aliases_.empty() ? -1 : 0);
  for (size_t i = 0; i < settings.size(); ++i)
    if (db::FallsShort(settings[i], Text(SystemEdit(i)))) {
      dialogs::ShowMessage("WARNING.  The database engine settings are not at the recommended settings for PORVEX");
      // One warning is enough, however many settings fall short.
      break;
    }
}

// An index outside the list, such as -1 when there are no aliases, shows empty texts and disables
// the driver and the server name.
void TfrmBDESettings::ShowAlias(int index) {
  aliasShown_ = index >= 0 && size_t(index) < aliases_.size() ? index : -1;
  const db::AliasInfo none;
  const db::AliasInfo& a = aliasShown_ >= 0 ? aliases_[size_t(aliasShown_)] : none;
  {
    // Keeps DriverChanged from running while the server name still belongs to the previous alias;
    // it is called once at the end.
    const QSignalBlocker block(cmbDriver);
    // findText respects case by default, so the driver is put in upper case before the search.
    const QString driver = QString::fromStdString(a.driver).toUpper();
    int at = cmbDriver->findText(driver);
    if (at < 0 && !driver.isEmpty()) {
      cmbDriver->addItem(driver);  // a driver of another kind, shown as it stands
      at = cmbDriver->count() - 1;
    }
    // With no driver nothing is found and -1 becomes 0, the first entry.
    cmbDriver->setCurrentIndex(std::max(at, 0));
  }
  edtAliasPath->setText(QString::fromStdString(a.path));
  edtServerName->setText(QString::fromStdString(a.serverName));
  for (QWidget* w : {static_cast<QWidget*>(cmbDriver), static_cast<QWidget*>(edtServerName)})
    w->setEnabled(aliasShown_ >= 0);
  // Comes last because the loop above enables the server name for any alias, and this narrows it
  // to the server driver.
  DriverChanged();
}

// Does nothing while no alias is shown, so aliasShown_ has to match the edits whenever this runs.
void TfrmBDESettings::KeepAliasEdits() {
  if (aliasShown_ < 0) return;
  db::AliasInfo& a = aliases_[size_t(aliasShown_)];
  a.driver = cmbDriver->currentText().toStdString();
  a.serverName = Text(edtServerName);
}

// Only switches the edit on or off. The server name stays in it, so changing the driver and back
// again loses nothing.
void TfrmBDESettings::DriverChanged() {
  const bool server = tools::EqualNoCase(cmbDriver->currentText().toStdString(), tools::kServerDriver);
  edtServerName->setEnabled(aliasShown_ >= 0 && server);
}

// Every check comes before the first write, which is what makes "No setting was saved" true in
// each refusal.
void TfrmBDESettings::btnOKClick() {
  // The alias on show is otherwise stored only when another is chosen, so its latest edits would
  // be missed.
  KeepAliasEdits();
  std::vector<db::AliasInfo> changed;
  for (size_t i = 0; i < aliases_.size(); ++i) {
    // A copy, so clearing the server name below leaves aliases_ alone. If a later check refuses,
    // the name is still there for a user who goes back to the server driver.
    db::AliasInfo a = aliases_[i];
    const db::AliasInfo& was = shownAliases_[i];
    if (tools::EqualNoCase(a.driver, tools::kStandardDriver) && !tools::EqualNoCase(was.driver, a.driver))
      a.serverName.clear();  // a folder alias again: the server it named goes with its driver
    // An alias left as it was is neither checked nor saved, so a problem it already had does not
    // block other changes.
    if (a.driver == was.driver && a.serverName == was.serverName) continue;
    const std::string problem = tools::AliasServerProblem(a.driver, a.serverName, EditName(kServerNameCaption));
    if (!problem.empty()) {
      dialogs::ShowMessage("The alias " + a.name + ": " + problem + " No setting was saved.");
      // The signal is held back because ShowAlias is called by hand: with the signal it would run
      // twice, and no signal comes when this alias is already the current one.
      const QSignalBlocker block(cmbAlias);
      cmbAlias->setCurrentIndex(int(i));
      ShowAlias(int(i));
      edtServerName->setFocus();
      return;
    }
    changed.push_back(a);
  }
  const auto& settings = db::EngineSystemSettings();
  for (size_t i = 0; i < settings.size(); ++i) {
    const std::string text = Text(SystemEdit(i));
    int32_t value = 0;
    // Empty text is allowed and is written as it stands, while "12a" is refused. The parsed number
    // is not used further; the text itself is stored.
    if (!text.empty() && !rtl::TryStrToInt(text, value)) {
      dialogs::ShowMessage(EditName(kRows[i].caption) + " must be a whole number, not \"" + text +
                           "\". No setting was saved.");
      SystemEdit(i)->setFocus();
      return;
    }
  }
  const std::string netDir = Text(edtNetDir);
  std::error_code ec;
  // The error code form does not throw, so a path that cannot be examined is refused like one that
  // does not exist.
  if (!netDir.empty() && !std::filesystem::is_directory(netDir, ec)) {
    dialogs::ShowMessage(EditName(kRows[6].caption) + " must be an existing folder or empty, not \"" + netDir +
                         "\". No setting was saved.");
    edtNetDir->setFocus();
    return;
  }
  // The aliases go first: if saving them throws, no engine setting has been written yet.
  if (!changed.empty()) {
    try {
      db::ModifyAliases(changed);
    } catch (const std::exception& e) {
      dialogs::ShowMessage(std::string("The database aliases could not be saved: ") + e.what() +
                           " No setting was saved.");
      return;
    }
  }
  bool written = true;
  // The write stands to the left of the &&, so the remaining settings are still written after one
  // has failed.
  for (size_t i = 0; i < settings.size(); ++i)
    written = db::WriteBDESystemSetting(settings[i].name, Text(SystemEdit(i))) && written;
  written = db::WriteBDEParadoxSetting(db::kNetDirSetting, netDir) && written;
  // By now the aliases and some of the settings may be stored, so the message says "not all", and
  // the dialog stays open with the edits in place.
  if (!written) {
    dialogs::ShowMessage(
        "The database engine's settings could not all be saved: the settings store cannot be "
        "written.");
    return;
  }
  accept();
}

// There is nothing to undo: the edits live only in the widgets and aliases_, and the next show
// loads both again.
void TfrmBDESettings::btnCancelClick() { reject(); }

}  // namespace dbsettings
