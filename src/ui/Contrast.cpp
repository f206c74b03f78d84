// Contrast: relative luminance and the colours chosen by it.
#include "ui/Contrast.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cstddef>

namespace tw {

namespace {

// Every 8-bit channel's linear value, worked out by the compiler (its pow is
// the C library's, to the last bit): calling pow at start maps the maths
// library's tables, a quarter of a megabyte of the program's memory.
constexpr std::array<double, 256> kLinearChannel = [] {
  std::array<double, 256> linear{};
  for (int value = 0; value < 256; ++value) {
    const double c = value / 255.0;
    linear[value] = c <= 0.03928 ? c / 12.92 : __builtin_pow((c + 0.055) / 1.055, 2.4);
  }
  return linear;
}();

double Channel(int value) { return kLinearChannel[static_cast<std::size_t>(value & 0xFF)]; }

double Luminance(const QColor& c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green()) + 0.0722 * Channel(rgb.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SelectionColours SelectionColoursOn(const QColor& ground) {
  // A light and a dark selection, each with its text far apart from it;
  // between them one always stands 3.8:1 or more from any ground.
  const SelectionColours light{QColor(0xFF, 0xFF, 0x00), QColor(Qt::black)};
  const SelectionColours dark{QColor(0x00, 0x00, 0x80), QColor(Qt::white)};
  return ContrastRatio(light.ground, ground) >= ContrastRatio(dark.ground, ground) ? light : dark;
}

void UseReadableDisabledTexts(QApplication& app) {
  QPalette p = QApplication::palette();
  for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    const QColor ground = p.color(QPalette::Disabled, text == QPalette::Text ? QPalette::Base
                                                     : text == QPalette::ButtonText ? QPalette::Button
                                                                                    : QPalette::Window);
    // A grey dark enough on a light ground, light enough on a dark one.
    QColor grey = ground.lightnessF() > 0.5 ? QColor(0x6E, 0x6E, 0x6E) : QColor(0xA8, 0xA8, 0xA8);
    if (ContrastRatio(grey, ground) < 3.0) grey = ground.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    p.setColor(QPalette::Disabled, text, grey);
  }
  // No etched shadow under disabled texts: it blurs them.
  p.setColor(QPalette::Disabled, QPalette::Light, p.color(QPalette::Disabled, QPalette::Window));
  app.setPalette(p);
}

}  // namespace tw
