// TagPairs: the structure commands on a page's text: the tag paired with
// the one whose name holds the caret, the element around a selection, and
// the end tag that closes the element open at the caret.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "markup/MarkupTokens.h"

namespace tw {

// The tag whose name holds `caret` (at its first byte, inside, or just past
// its last) and the tag it pairs with.
struct TagMatch {
  TagRecord here;
  TagRecord partner;
};
std::optional<TagMatch> MatchingTag(std::string_view text, Pos caret);
// Where the caret goes in the partner's name: as far into it as it is into
// its own.
Pos CaretInPartner(const TagMatch& match, Pos caret);

// The innermost element with both tags that holds [from, to) and is more
// than it: from its start tag's < to past its end tag's >.
std::optional<std::pair<Pos, Pos>> ElementAround(std::string_view text, Pos from, Pos to);

// The end tag of the innermost element open at `caret`, in the case its
// start tag was written in; none when that element is closed further on by
// its end tag, when the caret stands inside a tag, or when nothing is open.
std::optional<std::string> CloseTagAt(std::string_view text, Pos caret);

}  // namespace tw
