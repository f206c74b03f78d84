// SyntaxPalette: the colour of each kind of markup token on the editor's
// ground, chosen as the selection colours are: readable on any ground.
#pragma once

#include <QColor>
#include <array>

#include "markup/MarkupTokens.h"

namespace tw {

struct SyntaxPalette {
  std::array<QColor, kTokenKindCount> colours;
  const QColor& Of(TokenKind k) const { return colours[static_cast<std::size_t>(k)]; }
};

// Every kind keeps a hue of its own and reads at 4.5:1 or better against
// `ground`; the page's own text, white space and script names take `text`,
// the font's colour.
SyntaxPalette SyntaxPaletteOn(const QColor& ground, const QColor& text);

}  // namespace tw
