// TagIndex: kept points of the element walk, trusted again edit by edit.
#include "markup/TagIndex.h"

#include <algorithm>

namespace tw {

namespace {

constexpr Pos kPiece = 16 * 1024;  // bytes a walk reads at a time, up to a line feed

bool SameElements(const std::vector<ElementWalker::Open>& a, const std::vector<ElementWalker::Open>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.start == y.start && x.info.id == y.info.id && x.info.flags == y.info.flags;
  });
}

}  // namespace

// The element walk from a kept point on, a tag at a time.
class TagIndex::Walk {
 public:
  Walk(std::string_view text, const Point& from)
      : text_(text), read_(from.at), taken_(from.at), tokenizer_(from.tokenizer),
        walker_(text, from.stack, from.serials) {}

  // The next tag, not taken yet; null at the text's end.
  const TagRecord* Peek() {
    while (next_ >= tags_.size()) {
      if (read_ >= Size()) return nullptr;
      ReadTo(PieceEnd(read_, Size()));
    }
    return &tags_[next_];
  }
  void Take() {
    taken_ = tags_[next_].close;
    walker_.Take(tags_[next_++]);
  }
  // Takes every tag that ends before `to`, a line start past what was read.
  void TakeUpTo(Pos to) {
    while (next_ < tags_.size()) Take();
    while (read_ < to) {
      ReadTo(PieceEnd(read_, to));
      while (next_ < tags_.size()) Take();
    }
    taken_ = to;
  }
  // Where the walk stands once every tag read is taken (after TakeUpTo).
  Point Here() const { return Point{read_, tokenizer_, walker_.Stack(), walker_.Serials(), false, false}; }
  Pos Taken() const { return taken_; }  // every tag that ends here or before is taken
  const ElementWalker& Walker() const { return walker_; }

 private:
  Pos Size() const { return static_cast<Pos>(text_.size()); }
  Pos PieceEnd(Pos from, Pos limit) const {
    Pos to = std::min(limit, from + kPiece);
    if (to < limit) {
      const auto lf = text_.find('\n', static_cast<std::size_t>(to));
      to = lf == std::string_view::npos ? limit : std::min(limit, static_cast<Pos>(lf) + 1);
    }
    return to;
  }
  void ReadTo(Pos to) {
    tags_.clear();
    next_ = 0;
    tokenizer_.Scan(text_.substr(static_cast<std::size_t>(read_), static_cast<std::size_t>(to - read_)), read_,
                    nullptr, &tags_, false);
    read_ = to;
  }

  std::string_view text_;
  Pos read_;   // bytes read so far
  Pos taken_;
  HtmlTokenizer tokenizer_;
  ElementWalker walker_;
  std::vector<TagRecord> tags_;
  std::size_t next_ = 0;
};

TagIndex::TagIndex(EditBuffer& buffer, Pos spacing) : buffer_(buffer), spacing_(std::max<Pos>(1, spacing)) {
  Reset();
  subscription_ = buffer.AddListener([this](const BufferEvent& e) { OnEdit(e); });
}

void TagIndex::Reset() {
  points_.assign(1, Point{});
  trusted_ = 1;
}

