// TagTable: the fixed snippets of the one-shot tag commands: a tag or tag
// pair as it stands, or a few whole lines, with where the caret goes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditBuffer.h"

namespace tw {

struct TagCommand {
  std::string_view item;     // the menu item that runs the row
  std::string_view snippet;  // its lines, separated by CR LF
  // Transfer exactly this many characters of the snippet (no line break);
  // none: every line goes in whole, followed by CR LF.
  std::optional<Pos> copyLength;
  // Where the caret goes, counted from the start of the replaced selection;
  // none leaves it after the snippet. For a tag pair it is the length of the
  // opening tag, so the user types between the two.
  std::optional<Pos> caretOffset;
};

// Marks a row whose lines go in whole, each followed by CR LF.
inline constexpr std::optional<Pos> kWholeLines = std::nullopt;

std::span<const TagCommand> TagCommandTable();

// The row's snippet as the lines a transfer writes.
std::vector<std::string> SnippetLines(const TagCommand& row);

}  // namespace tw
