// LineMap: laying out a whole text, and the incremental relayout after an edit.
#include "editor/LineMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "editor/ByteScan.h"

namespace tw {

namespace {

// No byte among the eight that the wrap must look at one by one: a tab,
// the CR of a hard line's end, or a UTF-8 sequence.
bool PlainForWrap(std::uint64_t w, bool utf8, bool crlf) {
  if (utf8 && (w & bytescan::kHigh)) return false;
  if (bytescan::BytesEqual(w, '\t')) return false;
  return !(crlf && bytescan::BytesEqual(w, '\r'));
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

}  // namespace

LineMap::LineMap(const GapText& text, bool wrap, const WrapMetrics& metrics, TextEncoding encoding)
    : text_(text), wrap_(wrap), utf8_(encoding == TextEncoding::Utf8), metrics_(metrics),
      sixtyfourths_(SixtyfourthsOf(metrics)) {
  Rebuild();
}

// Each of these lays out afresh with the new setting and keeps the old one
// when that fails, so the map always describes its text as its settings say.
// The hard lines do not depend on them, except for a new text (Rebuild).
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
    RelayOut();
  } catch (...) {
    wrap_ = old;
    throw;
  }
}

void LineMap::SetMetrics(const WrapMetrics& m) {
  WrapMetrics fresh = m;
  Sixtyfourths whole = SixtyfourthsOf(m);
  std::swap(metrics_, fresh);
  std::swap(sixtyfourths_, whole);
  if (!wrap_) return;
  try {
    RelayOut();
  } catch (...) {
    std::swap(metrics_, fresh);
    std::swap(sixtyfourths_, whole);
    throw;
  }
}

// ----------------------------------------------------------------- queries

// A line's start and end are known once the line after it starts.
std::optional<Pos> LineMap::Start(LineNo i) const {
  if (i < 0) return std::nullopt;
  LayOutTo(0, i + 2);
  if (i >= display_.Size()) return std::nullopt;
  return display_[i];
}

LineNo LineMap::LineOf(Pos p) const {
  p = std::clamp<Pos>(p, 0, TextLength());
  LayOutTo(p, 0);
  return display_.UpperBound(p) - 1;
}

LineNo LineMap::ClampLine(LineNo i) const {
  if (i <= 0) return 0;
  LayOutTo(0, i + 2);
  return std::min(i, display_.Size() - 1);
}

LineNo LineMap::EstimatedCount() const {
  const LineNo known = display_.Size();
  if (complete_) return known;
  const Pos laid = display_.Back();
  // Each hard line still to come holds one display line at least.
  const LineNo hardAfter = hard_.Size() - hard_.UpperBound(laid);
  const double perLine = laid > 0 ? static_cast<double>(laid) / static_cast<double>(known - 1) : 80.0;
  const auto guess = static_cast<LineNo>(static_cast<double>(TextLength() - laid) / std::max(perLine, 1.0));
  return known + std::max(hardAfter, guess);
}

bool LineMap::LayOutMore(Pos bytes) const {
  if (complete_) return false;
  LayOutTo(display_.Back() + std::max<Pos>(bytes, 1), 0);
  return !complete_;
}

void LineMap::LayOutTo(Pos pos, LineNo lines) const {
  if (complete_ || (display_.Back() > pos && display_.Size() >= lines)) return;
  const Pos frontier = display_.Back();
  const LineNo before = display_.Size() - 1;  // lines known before the frontier's
  std::vector<Pos> out;  // from the frontier's own start on
  auto enough = [&](Pos p) {
    return p > pos && p > frontier && before + static_cast<LineNo>(out.size()) >= lines;
  };
  auto h = hard_.UpperBound(frontier) - 1;
  Pos lineFrom = frontier;
  bool done = false;
  for (;;) {
    const bool last = h + 1 >= hard_.Size();
    const Pos next = last ? TextLength() : hard_[h + 1];
    const Pos stop = WrapHardLine(lineFrom, last ? next : next - 2, out, enough);
    if (stop >= 0) {
      out.push_back(stop);
      break;
    }
    if (last) {
      done = true;
      break;
    }
    lineFrom = next;
    ++h;
  }
  // out[0] is the frontier, which is there already.
  const std::vector<Pos> fresh(out.begin() + 1, out.end());
  const LineNo n = display_.Size();
  display_.Reserve(static_cast<std::ptrdiff_t>(fresh.size()));
  display_.Splice(n, n, fresh, 0);
  complete_ = done;
}

