// LineMap: laying out a whole text, and the incremental relayout after an edit.
#include "editor/LineMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw {

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

}  // namespace

LineMap::LineMap(const GapText& text, bool wrap, const WrapMetrics& metrics, TextEncoding encoding)
    : text_(text), wrap_(wrap), utf8_(encoding == TextEncoding::Utf8), metrics_(metrics) {
  Rebuild();
}

// Each of these lays out afresh with the new setting and keeps the old one
// when that fails, so the map always describes its text as its settings say.
void LineMap::SetEncoding(TextEncoding encoding) {
  const bool old = std::exchange(utf8_, encoding == TextEncoding::Utf8);
  try {
    Rebuild();
  } catch (...) {
    utf8_ = old;
    throw;
  }
}

void LineMap::SetWrap(bool on) {
  const bool old = std::exchange(wrap_, on);
  try {
    Rebuild();
  } catch (...) {
    wrap_ = old;
    throw;
  }
}

void LineMap::SetMetrics(const WrapMetrics& m) {
  WrapMetrics fresh = m;
  std::swap(metrics_, fresh);
  if (!wrap_) return;
  try {
    Rebuild();
  } catch (...) {
    std::swap(metrics_, fresh);
    throw;
  }
}

// ----------------------------------------------------------------- queries

std::optional<Pos> LineMap::Start(LineNo i) const {
  if (i < 0 || i >= Count()) return std::nullopt;
  return display_[i];
}

LineNo LineMap::LineOf(Pos p) const {
  p = std::clamp<Pos>(p, 0, TextLength());
  return display_.UpperBound(p) - 1;
}

Pos LineMap::End(LineNo i) const {
  if (i < 0) return 0;
  if (i >= Count() - 1) return TextLength();
  Pos next = display_[i + 1];
  // A display line that ends a hard line gives up its CR LF; a wrapped one
  // ends where the next begins.
  if (text_.CrLfAt(next - 2)) return next - 2;
  return next;
}

bool LineMap::EndsAtWrap(LineNo i) const {
  auto next = Start(i + 1);
  return next && *next == End(i);
}

std::pair<Pos, Pos> LineMap::HardLineAround(Pos p) const {
  const auto i = hard_.UpperBound(std::clamp<Pos>(p, 0, TextLength())) - 1;
  return {hard_[i], i + 1 < hard_.Size() ? hard_[i + 1] : TextLength()};
}

LineNo LineMap::HardLineOf(Pos p) const { return hard_.UpperBound(std::clamp<Pos>(p, 0, TextLength())) - 1; }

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
    const unsigned char c = text_.At(i);
    double adv = metrics_.advance[c];
    Pos length = 1;  // bytes of the character at i
    if (c >= 0x80 && utf8_) [[unlikely]] {
      const DecodedChar d = text_.DecodeUtf8At(i);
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
  std::vector<Pos> hard{0};
  std::vector<Pos> display;
  const std::string_view all = text_.View();
  const char* data = all.data();
  const auto len = all.size();
  std::size_t from = 0;
  for (std::size_t i = 0; i + 1 < len;) {
    const void* hit = std::memchr(data + i + 1, '\n', len - i - 1);
    if (!hit) break;
    auto lf = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    if (data[lf - 1] == '\r') {
      WrapHardLine(static_cast<Pos>(from), static_cast<Pos>(lf - 1), display, never);
      from = lf + 1;
      hard.push_back(static_cast<Pos>(from));
    }
    i = lf;
  }
  WrapHardLine(static_cast<Pos>(from), static_cast<Pos>(len), display, never);
  hard_.Assign(std::move(hard));
  display_.Assign(std::move(display));
}

