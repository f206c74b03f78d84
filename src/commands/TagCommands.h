// TagCommands: the one-shot commands that insert a fixed snippet: a tag or
// tag pair as it stands, or a few whole lines.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Transfer.h"

namespace tw {

struct TagCommand {
  std::string_view item;     // menu item name; its handler is item + "Click"
  std::string_view snippet;  // its lines, separated by CR LF
  std::optional<Pos> n;      // exact transfer of the first n characters; none: whole lines
  std::optional<Pos> k;      // caret offset from P; none leaves it after the snippet
};

// Marks a row whose lines go in whole, each followed by CR LF.
inline constexpr std::optional<Pos> kWholeLines = std::nullopt;

std::span<const TagCommand> TagCommandTable();

// The row's snippet as the lines a transfer writes.
std::vector<std::string> SnippetLines(const TagCommand& row);

// Runs one row: its transfer, then the caret offset.
void RunTagCommand(const TagCommand& row, const TransferTarget& target);

}  // namespace tw
