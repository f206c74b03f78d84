// MarkupScanner: line states kept from the buffer's change events.
#include "markup/MarkupScanner.h"

#include <algorithm>

#include "markup/HtmlTokenizer.h"

namespace tw {

namespace {

constexpr Pos kLookahead = 64;  // bytes, more than the longest look ahead (</textarea + 1)

std::vector<Pos> StartsAfterLineFeeds(const GapText& text, Pos from, Pos to) {
  std::vector<Pos> starts;
  for (Pos k = text.Find('\n', from, to); k >= 0; k = text.Find('\n', k + 1, to)) starts.push_back(k + 1);
  return starts;
}

}  // namespace

MarkupScanner::MarkupScanner(EditBuffer& buffer, HardLine editRescanLines)
    : buffer_(buffer), editRescanLines_(editRescanLines) {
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

void MarkupScanner::Reset() {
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
  const Pos from = starts_[line];
  HtmlTokenizer tokenizer(states_[line]);
  tokenizer.Scan(buffer_.Content().Window(from, LineEnd(line)), from, nullptr, nullptr);
  if (valid_ == chainStart_ && chainStart_ < chainEnd_ && tokenizer.state == states_[valid_]) {
    metAt_ = valid_;
    valid_ = chainStart_ = chainEnd_;
    return true;
  }
  states_[valid_] = tokenizer.state;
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
    const Pos start = starts_[line];
    // No byte's kind depends on more than a few bytes after it, so a long
    // line is read only a little past `to`.
    const Pos end = std::min(LineEnd(line), to + kLookahead);
    HtmlTokenizer tokenizer(states_[line]);
    tokenizer.Scan(buffer_.Content().Window(start, end), start, &out, nullptr);
  }
}

}  // namespace tw
