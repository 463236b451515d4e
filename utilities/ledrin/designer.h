#pragma once
// TReportDesigner, "Report Designer": edits one band layout of the report store, and exactly this:
// the page's paper, orientation and margins; the bands (title, page header, group header and footer on
// a field, detail, summary, page footer) with their height and visibility; the elements label, data
// text (a dictionary field with its display format and alignment), system value (page n of m, date,
// time, report name), line and box, with position, size, font and frame; and the layout's data, one
// dictionary table or a join of RBJOIN.DB, limited to one simulation (designer_data.h). Rich text,
// images and charts show as frames that can be moved and are otherwise kept as they are. The page
// shows the bands and elements; an element is chosen by a click and moved by dragging it.

#include <functional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "platform/report/layout.h"
#include "utilities/ledrin/report_host.h"

namespace ledrin {

class TDesignPage;

// The text of the designer's help: what it edits.
extern const char* const kDesignerHelp;

class TReportDesigner : public QWidget {
public:
  explicit TReportDesigner(TReportHost& host, QWidget* parent = nullptr);
  ~TReportDesigner() override;

  // Starts editing a layout of the folder; itemId 0 for one not yet saved. Names the layout reads that
  // the dictionary or the folder does not know are reported, not read.
  void Edit(report::Layout layout, int folderId, int itemId);
  const report::Layout& Layout() const { return layout_; }
  bool Modified() const { return modified_; }
  int ItemId() const { return itemId_; }
  // The layout written to the report store; false, with the reason shown, when it is refused.
  bool Save();
  // Asks whether to save a modified layout; false when the user cancels.
  bool CanLeave();
  // The band and element being edited (-1 when none), by index in the layout's bands and in the band.
  void SelectBand(int band);
  void SelectElement(int element);
  int SelectedBand() const { return band_; }
  int SelectedElement() const { return element_; }

  std::function<void()> OnSaved;

  QComboBox* cbxPaper;
  QComboBox* cbxOrientation;
  QDoubleSpinBox* edtMarginLeft;
  QDoubleSpinBox* edtMarginTop;
  QDoubleSpinBox* edtMarginRight;
  QDoubleSpinBox* edtMarginBottom;
  QComboBox* cbxDataTable;
  QComboBox* cbxDataJoin;
  QListWidget* lstFields;
  QListWidget* lstBands;
  QComboBox* cbxBandKind;
  QPushButton* btnAddBand;
  QPushButton* btnDeleteBand;
  QDoubleSpinBox* edtBandHeight;
  QCheckBox* chkBandVisible;
  QComboBox* cbxGroupField;
  QListWidget* lstElements;
  QPushButton* btnAddLabel;
  QPushButton* btnAddDataText;
  QPushButton* btnAddSystemValue;
  QPushButton* btnAddLine;
  QPushButton* btnAddBox;
  QPushButton* btnDeleteElement;
  QLineEdit* edtText;
  QComboBox* cbxElementField;
  QLineEdit* edtFormat;
  QComboBox* cbxAlignment;
  QComboBox* cbxSystemValue;
  QDoubleSpinBox* edtLeft;
  QDoubleSpinBox* edtTop;
  QDoubleSpinBox* edtWidth;
  QDoubleSpinBox* edtHeight;
  QLineEdit* edtFontName;
  QDoubleSpinBox* edtFontSize;
  QCheckBox* chkBold;
  QCheckBox* chkItalic;
  QCheckBox* chkUnderline;
  QCheckBox* chkFrameLeft;
  QCheckBox* chkFrameTop;
  QCheckBox* chkFrameRight;
  QCheckBox* chkFrameBottom;
  TDesignPage* pnlPage;
  QLabel* lblDataNote;
  QPushButton* btnSave;
  QPushButton* btnPreview;
  QPushButton* btnHelp;
  QPushButton* btnClose;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  friend class TDesignPage;
  report::Element* CurrentElement();
  report::Band* CurrentBand();
  void Changed();
  void ShowPage();
  void ShowData();
  void ShowFields();
  void ShowBands();
  void ShowElements();
  void ShowElement();
  void DataTableChosen();
  void DataJoinChosen();
  void AddBand();
  void DeleteBand();
  void AddElement(report::ElementKind kind);
  void DeleteElement();
  // Applies the value of the control the user changed to the element being edited.
  void ElementEdited(const QObject* from);
  void BandEdited();
  void PageEdited();
  void Help();

  TReportHost& host_;
  report::Layout layout_;
  int folderId_ = 0;
  int itemId_ = 0;
  int band_ = -1;
  int element_ = -1;
  bool modified_ = false;
  bool showing_ = false;  // controls are being filled: their signals change nothing
};

// The page as drawn in the designer: the bands one below the other at their heights, each element's
// frame with its text; a click chooses an element, a drag moves it (to a tenth of a millimetre).
class TDesignPage : public QWidget {
public:
  explicit TDesignPage(TReportDesigner& designer);
  QSize sizeHint() const override;
  // Where an element stands on the drawing (pixels), for tests that drag it.
  QRect ElementRect(int band, int element) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  double Scale() const;            // pixels per millimetre
  double BandTop(int band) const;  // millimetres from the top of the drawing
  TReportDesigner& d_;
  bool dragging_ = false;
  QPointF start_;
  double startX_ = 0, startY_ = 0;
};

}  // namespace ledrin
