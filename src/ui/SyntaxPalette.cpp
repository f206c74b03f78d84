// SyntaxPalette: one hue per kind, its lightness moved away from the
// ground's until the contrast is enough.
#include "ui/SyntaxPalette.h"

#include "ui/Contrast.h"

namespace tw {

namespace {

constexpr double kReadable = 4.5;

struct Hue {
  double degrees;
  double saturation;  // 0 for the greys of comments
};

Hue HueOf(TokenKind k) {
  switch (k) {
    case TokenKind::TagDelimiter:
    case TokenKind::TagName: return {60, 1.0};  // yellow: the one hue that stays vivid on the dark green
    case TokenKind::AttrName:
    case TokenKind::AttrEquals: return {185, 1.0};
    case TokenKind::AttrValue: return {25, 1.0};
    case TokenKind::CharRef: return {320, 1.0};
    case TokenKind::Comment:
    case TokenKind::CssComment:
    case TokenKind::JsComment: return {0, 0.0};
    case TokenKind::Doctype:
    case TokenKind::Declaration:
    case TokenKind::Instruction: return {270, 0.6};
    case TokenKind::CssSelector: return {60, 1.0};
    case TokenKind::CssProperty: return {185, 1.0};
    case TokenKind::CssValue: return {25, 1.0};
    case TokenKind::CssString:
    case TokenKind::JsString:
    case TokenKind::JsTemplate: return {90, 1.0};
    case TokenKind::CssAtRule:
    case TokenKind::JsKeyword: return {280, 1.0};
    case TokenKind::CssPunctuation:
    case TokenKind::JsPunctuation: return {220, 0.5};
    case TokenKind::JsNumber: return {30, 1.0};
    case TokenKind::JsRegex: return {340, 1.0};
    case TokenKind::Text:
    case TokenKind::Space:
    case TokenKind::JsIdentifier: break;
  }
  return {0, -1};  // the font's colour
}

QColor ReadableOn(const QColor& ground, Hue hue) {
  // Toward white on a dark ground, toward black on a light one; the far
  // end always reads (white or black stands 4.58:1 or more from any ground).
  const bool lighter = ContrastRatio(Qt::white, ground) >= ContrastRatio(Qt::black, ground);
  for (double l = lighter ? 0.6 : 0.4; lighter ? l <= 1.0 : l >= 0.0; l += lighter ? 0.025 : -0.025) {
    const QColor c = QColor::fromHslF(static_cast<float>(hue.degrees / 360.0), static_cast<float>(hue.saturation),
                                      static_cast<float>(l));
    if (ContrastRatio(c, ground) >= kReadable) return c;
  }
  return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

SyntaxPalette SyntaxPaletteOn(const QColor& ground, const QColor& text) {
  SyntaxPalette palette;
  for (int k = 0; k < kTokenKindCount; ++k) {
    const Hue hue = HueOf(static_cast<TokenKind>(k));
    palette.colours[static_cast<std::size_t>(k)] = hue.saturation < 0 ? text : ReadableOn(ground, hue);
  }
  return palette;
}

}  // namespace tw
