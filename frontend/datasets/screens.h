#pragma once
// The data-set editors' screens in the main window's registry, and what joins a page to the main
// window: the page chain's commands are the window's menu items, saving is the window's.

#include <string>

#include <initializer_list>

#include "frontend/datasets/pagechain.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

class QHBoxLayout;

namespace shell {
class TpxwMainForm;
}

namespace datasets {

class TDataSetPage;

// The class name a page is registered under ("TDataSetListfm", "TSimOptfm", ...), and the main
// window's item that opens it ("pxEditDataSetList", ...).
std::string PageScreenName(TDataSetPageKind kind);
std::string PageItemName(TDataSetPageKind kind);

// The page's Previous, Next and F6 through the main window's items, its saving through the window.
void JoinMainWindow(TDataSetPage& page, shell::TpxwMainForm& main);

// Registers the data set list, the simulate-current dialog, the simulation options page and the
// multiple-run screen.
void RegisterDataSetScreens();

// The pages' small controls: a widget given its control name; a read-only framed text of a field; a
// check box of a text field storing on and off; a row of widgets, left-aligned.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}
ui::TDBText* FieldText(QWidget* parent, const char* name, db::DataSource& source, const char* field);
ui::TDBCheckBox* FieldCheck(QWidget* parent, const char* name, const char* caption, db::DataSource& source,
                            const char* field, const char* on, const char* off);
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets);

// A grid column of a field with its title and width in characters.
ui::TGridColumn GridColumn(const std::string& field, const std::string& title, int width);

// The ranges unit of a field ("days" for PIG.DB STRTAGE); empty when the pair has no ranges row.
std::string FieldUnitName(const std::string& table, const std::string& field);
// The user's unit of the unit class "kg".
std::string UserWeightUnit();

}  // namespace datasets
