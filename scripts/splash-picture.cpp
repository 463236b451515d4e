// Writes frontend/shell/splash_picture.h: the splash window's picture drawn once, so that the
// program's start loads no fonts and draws no text for it. Build and run from the source root:
//   g++ -std=c++20 -fPIC scripts/splash-picture.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/splash
//   QT_QPA_PLATFORM=offscreen /tmp/splash > frontend/shell/splash_picture.h && scripts/format frontend/shell/splash_picture.h

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int width = 582, height = 383;
  // The text's coverage alone; the window lays it white over its blue.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setPen(Qt::white);
    QFont big = QGuiApplication::font();
    big.setPointSize(40);
    big.setBold(true);
    const int bigHeight = QFontMetrics(big).height();
    QFont small = QGuiApplication::font();
    small.setPointSize(14);
    const int smallHeight = QFontMetrics(small).height();
    const int top = (height - bigHeight - smallHeight) / 2;
    p.setFont(big);
    p.drawText(QRect(0, top, width, bigHeight), Qt::AlignCenter, "PORVEX");
    p.setFont(small);
    p.drawText(QRect(0, top + bigHeight, width, smallHeight), Qt::AlignCenter, "version 4");
  }
  // Runs of equal coverage, row after row, none longer than 255 pixels.
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (!runs.empty() && runs.back().second == alpha && runs.back().first < 255)
        ++runs.back().first;
      else
        runs.push_back({1, alpha});
    }
  std::printf(
      "#pragma once\n// The splash window's picture (scripts/splash-picture.cpp): its size, its background\n"
      "// (0xRRGGBB) and the white text's coverage over it, as runs of {pixels, coverage 0-255}, row\n"
      "// after row.\n\n#include <cstdint>\n\nnamespace shell {\n\n"
      "inline constexpr int kSplashWidth = %d;\ninline constexpr int kSplashHeight = %d;\n"
      "inline constexpr uint32_t kSplashBackground = 0x1f4e79;\n"
      "inline constexpr uint8_t kSplashRuns[][2] = {\n",
      width, height);
  for (size_t i = 0; i < runs.size(); ++i)
    std::printf("%s{%d, %d}", i == 0 ? "" : i % 12 == 0 ? ",\n" : ", ", runs[i].first, runs[i].second);
  std::printf("};\n\n}  // namespace shell\n");
  return 0;
}
