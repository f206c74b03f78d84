// TagCommands: runs a row of the tag table, the one-shot commands that
// insert a fixed snippet.
#pragma once

#include "editor/Transfer.h"
#include "snippets/TagTable.h"

namespace tw {

// Runs one row: its transfer, then the caret offset.
void RunTagCommand(const TagCommand& row, const TransferTarget& target);

}  // namespace tw
