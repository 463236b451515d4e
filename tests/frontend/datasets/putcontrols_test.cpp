/*
 * Checks where PutStatusPanelControls puts a status panel's button and its three text controls,
 * and which order key OrderKeyAfter gives a copied row. The placement cases build real widgets
 * under a form, make one call and read back parents and positions. The mode decides the vertical
 * places, while the horizontal ones follow the same rule in every mode.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "frontend/datasets/putcontrols.h"

namespace {

using datasets::PutStatusPanelControls;

TEST(PutStatusPanelControls, PlacesTheFourControlsByMode) {
  struct Case {
    int panelW, panelH, buttonW, buttonH, editH;
    int mode;
    int buttonX, buttonY, editY;
  };
  // The button ends 30 short of the right edge: 500 - 72 - 30 = 398. Mode 1 gives 34 - 25 - 5 = 4;
  // mode 2 gives (34 - 21) / 2 = 6 for an edit.
  const Case cases[] = {
      {500, 34, 72, 25, 25, 1, 398, 4, 4},   // bottom-aligned, 5 up
      {500, 34, 72, 25, 21, 2, 398, 4, 6},   // centred
      {500, 20, 72, 25, 21, 2, 398, -2, 0},  // a control taller than the panel: negative, truncated toward 0
      {500, 34, 72, 25, 21, 0, 398, 5, 7},   // mode 0: only the button's top
      {300, 34, 50, 25, 21, 9, 220, 7, 7},   // any other mode: no vertical change
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Declared before the controls, so destroyed after them; a Qt parent that went first would try
    // to delete its stack-allocated children.
    QWidget form, panel(&form);
    panel.resize(c.panelW, c.panelH);
    QPushButton button("Close", &form);
    // Every control starts at y 7, so a 7 in the table means "not moved".
    button.setGeometry(0, 7, c.buttonW, c.buttonH);
    QWidget client(&form), dataSet(&form);
    client.setGeometry(0, 7, 100, c.editH);
    dataSet.setGeometry(0, 7, 100, c.editH);
    QLabel separator(":", &form);
    separator.setGeometry(0, 7, 12, 13);
    PutStatusPanelControls(&panel, &button, &client, &separator, &dataSet, static_cast<unsigned char>(c.mode));
    EXPECT_EQ(button.parentWidget(), &panel);
    EXPECT_EQ(button.x(), c.buttonX);
    EXPECT_EQ(button.y(), c.buttonY);
    EXPECT_EQ(client.x(), 10);
    // Each control starts where the one before it ends: 10 + 100 = 110, then 110 + 12 = 122.
    EXPECT_EQ(separator.x(), 110);
    EXPECT_EQ(dataSet.x(), 122);  // clear of the separator, whatever its width
    EXPECT_EQ(client.y(), c.editY);
  }
}

TEST(PutStatusPanelControls, AMissingControlMovesNothing) {
  QWidget panel;
  panel.resize(500, 34);
  QPushButton button("Close");
  button.move(1, 1);
  QLabel separator(":");
  QWidget client;
  // With one control null, the button must not even be moved into the panel.
  PutStatusPanelControls(&panel, &button, &client, &separator, nullptr, 2);
  EXPECT_EQ(button.parentWidget(), nullptr);
  EXPECT_EQ(button.pos(), QPoint(1, 1));
}

TEST(OrderKeyAfter, ACopyGoesMidwayToTheNextRowOrOnePastTheLast) {
  EXPECT_EQ(datasets::OrderKeyAfter(3, 4), 3.5);
  // Copying again after the same row halves the gap once more: (3 + 3.5) / 2 = 3.25.
  EXPECT_EQ(datasets::OrderKeyAfter(3, 3.5), 3.25);
  EXPECT_EQ(datasets::OrderKeyAfter(7, std::nullopt), 8);
}

}  // namespace
