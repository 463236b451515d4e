/*
 * Builds the optimiser expert's two input screens on top of TGrowerExpertForm, which supplies the
 * bound edits, the single answers row and the storing of pending edits. The precision screen is
 * generated from a table of captions and field stems, and its button stores the row without ending
 * the edit. The details screen reacts to a change of facility type by posting the row, then
 * notifying a listener, then going back into edit. A flag holds this reaction off until
 * construction is finished.
 */
#include "frontend/expert/optforms.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"

namespace expert {

TTvxPrecisFm::TTvxPrecisFm(shell::TPORVEXDMFM& dm, db::Table& answers) : TGrowerExpertForm(dm, answers) {
  setObjectName("TvxPrecisFm");
  setWindowTitle("Simulation Precision Information");
  auto* v = new QVBoxLayout(ClientArea());
  v->addWidget(Label("NoteLbl", "( All variables are annual averages)"));
  auto* grid = new QGridLayout;
  grid->addWidget(Label("ObservedLbl", "Observed"), 0, 2);
  grid->addWidget(Label("ToleranceLbl", "Tolerance between\npredicted and observed"), 0, 3);
  // The third entry is a stem from which the control and field names are made: "TotInc" gives the
  // edits TotIncObsEdt and TotIncTolEdt, bound to the fields TotIncObs and TotIncTol. A new line
  // here therefore needs both fields in the answers table.
  const struct {
    const char *group, *caption, *field;
  } rows[] = {{"", "Total Net Revenue", "TotNetRev"},
              {"", "Total Income", "TotInc"},
              {"", "Total Feed Costs", "TotFeedC"},
              {"", "Total Other Costs", "TotOtherC"},
              {"Grower Pig Sold", "male", "SoldMale"},
              {"", "female", "SoldFem"},
              {"Pigs on hand", "growers", "OnHandGr"},
              {"", "sows", "OnHandSow"},
              {"", "gilts", "OnHandGlt"},
              {"", "boars", "OnHandBoar"}};
  // Row 0 holds the column headings.
  int row = 1;
  for (const auto& r : rows) {
    const std::string field = r.field;
    // An empty group means that the line continues the group above it. "Grower Pig Sold" is
    // written beside "male" in row 5, and "female" in row 6 leaves that column blank.
    if (*r.group) grid->addWidget(Label((field + "GrpLbl").c_str(), r.group), row, 0);
    grid->addWidget(Label((field + "Lbl").c_str(), r.caption), row, 1);
    grid->addWidget(Edit((field + "ObsEdt").c_str(), (field + "Obs").c_str()), row, 2);
    grid->addWidget(Edit((field + "TolEdt").c_str(), (field + "Tol").c_str()), row, 3);
    ++row;
  }
  v->addLayout(grid);
  Button1 = new QPushButton("Save", ClientArea());
  Button1->setObjectName("Button1");
  connect(Button1, &QPushButton::clicked, this, [this] { Update(); });
  v->addWidget(Button1, 0, Qt::AlignLeft);
  v->addStretch();
  FormCreate();
}

// A click with nothing pending returns at once and does not start an edit. After a store the table
// is in edit state again, so the base class posts once more when the window is left or closed.
void TTvxPrecisFm::Update() {
  if (answers_.State() != db::dsEdit && answers_.State() != db::dsInsert) return;
  answers_.Post();
  answers_.Edit();
}

TTvxPigDetfm::TTvxPigDetfm(shell::TPORVEXDMFM& dm, db::Table& answers) : TGrowerExpertForm(dm, answers), dm_(dm) {
  setObjectName("TvxPigDetfm");
  setWindowTitle("Piggery Details and Options");
  auto* v = new QVBoxLayout(ClientArea());
  DBRadioGroup1 = new ui::TDBRadioGroup(ClientArea());
  DBRadioGroup1->setObjectName("DBRadioGroup1");
  DBRadioGroup1->setTitle("Type of facility under investigation");
  // Captions and stored values pair by position: "Existing Piggery" is stored as E and "New
  // Design" as N.
  DBRadioGroup1->SetChoices({{"Existing Piggery", "New Design"}, {"E", "N"}});
  DBRadioGroup1->SetDataSource(&AskGroDS);
  DBRadioGroup1->SetDataField("TypeOfFacility");
  // After the group has written the choice.
  for (int i = 0; i < 2; ++i)
    connect(DBRadioGroup1->Button(i), &QRadioButton::clicked, this, [this] { DBRadioGroup1Change(); });
  v->addWidget(DBRadioGroup1);
  auto* form = new QFormLayout;
  MinProportionEdt = Edit("MinProportionEdt", "MinProportion");
  MinRangeEdt = Edit("MinRangeEdt", "MinRange");
  form->addRow("Minimum acceptable proportion of resources used:", MinProportionEdt);
  form->addRow("Minimum range for price stability                            (+/-);", MinRangeEdt);
  v->addLayout(form);
  ObservationGrp = new ui::TDBRadioGroup(ClientArea());
  ObservationGrp->setObjectName("ObservationGrp");
  ObservationGrp->setTitle("Observation");
  // The same captions and stored values as in ObservationGroup, under a slightly different title;
  // a change to the stored values has to be made in both places.
  ObservationGrp->SetChoices({{"Show during analysis and Retain for subsequent review",
                               "Retain for subsequent review but do not show during analysis"},
                              {"False", "True"}});
  ObservationGrp->SetDataSource(&AskGroDS);
  ObservationGrp->SetDataField("Observation");
  v->addWidget(ObservationGrp);
  v->addStretch();
  FormCreate();
  // Cleared last, so DBRadioGroup1Change has no effect while the controls are being set up.
  creating_ = false;
}

// Reacts to a row in edit state but not to one being inserted, which differs from Update above.
void TTvxPigDetfm::DBRadioGroup1Change() {
  if (creating_ || answers_.State() != db::dsEdit) return;
  answers_.Post();
  // Told after the post, so a listener that reads the table finds the new facility type. Notices
  // may be null, and then the choice is still stored.
  if (dm_.Notices) shell::Tell(dm_.Notices->UpdateTarvixESCheckPrecision);
  answers_.Edit();
}

}  // namespace expert
