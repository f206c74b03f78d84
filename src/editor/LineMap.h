// LineMap: where the hard lines and the display lines of a text start, kept
// up to date edit by edit; with word wrap on, display lines break where the
// wrap metrics say.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "editor/Encoding.h"
#include "editor/GapText.h"
#include "editor/LineStarts.h"

namespace tw {

using LineNo = std::ptrdiff_t;  // display-line number, from 0

// What the line map needs to know about the font to break display lines. In
// Windows-1252 one advance per byte value describes the font completely; in
// UTF-8 the table serves ASCII and `wideAdvance` the characters past it.
struct WrapMetrics {
  double width = 0;                  // pixels available for text
  std::array<double, 256> advance{}; // pixels per byte value
  double tabStop = 0;                // pixels between tab stops
  // Pixels of a character from U+0080 on in UTF-8 text; without it, the
  // advance of its first byte.
  std::function<double(char32_t)> wideAdvance;
};

// What an edit did to the display lines: those starting before changedFrom,
// and at or after unchangedFrom, hold what they held before the edit (those
// after it shifted by it); unchangedFrom is past the text's end when none do.
struct LineChange {
  Pos changedFrom = 0;    // byte index
  Pos unchangedFrom = 0;  // byte index
};

class LineMap {
 public:
  // Lays out `text`, which the map goes on reading: its owner calls Update
  // after every change of it.
  explicit LineMap(const GapText& text, bool wrap = false, const WrapMetrics& metrics = {},
                   TextEncoding encoding = TextEncoding::Windows1252);
  LineMap(GapText&&, bool = false, const WrapMetrics& = {}, TextEncoding = {}) = delete;
  LineMap(const LineMap&) = delete;
  LineMap& operator=(const LineMap&) = delete;

  bool Wrap() const { return wrap_; }
  const WrapMetrics& Metrics() const { return metrics_; }
  // These lay the whole text out afresh (the metrics only while wrapping).
  // Every change of the map, these and Update, is whole or none: when one
  // throws (out of memory) the map is as it was.
  void SetWrap(bool on);
  void SetEncoding(TextEncoding encoding);
  void SetMetrics(const WrapMetrics& m);
  void Rebuild();
  // Brings the map up to date after `removed` bytes at `at` were replaced by
  // the `inserted` bytes now there. Re-wraps only the display lines the
  // edit can have changed, so typing in a long wrapped line stays cheap.
  LineChange Update(Pos at, Pos removed, Pos inserted);

  // Display lines, the empty one after a final line break included.
  LineNo Count() const { return display_.Size(); }
  std::optional<Pos> Start(LineNo i) const;
  // The display line holding p (clipped to the text).
  LineNo LineOf(Pos p) const;
  // End of display line i's characters, its line break excluded.
  Pos End(LineNo i) const;
  // Whether display line i is cut by the wrap rather than ended by a break.
  bool EndsAtWrap(LineNo i) const;
  // The hard line holding p: from its first byte to the next one's first
  // (its CR LF included), or to the text's end for the last.
  std::pair<Pos, Pos> HardLineAround(Pos p) const;
  // Hard lines by number, from 0; the empty line after a final line break
  // is one of them, as the caret can stand there.
  LineNo HardLineCount() const { return hard_.Size(); }
  LineNo HardLineOf(Pos p) const;
  Pos HardLineStart(LineNo i) const { return hard_[std::clamp<LineNo>(i, 0, hard_.Size() - 1)]; }

  // Every start, byte indices (a copy: for tests and traces).
  std::vector<Pos> DisplayStarts() const { return display_.Values(); }
  std::vector<Pos> HardStarts() const { return hard_.Values(); }

 private:
  // Appends the display-line starts of the hard line [from, to) (to excludes
  // the break); stops before the first start `settled` accepts and returns
  // it, or returns -1.
  template <class Settled>
  Pos WrapHardLine(Pos from, Pos to, std::vector<Pos>& out, const Settled& settled) const;
  Pos TextLength() const { return text_.Size(); }

  const GapText& text_;
  bool wrap_ = false;
  bool utf8_ = false;  // wrap points fall between UTF-8 sequences, never inside one
  WrapMetrics metrics_;
  LineStarts hard_;     // byte index of each hard line's first character
  LineStarts display_;  // byte index of each display line's first character
};

}  // namespace tw
