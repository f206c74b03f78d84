// Selections read on every ground, and disabled texts stand out from theirs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "ui/Contrast.h"

namespace tw {
namespace {

TEST(ContrastTest, ratiosAreTheGuidelinesOwn) {
  // White on black is the greatest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0, 128, 0)), 5.14, 0.01);
  EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0x30, 0x8C, 0xC6)), 3.69, 0.01);
}

TEST(ContrastTest, selectionReadsAndStandsOutOnAnyGround) {
  // The named grounds are joined by a grid in steps of 17, which reaches both 0 and 255: 16 values
  // a channel, 4096 colours.
  std::vector<QColor> grounds = {QColor(0, 128, 0), Qt::white, Qt::black, QColor(0x80, 0x80, 0x80),
                                 QColor(0x30, 0x8C, 0xC6), QColor(0xFF, 0xFF, 0x00), QColor(0, 0, 0x80)};
  // Every ground the colour dialog can give, coarsely.
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 17) grounds.emplace_back(r, g, b);
  for (const QColor& ground : grounds) {
    const SelectionColours s = SelectionColoursOn(ground);
    // Two demands pull against each other: the text must read on the selection, and the selection
    // must differ from the ground around it.
    EXPECT_GE(ContrastRatio(s.text, s.ground), 4.5) << ground.name().toStdString();
    EXPECT_GE(ContrastRatio(s.ground, ground), 3.0) << ground.name().toStdString();
  }
}

TEST(ContrastTest, disabledTextsReachThreeToOne) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  // The palette belongs to the one application all tests share, so it is put back at the end. The
  // checks between are EXPECT, not ASSERT, so a failure doesn't skip that.
  const QPalette before = QApplication::palette();
  UseReadableDisabledTexts(*app);
  const QPalette p = QApplication::palette();
  EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Disabled, QPalette::Window)), 3.0);
  EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Disabled, QPalette::Button)), 3.0);
  EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)), 3.0);
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace tw
