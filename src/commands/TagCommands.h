// TagCommands: the one-shot commands that insert a fixed tag or tag pair.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "editor/EditBuffer.h"
#include "editor/Transfer.h"

namespace tw {

struct TagCommand {
  std::string_view item;     // menu item name; its handler is item + "Click"
  std::string_view snippet;  // inserted as it stands, no line break
  Pos n;                     // characters transferred: the whole snippet
  std::optional<Pos> k;      // caret offset from P; none leaves it after the snippet
};

std::span<const TagCommand> TagCommandTable();

// Runs one row: an exact transfer of its n characters, then the caret offset.
void RunTagCommand(const TagCommand& row, const TransferTarget& target);

}  // namespace tw
