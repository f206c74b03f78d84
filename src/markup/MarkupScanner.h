// MarkupScanner: the HTML scanner's state at the start of every hard line of
// an EditBuffer, and every few KiB inside a long line, kept up to date edit
// by edit. An edit rescans from the kept state before it until a state is
// what it was (or for a bounded number of lines); lines past that are
// scanned when first asked for, by painting or matching.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/LineStarts.h"
#include "editor/Subscription.h"
#include "markup/GapVector.h"
#include "markup/MarkupTokens.h"

namespace tw {

using HardLine = std::ptrdiff_t;  // hard-line number, from 0; a line ends after its LF

class MarkupScanner {
 public:
  // Lines an edit rescans at most past the lines it changed; the rest wait
  // until they are asked for.
  static constexpr HardLine kEditRescanLines = 256;
  // Bytes between two states kept inside a long line, at least.
  static constexpr Pos kMarkEvery = 2048;

  // A state kept inside a line: the scan stands between two tokens at `pos`.
  struct Mark {
    Pos pos = 0;
    ScanState state;
    // 0 when it follows from its line's start state over today's text; else
    // the edit after which it may not, and only a rescan that meets it
    // (same place, same state) proves it again.
    std::uint32_t epoch = 0;
  };

  // Tests pass a small `editRescanLines` to reach the unscanned lines often,
  // and a small `markEvery` to keep many states inside lines.
  explicit MarkupScanner(EditBuffer& buffer, HardLine editRescanLines = kEditRescanLines,
                         Pos markEvery = kMarkEvery);
  MarkupScanner(const MarkupScanner&) = delete;
  MarkupScanner& operator=(const MarkupScanner&) = delete;

  // The tokens of every hard line holding a byte of [from, to), appended
  // to `out`: right for every byte up to `to`, perhaps cut a little past
  // it, and in a long line starting no further back than the kept state
  // before `from`. The lines before are scanned first if they are not yet.
  void Tokens(Pos from, Pos to, std::vector<Token>& out);
  // The state at the start of `line`.
  ScanState StateAt(HardLine line);

  HardLine LineCount() const { return starts_.Size(); }
  HardLine LineOf(Pos p) const { return starts_.UpperBound(p) - 1; }
  Pos LineStart(HardLine line) const { return starts_[line]; }
  // Lines whose start state is known now (the first `ScannedLines()`).
  HardLine ScannedLines() const { return valid_; }

  // After an edit, the bytes past the lines it touched whose tokens it
  // changed (a comment opened or closed there); empty when none.
  std::pair<Pos, Pos> Recoloured() const { return recoloured_; }

  // The states kept inside lines whose start state is known and which
  // follow from it: each a point where a fresh scan stands in that state.
  std::vector<Mark> ProvenMarks() const;

  // The state at the start of every line of `text`, scanned afresh.
  static std::vector<ScanState> FreshStates(std::string_view text);
  // Every point between tokens of a fresh scan of `text`, with its state.
  static std::vector<Mark> FreshPoints(std::string_view text);

 private:
  void Reset();
  void OnEdit(const BufferEvent& e);
  Pos LineEnd(HardLine line) const { return line + 1 < LineCount() ? starts_[line + 1] : buffer_.TextLength(); }
  // Scans the next unknown line start; true when it met the kept states
  // again, so every state up to the chain's end is known.
  bool ScanNext();
  void ScanTo(HardLine line);
  // Scans `line` (whose start state is known) from the last proven mark
  // before its first unproven one, proving or dropping the unproven marks
  // and keeping new ones; once every mark after the scan is proven it
  // reads on from the line's last mark. Stops at the first point at or past
  // `stopAt`; else returns the state at the line's end.
  ScanState Resolve(HardLine line, Pos stopAt);
  // Where a scan of `line` that reads on from mark `next` starts: the mark
  // before it when that lies in the line (marks [first, past) do), else the
  // line's start; and how many unproven marks it meets.
  struct Resume {
    Pos at;
    ScanState state;
    std::size_t unproven;
  };
  Resume ResumeAt(HardLine line, std::size_t first, std::size_t next, std::size_t past) const;
  // The tokens of `line` from the last proven mark at or before `from` up
  // to `end`.
  void LineTokens(HardLine line, Pos from, Pos end, std::vector<Token>& out);
  std::size_t FirstMarkAt(Pos p) const;  // index of the first mark at or after p
  // Makes the marks in [from, to) unproven.
  void Unprove(Pos from, Pos to);
  friend class LineMarker;

  const EditBuffer& buffer_;
  const HardLine editRescanLines_;
  const Pos markEvery_;
  LineStarts starts_;            // byte index of each hard line's first byte
  GapVector<ScanState> states_;  // the state at each line's start
  // Lines [0, valid_) hold their true state. Lines [chainStart_, chainEnd_)
  // (valid_ <= chainStart_) hold states that follow from each other over
  // their unchanged text: once the state scanned at chainStart_ equals the
  // one kept there, all of them are true.
  HardLine valid_ = 1;
  HardLine chainStart_ = 1;
  HardLine chainEnd_ = 1;
  HardLine metAt_ = -1;  // where the last rescan met the kept states
  std::vector<Mark> marks_;  // by position; only in lines longer than kMarkEvery
  std::uint32_t epoch_ = 0;  // edits and start-state changes so far
  std::pair<Pos, Pos> recoloured_{0, 0};
  Subscription subscription_;
};

}  // namespace tw
