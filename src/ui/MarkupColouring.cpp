// MarkupColouring: tokens of the painted bytes only; the scanner reads up to
// them lazily.
#include "ui/MarkupColouring.h"

namespace tw {

MarkupColouring::MarkupColouring(EditBuffer& buffer, Matcher match)
    : buffer_(buffer), scanner_(buffer), match_(std::move(match)) {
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

void MarkupColouring::Frames(const QColor& ground, const QColor& text, std::vector<Run>& out) {
  if (frames_.empty()) return;
  const QColor& colour = PaletteFor(ground, text).Of(TokenKind::TagName);
  for (const auto& [from, to] : frames_) out.push_back({from, to, colour});
}

bool MarkupColouring::MayBeInTagName(Pos caret) const {
  const GapText& t = buffer_.Content();
  const auto nameByte = [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
           c == '_' || c == '.' || c >= 0x80;
  };
  constexpr Pos kLongestName = 64;  // bytes looked back at most
  Pos i = caret;
  while (i > 0 && caret - i < kLongestName && nameByte(t.At(i - 1))) --i;
  if (i < buffer_.TextLength() && i > 0 && t.At(i - 1) == '/') --i;
  if (i == 0 || t.At(i - 1) != '<') return false;
  // A tag the text ends in before its > pairs with nothing.
  constexpr Pos kLookAhead = 4096;  // bytes; past them the tag pairs decide
  const Pos length = buffer_.TextLength();
  return length - caret > kLookAhead || t.Find('>', caret, length) >= 0;
}

void MarkupColouring::UpdateFrames() {
  std::vector<std::pair<Pos, Pos>> frames;
  const Pos caret = buffer_.Caret();
  if (match_ && MayBeInTagName(caret))
    if (const std::optional<TagMatch> m = match_(caret)) {
      frames.emplace_back(m->here.open, m->here.close);
      frames.emplace_back(m->partner.open, m->partner.close);
    }
  if (frames == frames_) return;
  std::swap(frames, frames_);
  if (!onChanged) return;
  for (const auto& [from, to] : frames) onChanged(from, to);  // where the frames were, shifted by an edit or not
  for (const auto& [from, to] : frames_) onChanged(from, to);
}

void MarkupColouring::OnEdit(const BufferEvent& e) {
  if (e.textChanged) {
    // The frames kept, where their bytes are now.
    for (auto& frame : frames_)
      for (Pos* p : {&frame.first, &frame.second})
        if (*p >= e.at + e.removed) *p += e.inserted - e.removed;
        else if (*p > e.at) *p = e.at;
    const auto [from, to] = scanner_.Recoloured();
    if (from < to && onChanged) onChanged(from, to);
  }
  // Only a caret after "<name" or "</name" asks the tag pairs.
  if (!frames_.empty() || MayBeInTagName(buffer_.Caret())) UpdateFrames();
}

}  // namespace tw
