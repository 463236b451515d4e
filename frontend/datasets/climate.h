#pragma once
// The climate screen (TClimatefm, "Climatic Environment"): the shared list of named climates and, one
// day at a time, the hourly records of the current one (temperature and wind in the user's units).
// Copy a climate or a day, delete a climate while no data set uses it (or view those that do),
// export and import climates between folders, import a recording device's file or a data logger's
// CSV, print the list. The copy-day dialog (TCOpyClimateDayfm, "Copy day") picks the target date.

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/refdialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TpxwMainForm;
}

namespace datasets {

QDate ToQDate(rtl::TDateTime d);
rtl::TDateTime FromQDate(const QDate& d);

class TClimatefm : public TRefListForm {
public:
  TClimatefm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr);
  ~TClimatefm() override;

  QLineEdit* SearchEdt;
  QPushButton *CopyBtn, *DeleteBtn, *ImportBtn, *ExportBtn, *PrintBtn, *ViewBtn, *ImportFileBtn, *ImportGlmBtn;
  ui::TDBGrid *ClimListGrid, *ClimRecGrid;
  QDateEdit* DatePicker;
  QPushButton *CopyDayBtn, *FirstDayBtn, *PrevDayBtn, *NextDayBtn, *LastDayBtn;
  QPointer<QWidget> LastPreview;

  // Only the current climate's records of the date are shown.
  void ApplyFilter(rtl::TDateTime date);
  void RemoveFilter();
  rtl::TDateTime ShownDay() const { return day_; }
  void SetPickerDateRange(rtl::TDateTime first, rtl::TDateTime last, rtl::TDateTime date);
  // The current climate's earliest and latest record dates; the zero date without records.
  rtl::TDateTime GetFirstClimateDate() const;
  rtl::TDateTime GetLastClimateDate() const;
  void SetColumnUnits();
  // The picker on the climate's first date, filtered on it.
  void ShowClimate();
  // The shown day moved by a number of days; refused outside the climate's dates.
  void StepDay(int days);
  // The source day's records onto the target date: copied when it has none, else (when confirmed)
  // each target hour that the source has takes the source's values.
  void CopyDay(rtl::TDateTime source, rtl::TDateTime target);
  void CallDeleteViewForm(bool deleteMode);
  void ImportFromFile();
  void ImportGlmFile();
  void PrintClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowCellHint();
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
  db::DataSource listDS_, recDS_;
  rtl::TDateTime day_ = 0;
  int64_t shownClimate_ = -1;
  bool settingPicker_ = false;
};

class TCOpyClimateDayfm : public QDialog {
public:
  TCOpyClimateDayfm(rtl::TDateTime source, rtl::TDateTime lastDate, QWidget* parent = nullptr);
  QCalendarWidget* Calendar;
  QPushButton *OKBtn, *CancelBtn;
  rtl::TDateTime Target() const { return FromQDate(Calendar->selectedDate()); }
};

}  // namespace datasets
