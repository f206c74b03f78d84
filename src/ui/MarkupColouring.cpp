// MarkupColouring: tokens of the painted bytes only; the scanner reads up to
// them lazily.
#include "ui/MarkupColouring.h"

namespace tw {

MarkupColouring::MarkupColouring(EditBuffer& buffer) : buffer_(buffer), scanner_(buffer) {
  subscription_ = buffer.AddListener([this](const BufferEvent& e) { OnEdit(e); });
}

const SyntaxPalette& MarkupColouring::PaletteFor(const QColor& ground, const QColor& text) {
  if (!paletteKnown_ || ground != paletteGround_ || text != paletteText_) {
    palette_ = SyntaxPaletteOn(ground, text);
    paletteGround_ = ground;
    paletteText_ = text;
    paletteKnown_ = true;
  }
  return palette_;
}

void MarkupColouring::Runs(Pos from, Pos to, const QColor& ground, const QColor& text, std::vector<Run>& out) {
  const SyntaxPalette& palette = PaletteFor(ground, text);
  tokens_.clear();
  scanner_.Tokens(from, to, tokens_);
  for (const Token& t : tokens_) {
    if (t.to <= from || t.from >= to) continue;
    const QColor& c = palette.Of(t.kind);
    if (c == text) continue;
    if (!out.empty() && out.back().to == t.from && out.back().colour == c) out.back().to = t.to;
    else out.push_back({t.from, t.to, c});
  }
}

void MarkupColouring::Frames(const QColor&, const QColor&, std::vector<Run>&) {}

void MarkupColouring::OnEdit(const BufferEvent& e) {
  if (!e.textChanged) return;
  const auto [from, to] = scanner_.Recoloured();
  if (from < to && onChanged) onChanged(from, to);
}

}  // namespace tw
