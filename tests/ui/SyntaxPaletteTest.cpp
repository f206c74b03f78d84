// The syntax colours read on every ground the user can pick.
#include <gtest/gtest.h>

#include "ui/Contrast.h"
#include "ui/SyntaxPalette.h"

namespace tw {
namespace {

// These kinds are drawn in the font colour passed to SyntaxPaletteOn, so the palette cannot
// promise contrast for them.
bool KeepsTheFontsColour(TokenKind k) {
  return k == TokenKind::Text || k == TokenKind::Space || k == TokenKind::JsIdentifier;
}

TEST(SyntaxPalette, everyKindReadsOnAGridOfGroundsAndTheDefaultGreen) {
  // Steps of 17 reach 255 exactly, giving 16 values per channel and 16 * 16 * 16 = 4096 grounds
  // besides the green.
  std::vector<QColor> grounds{QColor(0, 128, 0)};
  for (int r = 0; r <= 255; r += 17)
    for (int g = 0; g <= 255; g += 17)
      for (int b = 0; b <= 255; b += 17) grounds.emplace_back(r, g, b);
  for (const QColor& ground : grounds) {
    const SyntaxPalette palette = SyntaxPaletteOn(ground, Qt::white);
    for (int k = 0; k < kTokenKindCount; ++k) {
      const auto kind = static_cast<TokenKind>(k);
      if (KeepsTheFontsColour(kind)) continue;
      EXPECT_GE(ContrastRatio(palette.Of(kind), ground), 4.5) << ground.name().toStdString() << " kind " << k;
    }
  }
}

// An unusual colour such as 1, 2, 3 shows that the font's colour is passed through unchanged, even
// on a ground where it reads poorly.
TEST(SyntaxPalette, textOutsideTagsKeepsTheFontsColour) {
  const SyntaxPalette palette = SyntaxPaletteOn(QColor(0, 128, 0), QColor(1, 2, 3));
  EXPECT_EQ(palette.Of(TokenKind::Text), QColor(1, 2, 3));
  EXPECT_NE(palette.Of(TokenKind::TagName), palette.Of(TokenKind::AttrName));
  EXPECT_NE(palette.Of(TokenKind::Comment), palette.Of(TokenKind::TagName));
}

}  // namespace
}  // namespace tw