Pos LineMap::End(LineNo i) const {
  if (i < 0) return 0;
  LayOutTo(0, i + 2);
  if (i >= display_.Size() - 1) return TextLength();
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

// Font advances come in 64ths of a pixel, and sums of those are exact in a
// double: added as whole 64ths they break the lines at the same places, and
// an integer sum does not wait for the previous floating-point add.
LineMap::Sixtyfourths LineMap::SixtyfourthsOf(const WrapMetrics& m) {
  Sixtyfourths f;
  auto whole = [](double v, std::int64_t& out) {
    const double scaled = v * 64;
    if (!(scaled >= 0 && scaled < 1e12) || scaled != std::floor(scaled)) return false;
    out = static_cast<std::int64_t>(scaled);
    return true;
  };
  f.exact = whole(m.width, f.width) && whole(m.tabStop, f.tabStop);
  for (std::size_t c = 0; f.exact && c < m.advance.size(); ++c) f.exact = whole(m.advance[c], f.advance[c]);
  return f;
}

template <class Settled>
Pos LineMap::WrapHardLine(Pos from, Pos to, std::vector<Pos>& out, const Settled& settled, Pos* crlf) const {
  const bool wrapping = wrap_ && metrics_.width > 0;
  if (crlf && !wrapping) {
    // Nothing to wrap: the line ends at the break, if there is one.
    *crlf = text_.FindCrLf(from, to);
    if (*crlf >= 0) to = *crlf;
    crlf = nullptr;
  }
  if (sixtyfourths_.exact && wrapping) {
    const std::size_t mark = out.size();
    bool exact = true;
    const Pos stop = WrapHardLineIn<std::int64_t>(from, to, out, settled, exact, crlf);
    if (exact) return stop;
    out.resize(mark);  // a character outside the table took a fraction of a 64th
  }
  bool exact = true;
  return WrapHardLineIn<double>(from, to, out, settled, exact, crlf);
}

template <class Unit, class Settled>
Pos LineMap::WrapHardLineIn(Pos from, Pos to, std::vector<Pos>& out, const Settled& settled, bool& exact,
                            Pos* crlf) const {
  if (crlf) *crlf = -1;
  constexpr bool kWhole = std::is_integral_v<Unit>;
  auto start = [&](Pos p) {
    if (settled(p)) return false;
    out.push_back(p);
    return true;
  };
  if (!start(from)) return from;
  if (!wrap_ || metrics_.width <= 0) return -1;
  const Unit width = kWhole ? static_cast<Unit>(sixtyfourths_.width) : static_cast<Unit>(metrics_.width);
  const Unit tabStop = kWhole ? static_cast<Unit>(sixtyfourths_.tabStop) : static_cast<Unit>(metrics_.tabStop);
  auto advanceOf = [&](unsigned char c) {
    if constexpr (kWhole)
      return sixtyfourths_.advance[c];
    else
      return metrics_.advance[c];
  };
  Pos lineStart = from;
  Pos lastBreak = -1;  // just after the last blank of the current display line
  Unit x = 0;
  const bool utf8 = utf8_;
  for (Pos i = from; i < to;) {
    // Most bytes take their table's advance and break nothing: a run of
    // them is read straight from the text's storage.
    {
      const std::string_view run = text_.RunAt(i);
      const char* const bytes = run.data();
      const Pos base = i;
      const Pos runEnd = std::min(to, i + static_cast<Pos>(run.size()));
      while (i < runEnd) {
        if constexpr (kWhole) {
          // Plain bytes that fit whole on the line are added sixteen or
          // eight at once: no break can fall among them (no advance is below
          // zero), and whole 64ths add up exactly in any order.
          const auto* u = reinterpret_cast<const unsigned char*>(bytes + (i - base));
          auto sumOf = [&](int n) {
            Unit sum = 0;
            for (int k = 0; k < n; k += 4)
              sum += (advanceOf(u[k]) + advanceOf(u[k + 1])) + (advanceOf(u[k + 2]) + advanceOf(u[k + 3]));
            return sum;
          };
#if defined(__SSE2__)
          if (runEnd - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
            int special = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
            if (crlf) special |= _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
            if (utf8) special |= _mm_movemask_epi8(v);
            if (!special) {
              const Unit sum = sumOf(16);
              if (x + sum <= width) {
                x += sum;
                if (const auto blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))))
                  lastBreak = i + 32 - std::countl_zero(blanks);
                i += 16;
                continue;
              }
            }
          }
#endif
          if (runEnd - i >= 8) {
            const std::uint64_t w = bytescan::Load(bytes + (i - base));
            if (PlainForWrap(w, utf8, crlf != nullptr)) {
              const Unit sum = sumOf(8);
              if (x + sum <= width) {
                x += sum;
                if (const std::uint64_t blanks = bytescan::BytesEqual(w, ' '))
                  lastBreak = i + 1 + (63 - std::countl_zero(blanks)) / 8;
                i += 8;
                continue;
              }
            }
          }
        }
        const auto c = static_cast<unsigned char>(bytes[i - base]);
        if (c == '\t' || (c >= 0x80 && utf8) || (c == '\r' && crlf)) break;
        const Unit adv = advanceOf(c);
        const bool blank = c == ' ';
        if (x + adv > width && i > lineStart && !blank) break;
        x += adv;
        if (blank) lastBreak = i + 1;
        ++i;
      }
      if (i >= to) break;
    }
    const unsigned char c = text_.At(i);
    if (crlf && c == '\r' && i + 1 < to && text_.At(i + 1) == '\n') {
      *crlf = i;  // the hard line ends here
      return -1;
    }
    Unit adv = advanceOf(c);
    Pos length = 1;  // bytes of the character at i
    if (c >= 0x80 && utf8_) [[unlikely]] {
      const DecodedChar d = text_.DecodeUtf8At(i);
      length = std::max(1, d.length);
      if (metrics_.wideAdvance) {
        const double wide = metrics_.wideAdvance(d.codePoint);
        if constexpr (kWhole) {
          const double scaled = wide * 64;
          if (!(scaled >= 0 && scaled < 1e12) || scaled != std::floor(scaled)) {
            exact = false;
            return -1;
          }
          adv = static_cast<Unit>(scaled);
        } else {
          adv = wide;
        }
      }
    } else if (c == '\t' && tabStop > 0) {
      if constexpr (kWhole)
        adv = (x / tabStop + 1) * tabStop - x;
      else
        adv = (std::floor(x / tabStop) + 1) * tabStop - x;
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
  // A hard line starts after each CR LF. Counted first, so the starts of a
  // big page are written once into room of their size.
  const std::string_view all = text_.View();
  const char* data = all.data();
  const auto len = all.size();
  std::vector<Pos> hard;
  hard.reserve(CountLineEnds(data, len).pairs + 1);
  hard.push_back(0);
  ForEachCrLf(data, len, [&hard](std::size_t cr) { hard.push_back(static_cast<Pos>(cr + 2)); });
  LineStarts fresh;
  fresh.Assign(std::move(hard));
  std::swap(hard_, fresh);
  try {
    RelayOut();
  } catch (...) {
    std::swap(hard_, fresh);
    throw;
  }
}

