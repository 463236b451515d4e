#pragma once
// The grower data set's pages in the main window over the demo collection: pages opened through the
// window's commands, controls found by name, typing and leaving an edit as the user does.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "frontend/datasets/screens.h"
#include "platform/db/table.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace mainwintest {

class GrowerPagesTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    datasets::RegisterDataSetScreens(context);
    window->UpdateCommands();
    Show();
    GoToDataSet(kDemoGrower);
  }
  void GoToDataSet(int dsnum) { ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{dsnum})})); }
  template <class T>
  T* Screen(const char* className) {
    return dynamic_cast<T*>(window->ScreenWindow(className));
  }
  // The page of a command, opened through the main window.
  template <class T>
  T* Open(const char* item, const char* className) {
    Trigger(item);
    QApplication::processEvents();
    T* page = Screen<T>(className);
    EXPECT_NE(page, nullptr) << className;
    return page;
  }
  template <class T>
  static T* Control(QWidget* page, const char* name) {
    T* w = page ? page->findChild<T*>(name) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Types the text over an edit's text and leaves the edit.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
  }
  // Chooses a drop-down item as the user does.
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Rows of a pxwdata table, read afresh.
  static std::unique_ptr<db::Table> Read(const char* table, const std::string& filter) {
    auto t = std::make_unique<db::Table>("pxwdata", table);
    t->SetFilter(filter);
    t->SetFiltered(true);
    t->Open();
    return t;
  }
  // Pending deferred deletes (closed pages) carried out.
  static void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace mainwintest
