// MarkupScanner: line states kept from the buffer's change events.
#include "markup/MarkupScanner.h"

#include <algorithm>
#include <limits>

#include "markup/HtmlTokenizer.h"

namespace tw {

namespace {

constexpr Pos kLookahead = 64;  // bytes, more than the longest look ahead (</textarea + 1)

std::vector<Pos> StartsAfterLineFeeds(const GapText& text, Pos from, Pos to) {
  std::vector<Pos> starts;
  for (Pos k = text.Find('\n', from, to); k >= 0; k = text.Find('\n', k + 1, to)) starts.push_back(k + 1);
  return starts;
}

constexpr Pos kNoPoint = std::numeric_limits<Pos>::max();
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Every point, each with the first state the scan has there.
class PointRecorder final : public ScanMarker {
 public:
  explicit PointRecorder(std::vector<MarkupScanner::Mark>& out) : out_(out) {}
  Pos At(Pos pos, const ScanState& state) override {
    out_.push_back({pos, state, 0});
    return pos + 1;
  }

 private:
  std::vector<MarkupScanner::Mark>& out_;
};

}  // namespace

// Walks one line's marks beside a scan of it: a mark the scan stands on in
// the same state is proven (and with it the marks of the same edit after
// it, over text no edit touched since); an unproven one it passes or
// stands on in another state is dropped; every `markEvery` bytes a new one
// is kept.
class LineMarker final : public ScanMarker {
 public:
  LineMarker(MarkupScanner& scanner, Pos lineEnd, Pos start, std::size_t next, Pos recordBefore, Pos stopAt,
             bool skip, std::size_t unproven)
      : m_(scanner.marks_), every_(scanner.markEvery_), lineEnd_(lineEnd), last_(start), next_(next),
        recordBefore_(recordBefore), stopAt_(stopAt), skip_(skip), unproven_(unproven) {}

  Pos At(Pos p, const ScanState& state) override {
    if (p >= recordBefore_) return kNoPoint;  // a cut scan may read these bytes otherwise than the whole line
    while (InLine(next_) && m_[next_].pos < p) {
      if (m_[next_].epoch != 0) Drop();
      else ++next_;
    }
    if (InLine(next_) && m_[next_].pos == p) {
      const MarkupScanner::Mark& k = m_[next_];
      if (k.epoch == 0) {
        last_ = p;
        ++next_;
      } else if (k.state == state) {
        const std::uint32_t epoch = k.epoch;
        for (; InLine(next_) && m_[next_].epoch == epoch; ++next_) {
          m_[next_].epoch = 0;
          --unproven_;
        }
        last_ = m_[next_ - 1].pos;
      } else {
        Drop();
      }
    }
    if (p >= last_ + every_) {
      m_.insert(m_.begin() + static_cast<std::ptrdiff_t>(next_), MarkupScanner::Mark{p, state, 0});
      ++next_;
      last_ = p;
    }
    if (p >= stopAt_) return -1;
    if (skip_ && unproven_ == 0) {
      skip_ = false;
      std::size_t k = next_;
      while (InLine(k)) ++k;
      if (k > next_) {
        skipTo = k - 1;
        return -1;
      }
    }
    Pos want = last_ + every_;
    if (InLine(next_)) want = std::min(want, m_[next_].pos);
    want = std::min(want, stopAt_);
    return want < recordBefore_ ? want : kNoPoint;
  }

  std::size_t skipTo = kNone;  // the mark to read on from, when the scan stopped to skip

 private:
  bool InLine(std::size_t k) const { return k < m_.size() && m_[k].pos < lineEnd_; }
  void Drop() {
    m_.erase(m_.begin() + static_cast<std::ptrdiff_t>(next_));
    --unproven_;
  }

