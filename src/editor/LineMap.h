// LineMap: where the hard lines and the display lines of a text start, kept
// up to date edit by edit; with word wrap on, display lines break where the
// wrap metrics say. A long wrapped text is laid out as far as it is asked
// for (and a stretch past that); the rest waits for LayOutMore, which an
// idle hook drives, or for the first question that needs it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

  // Every answer is exact: one that needs lines not laid out yet lays
  // them out first, which is why these may throw (out of memory), leaving
  // the map as it was.
  // Display lines, the empty one after a final line break included.
  LineNo Count() const {
    LayOutTo(TextLength(), 0);
    return display_.Size();
  }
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
  std::vector<Pos> DisplayStarts() const {
    LayOutTo(TextLength(), 0);
    return display_.Values();
  }
  std::vector<Pos> HardStarts() const { return hard_.Values(); }

  // The lazy part. Whether every display line is laid out; the starts laid
  // out so far, which lead to the first line not yet laid out (the last of
  // them) unless the layout is complete.
  bool Complete() const { return complete_; }
  std::vector<Pos> LaidOutStarts() const { return display_.Values(); }
  LineNo LaidOutCount() const { return display_.Size(); }
  // The display lines as far as known and, past that, a guess from the
  // lines laid out (exact once complete): what a scroll bar can show
  // without laying the whole text out.
  LineNo EstimatedCount() const;
  // Lays out about `bytes` more of the text; false once complete.
  bool LayOutMore(Pos bytes) const;
  // Line i, or the last line when there are fewer (0 for i < 0).
  LineNo ClampLine(LineNo i) const;
  // How far past what it is asked for a layout runs at once: a text up to
  // this long is always laid out whole, and an edit re-wraps no further
  // than this past itself before leaving the rest for later.
  void SetEagerBytes(Pos bytes) { eager_ = std::max<Pos>(bytes, 1); }

 private:
  // Appends the display-line starts of the hard line [from, to) (to excludes
  // the break); stops before the first start `settled` accepts and returns
  // it, or returns -1.
  // With `crlf`, [from, to) may hold more than one hard line: the walk
  // stops at the first CR LF and puts its place there (else -1).
  template <class Settled>
  Pos WrapHardLine(Pos from, Pos to, std::vector<Pos>& out, const Settled& settled, Pos* crlf = nullptr) const;
  // The same in pixels (double) or in 64ths of a pixel; `exact` turns false
  // when a character's advance is no whole number of 64ths.
  template <class Unit, class Settled>
  Pos WrapHardLineIn(Pos from, Pos to, std::vector<Pos>& out, const Settled& settled, bool& exact,
                     Pos* crlf) const;
  // The metrics in 64ths of a pixel, when each is a whole number of them.
  struct Sixtyfourths {
    bool exact = false;
    std::int64_t width = 0, tabStop = 0;
    std::array<std::int64_t, 256> advance{};
  };
  static Sixtyfourths SixtyfourthsOf(const WrapMetrics& m);
  Pos TextLength() const { return text_.Size(); }
  // Lays out until a line starts past `pos` and `lines` lines are known,
  // or the text ends; whole or none.
  void LayOutTo(Pos pos, LineNo lines) const;
  // A fresh layout of the display lines, as far as eager_ goes.
  void RelayOut();
  // The display line holding p among those laid out: exact for p up to
  // the first line not laid out.
  LineNo KnownLineOf(Pos p) const { return display_.UpperBound(p) - 1; }
  // Brings the hard line starts up to date after an edit that changes no
  // display line laid out.
  void UpdateHardOnly(Pos at, Pos removed, Pos inserted);

  const GapText& text_;
  bool wrap_ = false;
  bool utf8_ = false;  // wrap points fall between UTF-8 sequences, never inside one
  WrapMetrics metrics_;
  Sixtyfourths sixtyfourths_;
  LineStarts hard_;     // byte index of each hard line's first character
  Pos eager_ = Pos{128} * 1024;
  // Byte index of each display line's first character, as far as laid out.
  mutable LineStarts display_;
  mutable bool complete_ = true;  // else display_.Back() starts the first line not laid out
};

}  // namespace tw
