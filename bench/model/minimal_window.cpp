// The floor of a Qt Widgets program's start: one window shown, then the program ends, as the front
// end does without a screen once its main window is up.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