  std::vector<MarkupScanner::Mark>& m_;
  const Pos every_;
  const Pos lineEnd_;
  Pos last_;           // the last mark kept before the scan point (or where the scan began)
  std::size_t next_;   // the first mark after the scan point
  const Pos recordBefore_;
  const Pos stopAt_;  // the scan stops at the first point here or past it
  bool skip_;
  std::size_t unproven_;  // among the marks from next_ in the line
};

MarkupScanner::MarkupScanner(EditBuffer& buffer, HardLine editRescanLines, Pos markEvery)
    : buffer_(buffer), editRescanLines_(editRescanLines), markEvery_(std::max<Pos>(markEvery, 1)) {
  Reset();
  subscription_ = buffer.AddListener([this](const BufferEvent& e) { OnEdit(e); });
}

std::vector<ScanState> MarkupScanner::FreshStates(std::string_view text) {
  std::vector<ScanState> states{ScanState{}};
  HtmlTokenizer tokenizer;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t lf = text.find('\n', from);
    if (lf == std::string_view::npos) break;
    tokenizer.Scan(text.substr(from, lf + 1 - from), static_cast<Pos>(from), nullptr, nullptr);
    states.push_back(tokenizer.state);
    from = lf + 1;
  }
  return states;
}

std::vector<MarkupScanner::Mark> MarkupScanner::FreshPoints(std::string_view text) {
  std::vector<Mark> points;
  PointRecorder recorder(points);
  HtmlTokenizer tokenizer;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t lf = text.find('\n', from);
    const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
    tokenizer.Scan(text.substr(from, end - from), static_cast<Pos>(from), nullptr, recorder);
    from = end;
  }
  return points;
}

std::vector<MarkupScanner::Mark> MarkupScanner::ProvenMarks() const {
  const Pos known = valid_ < LineCount() ? starts_[valid_] : buffer_.TextLength();
  std::vector<Mark> proven;
  for (const Mark& m : marks_)
    if (m.pos < known && m.epoch == 0) proven.push_back(m);
  return proven;
}

std::size_t MarkupScanner::FirstMarkAt(Pos p) const {
  return static_cast<std::size_t>(
      std::lower_bound(marks_.begin(), marks_.end(), p, [](const Mark& m, Pos q) { return m.pos < q; }) -
      marks_.begin());
}

void MarkupScanner::Unprove(Pos from, Pos to) {
  // Each run of one epoch gets an epoch of its own, so that a run never
  // reaches over an edit made after its marks were kept.
  std::uint32_t was = 0;
  for (std::size_t k = FirstMarkAt(from); k < marks_.size() && marks_[k].pos < to; ++k) {
    if (k == FirstMarkAt(from) || marks_[k].epoch != was) {
      if (++epoch_ == 0) ++epoch_;
    }
    was = marks_[k].epoch;
    marks_[k].epoch = epoch_;
  }
}

MarkupScanner::Resume MarkupScanner::ResumeAt(HardLine line, std::size_t first, std::size_t next,
                                              std::size_t past) const {
  Resume r{starts_[line], states_[line], 0};
  if (next > first) r = {marks_[next - 1].pos, marks_[next - 1].state, 0};
  for (std::size_t k = next; k < past; ++k) r.unproven += marks_[k].epoch != 0 ? 1 : 0;
  return r;
}

ScanState MarkupScanner::Resolve(HardLine line, Pos stopAt) {
  const Pos lineStart = starts_[line], lineEnd = LineEnd(line);
  const std::size_t first = FirstMarkAt(lineStart), past = FirstMarkAt(lineEnd);
  if (first == past && lineEnd - lineStart <= markEvery_) {
    HtmlTokenizer tokenizer(states_[line]);
    tokenizer.Scan(buffer_.Content().Window(lineStart, lineEnd), lineStart, nullptr, nullptr);
    return tokenizer.state;
  }
  // From the last proven mark before the first unproven one (with none
  // unproven, the line's last mark).
  std::size_t next = first;
  while (next < past && marks_[next].epoch == 0) ++next;
  auto [at, state, unproven] = ResumeAt(line, first, next, past);
  HtmlTokenizer tokenizer(state);
  for (;;) {
    LineMarker marker(*this, lineEnd, at, next, lineEnd, stopAt, true, unproven);
    tokenizer.Scan(buffer_.Content().Window(at, lineEnd), at, nullptr, marker);
    if (marker.skipTo == kNone) break;
    at = marks_[marker.skipTo].pos;
    tokenizer = HtmlTokenizer(marks_[marker.skipTo].state);
    next = marker.skipTo + 1;
    unproven = 0;
  }
  return tokenizer.state;
}