LineChange LineMap::Update(Pos at, Pos removed, Pos inserted) {
  const Pos delta = inserted - removed;
  // Old hard lines from the one before the edit to the one after its end
  // are in question: an edit can make or break a CR LF pair at either edge.
  const auto firstHard = hard_.UpperBound(std::max<Pos>(at - 1, 0)) - 1;
  const auto lastHard = hard_.UpperBound(at + removed + 1) - 1;
  const Pos from = hard_[firstHard];
  const bool hasTail = lastHard + 1 < hard_.Size();
  const Pos oldEnd = hasTail ? hard_[lastHard + 1] : TextLength() - delta;
  const Pos newEnd = oldEnd + delta;

  // A break is decided by the word that runs over its line's end, so only
  // the lines from the one above the edited word's first line can change:
  // the new layout starts there, which keeps typing in a long wrapped line
  // from re-wrapping it all. The word, not the edit: an over-long word is
  // broken inside, and shortening its last piece can pull all of it back up.
  Pos start = from;
  if (wrap_ && metrics_.width > 0) {
    Pos wordStart = std::max<Pos>(at - 1, 0);
    while (wordStart > from && !IsBlank(text_.At(wordStart - 1))) --wordStart;
    const LineNo line = LineOf(wordStart);
    if (line > 0) start = std::max(from, display_[line - 1]);
  }
  // Past the edit, where a new line starts at an old one's place (shifted),
  // with the same kind of start, every line after it is as it was: a line
  // start carries nothing over from the lines before it. The kind matters:
  // a hard start where a wrap start was (or the other way round) changes
  // the hard lines even when every display line stays.
  auto settled = [&](Pos p) {
    if (p <= at + inserted || (hasTail && p >= newEnd)) return false;
    const Pos old = p - delta;
    if (!display_.Contains(old)) return false;
    const bool wasHard = hard_.Contains(old);
    const bool isHard = text_.CrLfAt(p - 2);
    return wasHard == isHard;
  };

  // New hard and display starts of the rescanned region.
  std::vector<Pos> hard;  // after `from`, which stays
  std::vector<Pos> disp;
  Pos met = -1;           // where the new layout met the old one
  for (Pos lineFrom = start;;) {
    const Pos cr = text_.FindCrLf(lineFrom, newEnd);
    const bool crlf = cr >= 0;
    const Pos lineEnd = crlf ? cr : newEnd;
    met = WrapHardLine(lineFrom, lineEnd, disp, settled);
    if (met >= 0 || !crlf) break;
    lineFrom = lineEnd + 2;
    if (hasTail && lineFrom >= newEnd) break;  // the tail is kept
    hard.push_back(lineFrom);
  }
  LineChange change;
  // The line above the edit's changed only if its end moved.
  const auto oldFirst = display_.LowerBound(start);
  change.changedFrom = disp.front();
  if (disp.size() > 1 && oldFirst + 1 < display_.Size() && disp[1] == display_[oldFirst + 1] && disp[1] < at)
    change.changedFrom = disp[1];

  // Old starts from `start` up to the meeting point (or the tail, or the end).
  const bool bounded = met >= 0 || hasTail;
  const Pos newStop = met >= 0 ? met : newEnd;
  const Pos oldStop = newStop - delta;
  while (!hard.empty() && bounded && hard.back() >= newStop) hard.pop_back();

  const auto dispEnd = bounded ? std::max(oldFirst, display_.LowerBound(oldStop)) : display_.Size();
  const auto hardFirst = firstHard + 1;
  const auto hardEnd = bounded ? std::max(hardFirst, hard_.LowerBound(oldStop)) : hard_.Size();
  // Room for both first: once one list is spliced, nothing may fail.
  const auto dispAdded = static_cast<std::ptrdiff_t>(disp.size());
  const auto hardAdded = static_cast<std::ptrdiff_t>(hard.size());
  display_.Reserve(dispAdded - (dispEnd - oldFirst));
  hard_.Reserve(hardAdded - (hardEnd - hardFirst));
  display_.Splice(oldFirst, dispEnd, disp, delta);
  hard_.Splice(hardFirst, hardEnd, hard, delta);
  change.unchangedFrom = bounded ? newStop : TextLength() + 1;
  return change;
}

}  // namespace tw
