// TagIndex: the tag pairs of an EditBuffer's page without walking it from
// the start. It keeps, every `spacing` bytes or so (at a line start), the
// open elements and the tokenizer there; a question walks from the nearest
// kept point, and where an element closes is found by the first kept point
// it is no longer open at. Edits shift the kept points and mark the first
// one after them for a check, which walks one stretch and, when it finds
// what was kept, trusts the rest again.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Subscription.h"
#include "markup/ElementWalker.h"
#include "markup/HtmlTokenizer.h"
#include "markup/TagPairs.h"

namespace tw {

class TagIndex {
 public:
  static constexpr Pos kSpacing = 64 * 1024;  // bytes between kept points

  // Tests pass a small `spacing` to have many kept points.
  explicit TagIndex(EditBuffer& buffer, Pos spacing = kSpacing);
  TagIndex(const TagIndex&) = delete;
  TagIndex& operator=(const TagIndex&) = delete;

  // As MatchingTag, ElementAround and CloseTagAt of the whole text.
  std::optional<TagMatch> MatchingTag(Pos caret);
  std::optional<std::pair<Pos, Pos>> ElementAround(Pos from, Pos to);
  std::optional<std::string> CloseTagAt(Pos caret);

  // Every kept point, checked: where it is and the start tags open there.
  std::vector<std::pair<Pos, std::vector<Pos>>> KeptPoints();
  // How many stretches between kept points were walked since it was made.
  std::size_t StretchesWalked() const { return walked_; }
  // The start tags open at `at` (a line start), walked from the text's start.
  static std::vector<Pos> OpenAt(std::string_view text, Pos at);

 private:
  struct Point {
    Pos at = 0;                              // a line start
    HtmlTokenizer tokenizer;                 // the state there, with a tag it cuts
    std::vector<ElementWalker::Open> stack;  // the elements open there
    std::uint32_t serials = 0;
    bool stale = false;    // must be walked to before it is trusted
    bool touched = false;  // an edit touched the name of an element open here
  };
  class Walk;

  void OnEdit(const BufferEvent& e);
  void Reset();
  // Makes the kept points up to the first past `p` trustworthy (or all of
  // them when the text ends first); the index of the last at or before p.
  std::size_t TrustUpTo(Pos p);
  // Trusts one more kept point, walking one stretch; false at the text's end.
  bool TrustNext();
  Pos Boundary(Pos from) const;  // the first line start `spacing_` bytes on, or the end
  // How `open` (a start tag's <, open in `walk`) closes: walked from the last
  // kept point it is still open at.
  std::optional<ElementWalker::Closed> CloseOf(Pos open, const Walk& walk);

  const EditBuffer& buffer_;
  const Pos spacing_;
  std::vector<Point> points_;  // points_[0] is the text's start
  std::size_t trusted_ = 1;    // points [0, trusted_) are right
  std::size_t walked_ = 0;
  Subscription subscription_;
};

}  // namespace tw