void MarkupScanner::LineTokens(HardLine line, Pos from, Pos end, std::vector<Token>& out) {
  const Pos lineStart = starts_[line], lineEnd = LineEnd(line);
  std::size_t first = FirstMarkAt(lineStart);
  if (first >= marks_.size() || marks_[first].pos >= lineEnd) {
    if (lineEnd - lineStart <= markEvery_) {
      HtmlTokenizer tokenizer(states_[line]);
      tokenizer.Scan(buffer_.Content().Window(lineStart, end), lineStart, &out, nullptr);
      return;
    }
  } else {
    // Unproven marks before `from` are met or dropped first, so the tokens
    // are read from a proven mark close to it.
    for (std::size_t k = first; k < marks_.size() && marks_[k].pos <= from; ++k)
      if (marks_[k].epoch != 0) {
        Resolve(line, from);
        break;
      }
  }
  first = FirstMarkAt(lineStart);
  std::size_t next = FirstMarkAt(from + 1);
  while (next > first && marks_[next - 1].epoch != 0) --next;
  const auto [at, state, unproven] = ResumeAt(line, first, next, FirstMarkAt(lineEnd));
  HtmlTokenizer tokenizer(state);
  // A scan cut short may read its last bytes otherwise than the whole line.
  const Pos recordBefore = end < lineEnd ? end - kLookahead : lineEnd;
  LineMarker marker(*this, lineEnd, at, next, recordBefore, kNoPoint, false, unproven);
  tokenizer.Scan(buffer_.Content().Window(at, end), at, &out, marker);
}

void MarkupScanner::Reset() {
  marks_.clear();
  std::vector<Pos> starts{0};
  const std::vector<Pos> rest = StartsAfterLineFeeds(buffer_.Content(), 0, buffer_.TextLength());
  starts.insert(starts.end(), rest.begin(), rest.end());
  states_.Assign(static_cast<HardLine>(starts.size()), ScanState{});
  starts_.Assign(std::move(starts));
  valid_ = chainStart_ = chainEnd_ = 1;
}

