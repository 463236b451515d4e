#pragma once
// The front end's start, in its fixed order: the data-set table checked and the data tables upgraded;
// the logger switched off; the main window, the splash, the table cleanup and the hidden run list
// made; the splash shown; the engine setting checked; the feed-formulation and the program's own
// tables upgraded; then the data modules and shared windows made in dependency order, each able to
// use those made before it. A step that fails ends the start before any main window is shown.
//
// The modules and windows of other parts of the front end join through their slots: a part
// registers a maker under its slot's name, and the start makes it in its place; a slot nobody has
// registered is passed over (its log line is still written).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace database {
class Tporvexdmfmbase;
}
namespace nc {
class Tncdmfm;
}

namespace shell {

class TpxwMainForm;
class TfrmSplash;
class TfrmTableCleanup;
class TForm3;
class TPORVEXDMFM;
class TDMMemory;

class TAppContext;

// A maker of one module or window; what it returns is kept until the program ends and freed in the
// reverse order of making. It finds what was made before it in the context, and puts there what the
// other parts reach.
using StartupMaker = std::function<std::shared_ptr<void>(TAppContext& app)>;

// The slots of other parts, in the order they are made: after the three windows, the client export
// and import windows ("TfrmExportClient", "TfrmImportClient"); among the data modules
// "TPorvexGraphDM", "TMiniModvarDMFM", "TReportDMFM", "TtvrDMFM", "TReportsdmfm", "TDietspdmfm",
// "Tesdmfm", "Testvxdmfm"; then the shared windows "TGenerateSpecFM", "TfrmPleaseWait",
// "TNCNutrntViewFM", "TPXDietsGridFM", "TImpNCtoPXDietsFM", "TPXDietsEditFM", "TReplaceNCNutsDlg",
// "TReplaceDietDlg", "TexpNCtoPXDietsFM", "Tesscreendmfm", "Tesscrgridfm", "Trunsviewerfm", "TBldRepFM",
// "TfrmAbout".
const std::vector<std::string>& StartupSlots();
// Registers (or replaces) the maker of a slot; rtl::Exception for a name that is not a slot.
void RegisterStartupMaker(const std::string& slot, StartupMaker maker);
void ClearStartupMakers();

// The start fills the context in as it makes the main window and the data modules, and empties it as
// it frees them.
class PorvexStartup {
public:
  explicit PorvexStartup(TAppContext& app);
  ~PorvexStartup();  // frees what the start made, last first
  PorvexStartup(const PorvexStartup&) = delete;
  PorvexStartup& operator=(const PorvexStartup&) = delete;

  // Runs the start up to the message loop. False when it ended: a missing or older data-set table
  // (the user told). Any other failure is raised, with nothing left shown.
  bool Start();
  // The main window shown; its first show hides the splash and turns table saving on.
  void ShowMainWindow();

  TAppContext& App() const { return app_; }
  TpxwMainForm* MainForm() const { return mainForm_.get(); }
  TfrmSplash* Splash() const { return splash_.get(); }
  TfrmTableCleanup* TableCleanup() const { return cleanup_.get(); }
  // Nobody shows it, so it is made the first time it is asked for.
  TForm3* Form3();
  database::Tporvexdmfmbase* BaseModule() const { return base_.get(); }
  TPORVEXDMFM* MainModule() const { return main_.get(); }
  TDMMemory* Memory() const { return memory_.get(); }
  nc::Tncdmfm* NCModule() const { return nc_.get(); }
  // What the registered makers made, by slot; null for a slot not made.
  std::shared_ptr<void> Made(const std::string& slot) const;

private:
  void MakeSlot(const std::string& slot);
  void Release();

  TAppContext& app_;
  std::unique_ptr<TpxwMainForm> mainForm_;
  std::unique_ptr<TfrmSplash> splash_;
  std::unique_ptr<TfrmTableCleanup> cleanup_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<database::Tporvexdmfmbase> base_;
  std::unique_ptr<TPORVEXDMFM> main_;
  std::unique_ptr<TDMMemory> memory_;
  std::unique_ptr<nc::Tncdmfm> nc_;
  std::vector<std::pair<std::string, std::shared_ptr<void>>> made_;
  bool ranges_ = false;
};

}  // namespace shell