void TagIndex::OnEdit(const BufferEvent& e) {
  if (!e.textChanged) return;
  const Pos oldLength = buffer_.TextLength() - e.inserted + e.removed;
  if (e.at == 0 && e.removed == oldLength) return Reset();
  const Pos at = e.at, end = e.at + e.removed, delta = e.inserted - e.removed;
  // Points up to the edit stay as they are; those inside what it removed go.
  const auto after = [](Pos p) { return [p](const Point& x) { return x.at > p; }; };
  const auto first = std::find_if(points_.begin(), points_.end(), after(at));
  const auto kept = std::find_if(first, points_.end(), after(end));
  const auto j = static_cast<std::size_t>(first - points_.begin());
  points_.erase(first, kept);
  trusted_ = std::min(trusted_, j);
  bool touched = false;  // a name the edit touched is open from a point on
  for (std::size_t i = j; i < points_.size(); ++i) {
    Point& p = points_[i];
    p.at += delta;
    auto shift = [&](TagRecord& t) {
      if (t.nameFrom <= end && t.nameTo >= at) touched = true;
      for (Pos* f : {&t.open, &t.nameFrom, &t.nameTo, &t.close})
        if (*f >= end) *f += delta;
    };
    touched = false;
    for (ElementWalker::Open& o : p.stack) shift(o.start);
    if (TagRecord* pending = p.tokenizer.Pending()) shift(*pending);
    if (touched) p.touched = p.stale = true;
  }
  if (j < points_.size()) points_[j].stale = true;
}

Pos TagIndex::Boundary(Pos from) const {
  const Pos length = buffer_.TextLength();
  if (from + spacing_ >= length) return length;
  const Pos lf = buffer_.Content().Find('\n', from + spacing_, length);
  return lf < 0 ? length : lf + 1;
}

bool TagIndex::TrustNext() {
  const Pos length = buffer_.TextLength();
  const Point& last = points_[trusted_ - 1];
  const bool hope = trusted_ < points_.size();
  Pos to = Boundary(last.at);
  if (hope) to = std::min(to, points_[trusted_].at);
  else if (to >= length) return false;
  Walk walk(buffer_.Text(), last);
  walk.TakeUpTo(to);
  ++walked_;
  Point here = walk.Here();
  if (!hope || to < points_[trusted_].at) {
    points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(trusted_), std::move(here));
    ++trusted_;
    return true;
  }
  Point& old = points_[trusted_];
  if (!old.touched && old.tokenizer.SameAs(here.tokenizer) && SameElements(old.stack, here.stack)) {
    // The walk meets what was kept: up to the next edit, the rest holds.
    ++trusted_;
    while (trusted_ < points_.size() && !points_[trusted_].stale) ++trusted_;
    return true;
  }
  old = std::move(here);
  ++trusted_;
  if (trusted_ < points_.size()) points_[trusted_].stale = true;
  return true;
}

std::size_t TagIndex::TrustUpTo(Pos p) {
  const Pos length = buffer_.TextLength();
  for (;;) {
    Pos next = Boundary(points_[trusted_ - 1].at);
    if (trusted_ < points_.size()) next = std::min(next, points_[trusted_].at);
    if (next > p || next >= length || !TrustNext()) break;
  }
  const auto it = std::upper_bound(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(trusted_), p,
                                   [](Pos v, const Point& x) { return v < x.at; });
  return static_cast<std::size_t>(it - points_.begin()) - 1;
}

std::optional<ElementWalker::Closed> TagIndex::CloseOf(Pos open, const Walk& walk) {
  const auto isOpen = [open](const Point& p) {
    return std::any_of(p.stack.begin(), p.stack.end(), [open](const auto& o) { return o.start.open == open; });
  };
  // The last kept point past the walk that still has the element open;
  // points are trusted in order as far as the search needs them.
  Pos past = walk.Taken();
  bool orAt = true;
  const auto nextIndex = [&] {
    const auto it = orAt ? std::lower_bound(points_.begin(), points_.end(), past,
                                            [](const Point& x, Pos v) { return x.at < v; })
                         : std::upper_bound(points_.begin(), points_.end(), past,
                                            [](Pos v, const Point& x) { return v < x.at; });
    return static_cast<std::size_t>(it - points_.begin());
  };
  std::optional<std::size_t> still;
  for (;;) {
    std::size_t i = nextIndex();
    while (i >= trusted_ && TrustNext()) i = nextIndex();
    if (i >= trusted_ || !isOpen(points_[i])) break;
    still = i;
    past = points_[i].at;
    orAt = false;
  }
  Walk from = still ? Walk(buffer_.Text(), points_[*still]) : walk;
  while (from.Peek()) {
    from.Take();
    for (const ElementWalker::Closed& c : from.Walker().ClosedByLast())
      if (c.element.start.open == open) return c;
  }
  return std::nullopt;
}