// Unwrapped, a display line is a hard line and costs nothing to lay out
// whole; wrapped, only the start is laid out now.
void LineMap::RelayOut() {
  LineStarts fresh;
  if (!wrap_ || metrics_.width <= 0) {
    fresh.Assign(hard_.Values());
    display_ = std::move(fresh);
    complete_ = true;
    return;
  }
  LineStarts old = std::move(display_);
  const bool wasComplete = complete_;
  display_ = std::move(fresh);
  complete_ = false;
  try {
    LayOutTo(eager_, 0);
  } catch (...) {
    display_ = std::move(old);
    complete_ = wasComplete;
    throw;
  }
}

// An edit past the first line not laid out changes no line laid out; of
// the hard starts only those an edit can make or break are looked for: one
// whose CR LF lies past the inserted bytes was there before.
void LineMap::UpdateHardOnly(Pos at, Pos removed, Pos inserted) {
  // A CR LF from the byte before the edit to its last inserted byte.
  std::vector<Pos> hard;
  const Pos to = std::min(at + inserted + 1, TextLength());
  for (Pos cr = text_.FindCrLf(std::max<Pos>(at - 1, 0), to); cr >= 0; cr = text_.FindCrLf(cr + 2, to))
    hard.push_back(cr + 2);
  const auto first = hard_.UpperBound(at);
  const auto last = std::max(first, hard_.LowerBound(at + removed + 2));
  hard_.Reserve(static_cast<std::ptrdiff_t>(hard.size()) - (last - first));
  hard_.Splice(first, last, hard, inserted - removed);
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
  const Pos frontier = complete_ ? TextLength() + 1 : display_.Back();  // old positions

  // A break is decided by the word that runs over its line's end, so only
  // the lines from the one above the edited word's first line can change:
  // the new layout starts there, which keeps typing in a long wrapped line
  // from re-wrapping it all. The word, not the edit: an over-long word is
  // broken inside, and shortening its last piece can pull all of it back up.
  Pos start = from;
  if (wrap_ && metrics_.width > 0) {
    Pos wordStart = std::max<Pos>(at - 1, 0);
    while (wordStart > from && !IsBlank(text_.At(wordStart - 1))) --wordStart;
    // Past the first line not laid out the edit changes no line laid out.
    if (wordStart > frontier) {
      UpdateHardOnly(at, removed, inserted);
      return {frontier, TextLength() + 1};
    }
    const LineNo line = KnownLineOf(wordStart);
    if (line > 0) start = std::max(from, display_[line - 1]);
  }
  // Past the edit, where a new line starts at an old one's place (shifted),
  // with the same kind of start, every line after it is as it was: a line
  // start carries nothing over from the lines before it. The kind matters:
  // a hard start where a wrap start was (or the other way round) changes
  // the hard lines even when every display line stays. Lines not laid out
  // before stay so: meeting the first of them is meeting the old layout.
  // A re-wrap that runs on stops a stretch past the edit; the rest is left
  // for later.
  const Pos rippleEnd = at + inserted + eager_;
  bool cut = false;
  auto settled = [&](Pos p) {
    if (p <= at + inserted || (hasTail && p >= newEnd)) return false;
    const Pos old = p - delta;
    if (old <= frontier && display_.Contains(old) && hard_.Contains(old) == text_.CrLfAt(p - 2)) return true;
    if (wrap_ && metrics_.width > 0 && p > rippleEnd) return cut = true;
    return false;
  };

  // New hard and display starts of the rescanned region.
  std::vector<Pos> hard;  // after `from`, which stays
  std::vector<Pos> disp;
  Pos met = -1;           // where the new layout met the old one, or was cut
  for (Pos lineFrom = start;;) {
    // The wrap finds the line's CR LF as it goes.
    Pos cr = -1;
    met = WrapHardLine(lineFrom, newEnd, disp, settled, &cr);
    const bool crlf = cr >= 0;
    const Pos lineEnd = crlf ? cr : newEnd;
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

  // Where no old line laid out is met, the layout ends at newStop, the
  // start of the first line not laid out; that holds for a layout cut
  // short, and for one that reached the tail before the old layout did.
  const bool lost = cut || (bounded && frontier < oldStop);
  if (lost) disp.push_back(newStop);
  const auto dispEnd = lost ? display_.Size()
                       : bounded ? std::max(oldFirst, display_.LowerBound(oldStop))
                                 : display_.Size();
  const auto hardFirst = firstHard + 1;
  const auto hardEnd = bounded ? std::max(hardFirst, hard_.LowerBound(oldStop)) : hard_.Size();
  // Room for both first: once one list is spliced, nothing may fail.
  const auto dispAdded = static_cast<std::ptrdiff_t>(disp.size());
  const auto hardAdded = static_cast<std::ptrdiff_t>(hard.size());
  display_.Reserve(dispAdded - (dispEnd - oldFirst));
  hard_.Reserve(hardAdded - (hardEnd - hardFirst));
  display_.Splice(oldFirst, dispEnd, disp, delta);
  hard_.Splice(hardFirst, hardEnd, hard, delta);
  if (lost) complete_ = false;
  else if (!bounded) complete_ = true;  // laid out to the text's end
  change.unchangedFrom = bounded && !lost ? newStop : TextLength() + 1;
  return change;
}

}  // namespace tw
