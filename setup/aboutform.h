#pragma once
// TfrmAboutSETUP, "About Porvex SETUP".

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace setup {

class TfrmAboutSETUP : public QWidget {
public:
  explicit TfrmAboutSETUP(QWidget* parent = nullptr);
  QLabel* labNotice;
  QLabel* labProduct;
  QLabel* labVersion;
  QPushButton* CloseBtn;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QWidget* panel_;
};

}  // namespace setup
