// LineMap: laying out a whole text, and the incremental relayout after an edit.
#include "editor/LineMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw {

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

}  // namespace

LineMap::LineMap(const std::string& text, bool wrap, const WrapMetrics& metrics, TextEncoding encoding)
    : text_(text), wrap_(wrap), utf8_(encoding == TextEncoding::Utf8), metrics_(metrics) {
  Rebuild();
}

void LineMap::SetEncoding(TextEncoding encoding) {
  utf8_ = encoding == TextEncoding::Utf8;
  Rebuild();
}

void LineMap::SetWrap(bool on) {
  wrap_ = on;
  Rebuild();
}

void LineMap::SetMetrics(const WrapMetrics& m) {
  metrics_ = m;
  if (wrap_) Rebuild();
}

// ----------------------------------------------------------------- queries

std::optional<Pos> LineMap::Start(LineNo i) const {
  if (i < 0 || i >= Count()) return std::nullopt;
  return display_[static_cast<std::size_t>(i)];
}

LineNo LineMap::LineOf(Pos p) const {
  p = std::clamp<Pos>(p, 0, TextLength());
  auto it = std::upper_bound(display_.begin(), display_.end(), p);
  return static_cast<LineNo>(it - display_.begin()) - 1;
}

Pos LineMap::End(LineNo i) const {
  if (i < 0) return 0;
  if (i >= Count() - 1) return TextLength();
  Pos next = display_[static_cast<std::size_t>(i + 1)];
  // A display line that ends a hard line gives up its CR LF; a wrapped one
  // ends where the next begins.
  if (next >= 2 && text_[static_cast<std::size_t>(next - 2)] == '\r' &&
      text_[static_cast<std::size_t>(next - 1)] == '\n')
    return next - 2;
  return next;
}

bool LineMap::EndsAtWrap(LineNo i) const {
  auto next = Start(i + 1);
  return next && *next == End(i);
}

// ------------------------------------------------------------------ layout

template <class Settled>
Pos LineMap::WrapHardLine(Pos from, Pos to, std::vector<Pos>& out, const Settled& settled) const {
  auto start = [&](Pos p) {
    if (settled(p)) return false;
    out.push_back(p);
    return true;
  };
  if (!start(from)) return from;
  const double width = metrics_.width;
  if (!wrap_ || width <= 0) return -1;
  Pos lineStart = from;
  Pos lastBreak = -1;  // just after the last blank of the current display line
  double x = 0;
  for (Pos i = from; i < to;) {
    auto c = static_cast<unsigned char>(text_[static_cast<std::size_t>(i)]);
    double adv = metrics_.advance[c];
    Pos length = 1;  // bytes of the character at i
    if (c >= 0x80 && utf8_) [[unlikely]] {
      const DecodedChar d = DecodeUtf8Char(text_, i);
      length = std::max(1, d.length);
      if (metrics_.wideAdvance) adv = metrics_.wideAdvance(d.codePoint);
    } else if (c == '\t' && metrics_.tabStop > 0) {
      adv = (std::floor(x / metrics_.tabStop) + 1) * metrics_.tabStop - x;
    }
    // Blanks may hang past the edge; anything else breaks the line, after
    // the last blank where there is one, inside an over-long word otherwise.
    if (x + adv > width && i > lineStart && !IsBlank(c)) {
      Pos brk = lastBreak > lineStart ? lastBreak : i;
      if (!start(brk)) return brk;
      lineStart = i = brk;
      lastBreak = -1;
      x = 0;
      continue;
    }
    x += adv;
    if (IsBlank(c)) lastBreak = i + 1;
    i += length;
  }
  return -1;
}

void LineMap::Rebuild() {
  const auto never = [](Pos) { return false; };
  hard_.assign(1, 0);
  display_.clear();
  const char* data = text_.data();
  const auto len = text_.size();
  std::size_t from = 0;
  for (std::size_t i = 0; i + 1 < len;) {
    const void* hit = std::memchr(data + i + 1, '\n', len - i - 1);
    if (!hit) break;
    auto lf = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    if (data[lf - 1] == '\r') {
      WrapHardLine(static_cast<Pos>(from), static_cast<Pos>(lf - 1), display_, never);
      from = lf + 1;
      hard_.push_back(static_cast<Pos>(from));
    }
    i = lf;
  }
  WrapHardLine(static_cast<Pos>(from), static_cast<Pos>(len), display_, never);
}

