#include "model/run/qt/progress_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/outputs/table_utilities.h"
#include "platform/dialogs/dialogs.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/pleasewait.h"

namespace sidra {

namespace {

const char* const kCaption = "Porvex Simulation Model Progress";
const char* const kHeading = "Porvex Growth and Development Model Version ";
const char* const kLogSets[] = {
    "Please select...", "Mineral Set", "Paylean Set", "Phytase Set", "Nitrogen",       "Phosphorous",
    "Sodium",           "Potassium",   "Magnesium",   "Body Sodium", "Body Potassium", "Temp",
    "Climate",          "Forum",       "AA Phytase",  "Sow",         "Limitations"};

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The loop updates the form's values every day; painting and event handling keep to this interval.
constexpr qint64 kScreenIntervalMs = 50;

}  // namespace

// The please-wait window the output set-up shows while it works on the report tables.
class TPleaseWaitFm : public ui::TPleaseWaitWindow, public TfrmPleaseWait {
public:
  explicit TPleaseWaitFm(QWidget* parent) : ui::TPleaseWaitWindow(parent) {}
  void Display(const std::string& message) override { ui::TPleaseWaitWindow::Display(message); }
};

TSidraProgressFm::TSidraProgressFm(std::vector<std::string> params, QWidget* parent)
    : QWidget(parent), controller_(std::move(params)) {
  setObjectName("SidraProgressFm");
  setWindowTitle(kCaption);
  pleaseWait_ = new TPleaseWaitFm(this);
  BuildControls();
  previousObserver_ = db::SetWaitObserver(this);
  FormCreate();
}

TSidraProgressFm::~TSidraProgressFm() {
  db::SetWaitObserver(previousObserver_);
  // The grids follow the data modules' sources, which the controller frees after the widgets.
  DBgrdDataSet->SetDataSource(nullptr);
  dbgrdClient->SetDataSource(nullptr);
}

void TSidraProgressFm::BuildControls() {
  labHeading = Named(new QLabel(kHeading, this), "labHeading");
  labOptions = Named(new QLabel(this), "labOptions");
  Label6 = Named(new QLabel("Simulating :", this), "Label6");
  Age = Named(new QLineEdit(this), "Age");
  LiveWeight = Named(new QLineEdit(this), "LiveWeight");
  ParityLabel = Named(new QLabel("Parity :", this), "ParityLabel");
  ParityEdit = Named(new QLineEdit(this), "ParityEdit");
  for (QLineEdit* e : {Age, LiveWeight, ParityEdit}) e->setReadOnly(true);
  ParityLabel->setVisible(false);
  ParityEdit->setVisible(false);
  Memo1 = Named(new QPlainTextEdit(this), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RunModelBtn = Named(new QPushButton("Run Model", this), "RunModelBtn");
  CloseBtn = Named(new QPushButton("Close when done", this), "CloseBtn");
  DBgrdDataSet = Named(new ui::TDBGrid(this), "DBgrdDataSet");
  DBgrdDataSet->AddColumn("DATASET", "Data set");
  DBgrdDataSet->AddColumn("Description", "Description");
  dbgrdClient = Named(new ui::TDBGrid(this), "dbgrdClient");
  FeedCombo = Named(new QComboBox(this), "FeedCombo");
  FeedCombo->addItems({"rationix", "NC"});
  cbtrace = Named(new QCheckBox("Trace Progress in Window", this), "cbtrace");
  cbSilent = Named(new QCheckBox("Silent (No Pop-up Error Messages)", this), "cbSilent");
  cbLog = Named(new QCheckBox("Log progress to File", this), "cbLog");
  cbVisualFeedback = Named(new QCheckBox("Provide Visual Feedback", this), "cbVisualFeedback");
  cbVisualFeedback->setChecked(true);
  cbForceTarvixOn = Named(new QCheckBox("Force Tarvix On", this), "cbForceTarvixOn");
  cbForceClimateOn = Named(new QCheckBox("Force Climate On", this), "cbForceClimateOn");
  cbForceClimateOff = Named(new QCheckBox("Force Climate Off", this), "cbForceClimateOff");
  cbOutputHourly = Named(new QCheckBox("Output Hourly", this), "cbOutputHourly");
  cbLogSelectLabel = Named(new QLabel("Log file dump set:", this), "cbLogSelectLabel");
  cbLogSelect = Named(new QComboBox(this), "cbLogSelect");
  for (const char* item : kLogSets) cbLogSelect->addItem(item);
  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);
  labWaiting = Named(new QLabel(this), "labWaiting");
  btnStopWaiting = Named(new QPushButton("Stop waiting", this), "btnStopWaiting");
  labWaiting->setVisible(false);
  btnStopWaiting->setVisible(false);

  auto* animal = new QHBoxLayout;
  animal->addWidget(Label6);
  animal->addWidget(new QLabel("Age :", this));
  animal->addWidget(Age);
  animal->addWidget(new QLabel("days", this));
  animal->addWidget(new QLabel("Live weight :", this));
  animal->addWidget(LiveWeight);
  animal->addWidget(new QLabel("kg", this));
  animal->addWidget(ParityLabel);
  animal->addWidget(ParityEdit);
  animal->addStretch();

  auto* switches = new QGridLayout;
  QCheckBox* boxes[] = {cbtrace,          cbSilent,          cbLog,         cbVisualFeedback, cbForceTarvixOn,
                        cbForceClimateOn, cbForceClimateOff, cbOutputHourly};
  for (int i = 0; i < 8; ++i) switches->addWidget(boxes[i], i / 2, i % 2);
  switches->addWidget(cbLogSelectLabel, 4, 0);
  switches->addWidget(cbLogSelect, 4, 1);
  switches->addWidget(FeedCombo, 5, 0);

  auto* grids = new QHBoxLayout;
  grids->addWidget(dbgrdClient);
  grids->addWidget(DBgrdDataSet);

  auto* waiting = new QHBoxLayout;
  waiting->addWidget(labWaiting, 1);
  waiting->addWidget(btnStopWaiting);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(RunModelBtn);
  buttons->addWidget(CloseBtn);

  auto* main = new QVBoxLayout(this);
  main->addWidget(labHeading);
  main->addWidget(labOptions);
  main->addLayout(animal);
  main->addLayout(waiting);
  main->addWidget(Memo1, 1);
  main->addLayout(grids, 1);
  main->addLayout(switches);
  main->addLayout(buttons);

  developerControls_ = {FeedCombo,        DBgrdDataSet,      dbgrdClient,    RunModelBtn,      CloseBtn,
                        cbtrace,          cbSilent,          cbLog,          cbVisualFeedback, cbForceTarvixOn,
                        cbForceClimateOn, cbForceClimateOff, cbOutputHourly, cbLogSelect,      cbLogSelectLabel};

  connect(RunModelBtn, &QPushButton::clicked, this, [this] { RunModelBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { close(); });
  connect(btnStopWaiting, &QPushButton::clicked, this, [this] { stopWaiting_ = true; });
  DBgrdDataSet->OnDblClick = [this] { DBgrdDataSetDblClick(); };
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  TRunServices& services = *controller_.ModelVar().Services;
  connect(cbLogSelect, &QComboBox::currentIndexChanged, this, [&services](int index) { services.LogDumpSet = index; });
  connect(cbOutputHourly, &QCheckBox::toggled, this, [&services](bool on) { services.Developer.OutputHourly = on; });
}

void TSidraProgressFm::FormCreate() {
  controller_.FormCreate(this, pleaseWait_);
  database::Tporvexdmfmbase& base = controller_.DataModules().Base();
  DBgrdDataSet->SetDataSource(&base.DataSourcePX);
  dbgrdClient->SetDataSource(&base.ClientDS);
  const bool developer = !controller_.AutoMode();
  for (QWidget* w : developerControls_) w->setVisible(developer);
  cbLog->setChecked(true);
  if (controller_.AutoMode())
    resize(561, 343);
  else
    resize(819, 593);
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
  Timer1->start();
}

void TSidraProgressFm::FormShow() {
  labHeading->setText(Q(controller_.Heading(labHeading->text().toStdString())));
  labOptions->setText(Q(OptionsText()));
  controller_.FormShow();
  setWindowTitle(Q(controller_.Caption(windowTitle().toStdString())));
}

void TSidraProgressFm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
  // The first activation: once the window is up, an automatic run starts by itself.
  QTimer::singleShot(0, this, [this] { CallRunModel(); });
}

void TSidraProgressFm::closeEvent(QCloseEvent* event) {
  // The run is on the stack below the event loop that delivered this: close when it is over.
  if (controller_.Running()) {
    closeAfterRun_ = true;
    stopWaiting_ = true;  // a wait for another program ends with the run
    event->ignore();
    return;
  }
  Timer1->stop();
  QWidget::closeEvent(event);
}

void TSidraProgressFm::CallRunModel() {
  if (!controller_.AutoMode()) return;
  RunModel();
  repaint();
  if (controller_.CloseAfterRun() || failed_) close();
}

void TSidraProgressFm::RunModel() {
  RunModelBtn->setEnabled(false);
  DBgrdDataSet->setEnabled(false);
  try {
    controller_.RunModel(this, Switches());
  } catch (const std::exception& e) {
    Failed(e.what());
  } catch (...) {
    Failed("unknown exception");
  }
  if (paintPending_) PaintAnimal();
  DBgrdDataSet->setEnabled(true);
  RunModelBtn->setEnabled(true);
  if (closeAfterRun_ || controller_.EndsProgram()) close();
}

void TSidraProgressFm::RunModelBtnClick() {
  RunModel();
  if (!controller_.AutoMode()) RunModelBtn->setEnabled(false);
}

void TSidraProgressFm::DBgrdDataSetDblClick() {
  RunModel();
  RunModelBtn->setEnabled(false);
}

void TSidraProgressFm::Timer1Timer() {
  if (controller_.TimerCloses()) close();
}

void TSidraProgressFm::addmemo(const std::string& text) {
  Memo1->appendPlainText(Q(text));
  Memo1->repaint();
}

int TSidraProgressFm::ExitCode() const { return failed_ ? 1 : controller_.ExitCode(); }

TRunSwitches TSidraProgressFm::Switches() const {
  TRunSwitches s;
  s.TraceProgress = cbtrace->isChecked();
  s.SilentRun = cbSilent->isChecked();
  s.LogToFile = cbLog->isChecked();
  s.VisualFeedback = cbVisualFeedback->isChecked();
  s.ForceTvxOn = cbForceTarvixOn->isChecked();
  s.ForceClimateOn = cbForceClimateOn->isChecked();
  s.ForceClimateOff = cbForceClimateOff->isChecked();
  return s;
}

// What escaped the run sequence's own handlers: told, and the program ends with a failure.
void TSidraProgressFm::Failed(const std::string& message) {
  failed_ = true;
  dialogs::ShowMessage("The model run failed: " + message);
}

void TSidraProgressFm::AddLine(const std::string& line) { Memo1->appendPlainText(Q(line)); }
void TSidraProgressFm::ClearLines() { Memo1->clear(); }
void TSidraProgressFm::SetAge(const std::string& text) { Age->setText(Q(text)); }
void TSidraProgressFm::SetLiveWeight(const std::string& text) { LiveWeight->setText(Q(text)); }
void TSidraProgressFm::SetParity(const std::string& text) { ParityEdit->setText(Q(text)); }
void TSidraProgressFm::SetParityLabel(const std::string& caption) { ParityLabel->setText(Q(caption)); }
void TSidraProgressFm::SetParityVisible(bool visible) {
  ParityLabel->setVisible(visible);
  ParityEdit->setVisible(visible);
}
bool TSidraProgressFm::Due(QElapsedTimer& last) {
  if (last.isValid() && last.elapsed() < kScreenIntervalMs) return false;
  last.start();
  return true;
}

// The animal's edits and the parity label, not the whole form.
void TSidraProgressFm::PaintAnimal() {
  paintPending_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{Age, LiveWeight, ParityLabel, ParityEdit})
    if (w->isVisible()) w->repaint();
}

void TSidraProgressFm::Repaint() {
  if (Due(lastPaint_))
    PaintAnimal();
  else
    paintPending_ = true;
}

void TSidraProgressFm::ProcessMessages() {
  if (Due(lastEvents_)) QApplication::processEvents();
}

void TSidraProgressFm::WaitBegins(const std::string& folder) {
  stopWaiting_ = closeAfterRun_;
  labWaiting->setText(Q("Waiting for another program to finish writing to " + folder + " ..."));
  labWaiting->setVisible(true);
  btnStopWaiting->setVisible(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
}

bool TSidraProgressFm::KeepWaiting() {
  QApplication::processEvents();
  return !stopWaiting_;
}

void TSidraProgressFm::WaitEnds() {
  QApplication::restoreOverrideCursor();
  labWaiting->setVisible(false);
  btnStopWaiting->setVisible(false);
  stopWaiting_ = false;
}

}  // namespace sidra
