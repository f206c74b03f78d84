// MemoViewGlyphs: the advance, glyph and way of drawing of each character
// past U+007F that a UTF-8 text shows, measured once per font when first met.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <unordered_map>

#include "ui/MemoView.h"

namespace tw {

class MemoView::WideGlyphs {
 public:
  WideGlyphs(const QFont& font, const QRawFont& raw, double boxAdvance)
      : metrics_(font), raw_(raw), boxAdvance_(boxAdvance) {}

  const WideGlyph& Of(char32_t c) {
    auto [it, fresh] = cache_.try_emplace(c);
    if (fresh) it->second = Measure(c);
    return it->second;
  }

 private:
  WideGlyph Measure(char32_t c) const {
    WideGlyph g;
    if (c == 0xFEFF) return g;  // the byte-order mark (and ZWNBSP) shows as nothing
    if (c < 0xA0) {             // C1 controls, as in Windows-1252 text
      g.kind = GlyphKind::Box;
      g.advance = boxAdvance_;
      return g;
    }
    const QString text = QString::fromUcs4(&c, 1);
    // Measured with the font's fallback, so a script the font lacks still
    // gets its width.
    g.advance = metrics_.horizontalAdvance(text);
    if (raw_.isValid() && raw_.supportsCharacter(static_cast<uint>(c))) {
      g.kind = GlyphKind::Glyph;
      g.glyph = raw_.glyphIndexesForString(text).value(0);
    } else {
      g.kind = GlyphKind::Fallback;
    }
    return g;
  }

  QFontMetricsF metrics_;
  QRawFont raw_;
  double boxAdvance_;  // pixels
  std::unordered_map<char32_t, WideGlyph> cache_;
};

}  // namespace tw
