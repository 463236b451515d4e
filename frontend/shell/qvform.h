#pragma once
// TqvForm: the base of every data-entry screen. A screen built on it gets, once it has made its
// controls and calls FormCreate: every range-checked edit (TqvDBEdit) with the minimum, maximum,
// display format and hint of its field from the ranges table; every such field that has a ranges row
// shown in the user's units and stored in standard units (the field's text handlers replaced); every
// control showing hints as the program's hints option says; a Close button; and, as an MDI child,
// the screen freed when closed (a screen that is not one is hidden).
//
// TqvFormUTVX, the optimiser screens' twin (frontend/datasets), is this form with the other unit
// form: it keeps text handlers a field already has, ignores the conversion switch and writes no
// thousands separators.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "foundation/qvedit/qvdbedit.h"
#include "foundation/ranges/unit_fields.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/hints.h"

namespace database {
class Tporvexdmfmbase;
}

namespace shell {

enum class TFormStyle { fsNormal, fsMDIChild };
enum class TCloseAction { caNone, caHide, caFree };

class TqvForm : public QWidget {
public:
  // dm gives the current client (ClientDS) and the hints setting (pxsetup); the data-set edit shows
  // dataSetField of dataSetSource (the current data set's DATASET of DataSourcePX when not given).
  // Without dm the status edits are unbound and hints are on.
  explicit TqvForm(database::Tporvexdmfmbase* dm, QWidget* parent = nullptr,
                   ranges::TUnitForm unitForm = ranges::TUnitForm::qvForm, db::DataSource* dataSetSource = nullptr,
                   const std::string& dataSetField = "DATASET");
  ~TqvForm() override;

  // Where a screen puts its own controls (above the status panel).
  QWidget* ClientArea() const { return clientArea_; }
  // The bottom panel that holds the Close button, the client and data-set edits and the status bar.
  QWidget* StatusPanel() const { return statusPanel_; }

  QPushButton* CloseFormBtn;
  ui::TStatusBar* StatusBar1;
  ui::TDBEdit* ClientDBT;
  ui::TDBEdit* DataSetDBT;
  QLabel* SemiColonLbl;

  TFormStyle FormStyle = TFormStyle::fsMDIChild;
  bool KeyPreview = true;
  ranges::TUnitForm UnitForm() const { return unitForm_; }

  // The creation handler: hints, then the ranges and the unit text handlers of every range-checked
  // edit, in the order the controls were made. A screen calls it once its controls exist.
  void FormCreate();
  void CloseFormBtnClick();
  void FormClose(TCloseAction& action);
  // The text handlers put on the fields of range-checked edits.
  void UnitFieldGetText(db::Field& field, std::string& text, bool displayText);
  void UnitFieldSetText(db::Field& field, const std::string& text);

  // Every range-checked edit of the form, in creation order.
  std::vector<ranges::TqvDBEdit*> RangeEdits() const;

protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter that no control took (an edit takes it only to write its text) clicks the default button,
  // the Close button unless a screen makes another one the default.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Whether the form may close, asked after a focused edit's text was written; a screen that must
  // post or check something first overrides it.
  virtual bool CloseQuery() { return true; }
  // Places the four status controls on the status panel whenever it is shown or resized; screens
  // with a placement of their own override it.
  virtual void PlaceStatusControls();

private:
  database::Tporvexdmfmbase* dm_;
  ranges::TUnitForm unitForm_;
  QWidget* clientArea_;
  QWidget* statusPanel_;
};

}  // namespace shell