LineChange LineMap::Update(Pos at, Pos removed, Pos inserted) {
  const Pos delta = inserted - removed;
  // Old hard lines from the one before the edit to the one after its end
  // are in question: an edit can make or break a CR LF pair at either edge.
  auto firstHard = std::upper_bound(hard_.begin(), hard_.end(), std::max<Pos>(at - 1, 0)) -
                   hard_.begin() - 1;
  auto lastHard = std::upper_bound(hard_.begin(), hard_.end(), at + removed + 1) - hard_.begin() - 1;
  const Pos from = hard_[static_cast<std::size_t>(firstHard)];
  const bool hasTail = lastHard + 1 < static_cast<std::ptrdiff_t>(hard_.size());
  const Pos oldEnd = hasTail ? hard_[static_cast<std::size_t>(lastHard + 1)] : TextLength() - delta;
  const Pos newEnd = oldEnd + delta;

  // A break is decided by the word that runs over its line's end, so only
  // the lines from the one above the edited word's first line can change:
  // the new layout starts there, which keeps typing in a long wrapped line
  // from re-wrapping it all. The word, not the edit: an over-long word is
  // broken inside, and shortening its last piece can pull all of it back up.
  Pos start = from;
  if (wrap_ && metrics_.width > 0) {
    Pos wordStart = std::max<Pos>(at - 1, 0);
    while (wordStart > from && !IsBlank(static_cast<unsigned char>(text_[static_cast<std::size_t>(wordStart - 1)])))
      --wordStart;
    const LineNo line = LineOf(wordStart);
    if (line > 0) start = std::max(from, display_[static_cast<std::size_t>(line - 1)]);
  }
  const char* data = text_.data();
  // Past the edit, where a new line starts at an old one's place (shifted),
  // with the same kind of start, every line after it is as it was: a line
  // start carries nothing over from the lines before it. The kind matters:
  // a hard start where a wrap start was (or the other way round) changes
  // the hard lines even when every display line stays.
  auto settled = [&](Pos p) {
    if (p <= at + inserted || (hasTail && p >= newEnd)) return false;
    const Pos old = p - delta;
    if (!std::binary_search(display_.begin(), display_.end(), old)) return false;
    const bool wasHard = std::binary_search(hard_.begin(), hard_.end(), old);
    const bool isHard = p >= 2 && data[p - 2] == '\r' && data[p - 1] == '\n';
    return wasHard == isHard;
  };

  // New hard and display starts of the rescanned region.
  std::vector<Pos> hard;  // after `from`, which stays
  std::vector<Pos> disp;
  Pos met = -1;           // where the new layout met the old one
  for (Pos lineFrom = start;;) {
    Pos lineEnd = newEnd;
    bool crlf = false;
    for (Pos j = lineFrom; j + 1 < newEnd;) {
      const void* hit = std::memchr(data + j + 1, '\n', static_cast<std::size_t>(newEnd - j - 1));
      if (!hit) break;
      const Pos lf = static_cast<const char*>(hit) - data;
      if (data[lf - 1] == '\r') {
        lineEnd = lf - 1;
        crlf = true;
        break;
      }
      j = lf;
    }
    met = WrapHardLine(lineFrom, lineEnd, disp, settled);
    if (met >= 0 || !crlf) break;
    lineFrom = lineEnd + 2;
    if (hasTail && lineFrom >= newEnd) break;  // the tail is kept
    hard.push_back(lineFrom);
  }
  LineChange change;
  // The line above the edit's changed only if its end moved.
  auto oldFirst = std::lower_bound(display_.begin(), display_.end(), start);
  change.changedFrom = disp.front();
  if (disp.size() > 1 && oldFirst + 1 != display_.end() && disp[1] == oldFirst[1] && disp[1] < at)
    change.changedFrom = disp[1];

  // Old starts from `start` up to the meeting point (or the tail, or the end).
  const bool bounded = met >= 0 || hasTail;
  const Pos newStop = met >= 0 ? met : newEnd;
  const Pos oldStop = newStop - delta;
  while (!hard.empty() && bounded && hard.back() >= newStop) hard.pop_back();

  auto dispFirst = oldFirst;
  auto dispEnd = bounded ? std::lower_bound(dispFirst, display_.end(), oldStop) : display_.end();
  auto dispTail = display_.erase(dispFirst, dispEnd);
  for (auto it = dispTail; it != display_.end(); ++it) *it += delta;
  display_.insert(dispTail, disp.begin(), disp.end());

  auto hardFirst = hard_.begin() + firstHard + 1;
  auto hardEnd = bounded ? std::lower_bound(hardFirst, hard_.end(), oldStop) : hard_.end();
  auto hardTail = hard_.erase(hardFirst, hardEnd);
  for (auto it = hardTail; it != hard_.end(); ++it) *it += delta;
  hard_.insert(hardTail, hard.begin(), hard.end());
  change.unchangedFrom = bounded ? newStop : TextLength() + 1;
  return change;
}

}  // namespace tw
