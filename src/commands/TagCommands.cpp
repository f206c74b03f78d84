// TagCommands: runs a row of the tag table.
#include "commands/TagCommands.h"

namespace tw {

void RunTagCommand(const TagCommand& row, const TransferTarget& target) {
  ScratchTransfer(target, SnippetLines(row), row.copyLength, row.caretOffset);
}

}  // namespace tw