std::optional<TagMatch> TagIndex::MatchingTag(Pos caret) {
  caret = std::clamp<Pos>(caret, 0, buffer_.TextLength());
  const std::size_t k = TrustUpTo(caret);
  Walk walk(buffer_.Text(), points_[k]);
  while (const TagRecord* next = walk.Peek()) {
    if (next->open >= caret) return std::nullopt;  // past the caret: it was in no name
    const TagRecord tag = *next;
    walk.Take();
    if (caret < tag.nameFrom || caret > tag.nameTo) continue;
    if (tag.end) {
      for (const ElementWalker::Closed& c : walk.Walker().ClosedByLast())
        if (c.byEndTag) return TagMatch{tag, c.element.start};
      return std::nullopt;
    }
    if (!walk.Walker().Opened()) return std::nullopt;  // a void element, or a tag browsers drop
    const auto closed = CloseOf(tag.open, walk);
    if (closed && closed->byEndTag) return TagMatch{tag, closed->endTag};
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::pair<Pos, Pos>> TagIndex::ElementAround(Pos from, Pos to) {
  const std::size_t k = TrustUpTo(from);
  Walk walk(buffer_.Text(), points_[k]);
  // Every tag that starts before the selection, but an end tag only when
  // the selection starts past it: the elements open then hold its start.
  for (const TagRecord* tag = walk.Peek(); tag && (tag->end ? tag->close <= from : tag->open < from);
       tag = walk.Peek())
    walk.Take();
  const std::vector<ElementWalker::Open> around = walk.Walker().Stack();
  // Inner elements close before outer ones, so the first that fits is the innermost.
  for (auto e = around.rbegin(); e != around.rend(); ++e) {
    const auto c = CloseOf(e->start.open, walk);
    if (!c || !c->byEndTag || c->endTag.close < to) continue;
    const Pos start = c->element.start.open, end = c->endTag.close;
    if (start == from && end == to) continue;  // that one is selected already
    return std::pair{start, end};
  }
  return std::nullopt;
}

std::optional<std::string> TagIndex::CloseTagAt(Pos caret) {
  const std::size_t k = TrustUpTo(caret);
  const std::string_view text = buffer_.Text();
  Walk walk(text, points_[k]);
  const TagRecord* tag = walk.Peek();
  for (; tag && tag->close <= caret; tag = walk.Peek()) walk.Take();
  if (tag && tag->open < caret) return std::nullopt;  // inside a tag
  if (walk.Walker().Stack().empty()) return std::nullopt;
  const ElementWalker::Open innermost = walk.Walker().Stack().back();
  const auto c = CloseOf(innermost.start.open, walk);
  if (c && c->byEndTag) return std::nullopt;  // closed already
  const TagRecord& start = innermost.start;
  return "</" + std::string(text.substr(static_cast<std::size_t>(start.nameFrom),
                                        static_cast<std::size_t>(start.nameTo - start.nameFrom))) + ">";
}

std::vector<std::pair<Pos, std::vector<Pos>>> TagIndex::KeptPoints() {
  while (TrustNext()) {}
  std::vector<std::pair<Pos, std::vector<Pos>>> out;
  for (const Point& p : points_) {
    std::vector<Pos> opens;
    for (const auto& o : p.stack) opens.push_back(o.start.open);
    out.emplace_back(p.at, std::move(opens));
  }
  return out;
}

std::vector<Pos> TagIndex::OpenAt(std::string_view text, Pos at) {
  Walk walk(text, Point{});
  walk.TakeUpTo(at);
  std::vector<Pos> opens;
  for (const auto& o : walk.Walker().Stack()) opens.push_back(o.start.open);
  return opens;
}

}  // namespace tw
