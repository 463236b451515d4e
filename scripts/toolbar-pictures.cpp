// Writes frontend/shell/toolbar_pictures.h: the main window's tool bar pictures drawn once, so that
// the program's start draws no text for them. Build and run from the source root:
//   g++ -std=c++20 -fPIC scripts/toolbar-pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/pictures
//   QT_QPA_PLATFORM=offscreen /tmp/pictures > frontend/shell/toolbar_pictures.h && scripts/format frontend/shell/toolbar_pictures.h

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // A rounded square with the module's letters, 25 pixels.
  const char* const letters[] = {"P", "T", "C", "R", "Run", "Rp", "Rt", "Gp", "Gt"};
  const QColor colours[] = {QColor(40, 110, 60),  QColor(40, 70, 140), QColor(120, 80, 30),
                            QColor(110, 40, 110), QColor(170, 30, 30), QColor(40, 110, 60),
                            QColor(40, 70, 140),  QColor(40, 110, 60), QColor(40, 70, 140)};
  std::printf(
      "#pragma once\n// The tool bar's pictures (scripts/toolbar-pictures.cpp): 25 x 25 pixels each, 0xAARRGGBB\n"
      "// not premultiplied, row by row.\n\n#include <cstdint>\n\nnamespace shell {\n\n"
      "inline constexpr int kToolbarPictureSize = 25;\ninline constexpr int kToolbarPictures = 9;\n"
      "inline constexpr uint32_t kToolbarPicturePixels[kToolbarPictures][25 * 25] = {\n");
  for (int index = 0; index < 9; ++index) {
    QImage image(25, 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colours[index]);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 23, 23, 4, 4);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(index == 4 ? 9 : 11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 25, 25), Qt::AlignCenter, letters[index]);
    p.end();
    std::printf("    {  // %s\n", letters[index]);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 25; ++x)
        std::printf("%s0x%08X,%s", x == 0 ? "        " : " ", image.pixel(x, y), x == 24 ? "\n" : "");
    std::printf("    },\n");
  }
  std::printf("};\n\n}  // namespace shell\n");
  return 0;
}