void MarkupScanner::OnEdit(const BufferEvent& e) {
  recoloured_ = {0, 0};
  if (!e.textChanged) return;
  const Pos oldLength = buffer_.TextLength() - e.inserted + e.removed;
  if (e.at == 0 && e.removed == oldLength) return Reset();
  // A mark's state rests on a few bytes after it too: those near the edit
  // go, those after it move with their bytes.
  if (!marks_.empty()) {
    const std::size_t gone = FirstMarkAt(e.at - kLookahead), kept = FirstMarkAt(e.at + e.removed + 1);
    marks_.erase(marks_.begin() + static_cast<std::ptrdiff_t>(gone), marks_.begin() + static_cast<std::ptrdiff_t>(kept));
    for (std::size_t k = gone; k < marks_.size(); ++k) marks_[k].pos += e.inserted - e.removed;
  }

  // Old line numbers: `line` holds the edit; starts (line, last) are gone.
  const HardLine line = LineOf(e.at);
  const HardLine first = line + 1;
  const HardLine last = starts_.UpperBound(e.at + e.removed);
  const std::vector<Pos> fresh = StartsAfterLineFeeds(buffer_.Content(), e.at, e.at + e.inserted);
  const auto added = static_cast<HardLine>(fresh.size());
  const HardLine shift = added - (last - first);
  starts_.Splice(first, last, fresh, e.inserted - e.removed);
  states_.Splice(first, last, added, ScanState{});
  const HardLine untouched = first + added;  // the first line whose text the edit left alone
  if (!marks_.empty()) {
    // The marks after the edit in its line hold until a rescan meets them.
    const Pos after = e.at + e.inserted;
    Unprove(after, LineEnd(LineOf(after)));
  }

  auto emptyChain = [&] { chainStart_ = chainEnd_ = valid_; };
  if (line >= valid_) {
    // The edit is past the known states: only the chain may lose lines.
    if (line < chainStart_) {
      const HardLine kept = std::max(chainStart_, last);
      if (kept < chainEnd_) {
        chainStart_ = kept + shift;
        chainEnd_ += shift;
      } else emptyChain();
    } else if (line < chainEnd_) {
      chainEnd_ = line + 1;
    }
    return;
  }

  // The known lines after the edit, or failing them the chain's part after
  // it, become the chain the rescan hopes to meet.
  if (valid_ > last) {
    chainStart_ = untouched;
    chainEnd_ = valid_ + shift;
  } else if (std::max(chainStart_, last) < chainEnd_) {
    chainStart_ = std::max(chainStart_, last) + shift;
    chainEnd_ += shift;
  } else {
    chainStart_ = chainEnd_ = untouched;
  }
  valid_ = first;
  const HardLine budgetEnd = untouched + editRescanLines_;
  metAt_ = -1;
  while (valid_ < LineCount()) {
    if (valid_ > untouched && (chainStart_ >= chainEnd_ || valid_ >= budgetEnd)) break;
    if (ScanNext()) break;
  }
  if (chainStart_ < valid_) chainStart_ = chainEnd_ = valid_;
  // Past the edited lines, up to where the old states held again (or, when
  // the rescan stopped short of them, to the end).
  const HardLine changedTo = metAt_ >= 0 ? metAt_ : LineCount();
  if (untouched < changedTo && untouched < LineCount())
    recoloured_ = {starts_[untouched], changedTo < LineCount() ? starts_[changedTo] : buffer_.TextLength()};
}

bool MarkupScanner::ScanNext() {
  const HardLine line = valid_ - 1;
  const ScanState end = Resolve(line, kNoPoint);
  if (valid_ == chainStart_ && chainStart_ < chainEnd_ && end == states_[valid_]) {
    metAt_ = valid_;
    valid_ = chainStart_ = chainEnd_;
    return true;
  }
  if (!(states_[valid_] == end) && !marks_.empty()) {
    // The line's marks followed from the state it had.
    Unprove(starts_[valid_], LineEnd(valid_));
  }
  states_[valid_] = end;
  ++valid_;
  if (chainStart_ < valid_) {
    chainStart_ = valid_;
    if (chainEnd_ < chainStart_) chainEnd_ = chainStart_;
  }
  return false;
}

void MarkupScanner::ScanTo(HardLine line) {
  while (valid_ <= line && valid_ < LineCount()) ScanNext();
}

ScanState MarkupScanner::StateAt(HardLine line) {
  ScanTo(line);
  return states_[line];
}

void MarkupScanner::Tokens(Pos from, Pos to, std::vector<Token>& out) {
  const Pos length = buffer_.TextLength();
  from = std::clamp<Pos>(from, 0, length);
  to = std::clamp<Pos>(to, from, length);
  const HardLine firstLine = LineOf(from);
  const HardLine lastLine = to > from ? LineOf(to - 1) : firstLine;
  ScanTo(lastLine);
  for (HardLine line = firstLine; line <= lastLine; ++line) {
    // No byte's kind depends on more than a few bytes after it, so a long
    // line is read only a little past `to`.
    const Pos end = std::min(LineEnd(line), to + kLookahead);
    LineTokens(line, std::max(from, starts_[line]), end, out);
  }
}

}  // namespace tw
