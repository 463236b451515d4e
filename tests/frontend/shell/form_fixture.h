#pragma once
// A screen on the base data-entry form over the ranges test collection's pig table: one
// range-checked edit per field, made before the form's creation handler runs, as a screen does.

#include <QTest>

#include <map>
#include <memory>
#include <string>

#include "foundation/qvedit/qvdbedit.h"
#include "frontend/shell/qvform.h"
#include "tests/foundation/ranges/ranges_fixture.h"

namespace formtest {

template <class Form>
class TestScreen : public Form {
public:
  TestScreen(db::DataSource& source, std::initializer_list<const char*> fields) : Form(nullptr) {
    for (const char* f : fields) {
      auto* e = new ranges::TqvDBEdit(this->ClientArea());
      e->setObjectName(QString("edt") + f);
      e->SetDataField(f);
      e->SetDataSource(&source);
      edits[f] = e;
    }
  }
  std::map<std::string, ranges::TqvDBEdit*> edits;
};

class FormTest : public rangestest::RangesTest {
protected:
  FormTest() { source.SetDataSet(&pig); }
  // Types text into an edit as the user does and leaves it (Enter would also click the form's
  // default button).
  static void Type(ui::TDBEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    edit->UpdateRecord();
  }
  db::DataSource source;
};

}  // namespace formtest
