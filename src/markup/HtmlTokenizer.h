// HtmlTokenizer: reads HTML bytes as browsers tokenize them, with the CSS of
// style sheets and style attributes and the JavaScript of scripts and event
// attributes, from a ScanState to the ScanState after them.
#pragma once

#include <string_view>
#include <vector>

#include "markup/MarkupTokens.h"

namespace tw {

// Told of the points between tokens where a scan could start afresh from
// the state alone, so a long line can be read on from one of them.
class ScanMarker {
 public:
  virtual ~ScanMarker() = default;
  // The scan stands at byte `pos` in `state`. Returns the next byte it
  // wants to hear of (points before it are not told), or -1 to stop the
  // scan here.
  virtual Pos At(Pos pos, const ScanState& state) = 0;
};

class HtmlTokenizer {
 public:
  HtmlTokenizer() = default;
  explicit HtmlTokenizer(const ScanState& s) : state(s) {}

  // Reads every byte of `bytes`, whose first byte is byte `base` of the
  // text. No token looks past a line break, so a piece that ends after one
  // (or at the text's end) reads as it does inside the whole text. Tokens
  // go to `tokens` (adjacent ones of a kind joined), whole tags to `tags`;
  // either may be null. Without `languages` scripts, style sheets and
  // attribute values are passed over unread, which is all the tag pairs need.
  void Scan(std::string_view bytes, Pos base, std::vector<Token>* tokens, std::vector<TagRecord>* tags,
            bool languages = true);
  // The same, telling `marker` of the points between tokens from the first.
  void Scan(std::string_view bytes, Pos base, std::vector<Token>* tokens, ScanMarker& marker);

  ScanState state;

  // Whether both read on alike from here: the same state and the same tag cut.
  bool SameAs(const HtmlTokenizer& o) const {
    return state == o.state && pendingValid_ == o.pendingValid_ && (!pendingValid_ || pending_ == o.pending_);
  }
  // The tag being read, when a piece ended inside one.
  const TagRecord* Pending() const { return pendingValid_ ? &pending_ : nullptr; }
  TagRecord* Pending() { return pendingValid_ ? &pending_ : nullptr; }

 private:
  // The tag being read, kept across pieces so a tag over several lines
  // still reaches `tags`.
  TagRecord pending_;
  bool pendingValid_ = false;
  friend class TokenizerRun;
};

// The ASCII lower case of a byte; every other byte stays.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
// Whether two names are equal without regard to ASCII case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tw
