// CommandTable: what each menu item runs, bound once, and the check that the
// table and the menu map agree.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/MenuMap.h"
#include "ui/FocusAfterCommand.h"

namespace tw {

struct CommandBinding {
  std::string_view item;  // object name of the menu item
  // Back to the editor, or where the command put it (a panel's first field, say).
  FocusAfterCommand after = FocusAfterCommand::BackToForm;
  std::function<void()> handler;
};

// One line per disagreement: a binding whose item the menu map lacks (or
// names a menu or a separator), an item bound more than once, an enabled
// item bound by none. Empty when they agree. A disabled item may be bound
// (Save is enabled later) or not (the items that are never enabled).
std::vector<std::string> CommandTableFaults(std::span<const MenuEntry> menu,
                                            std::span<const CommandBinding> table);

// Stops the program, naming every disagreement, when there is one: a menu
// item that does nothing is a fault of the build, never something to ship.
void RequireAgreement(std::span<const MenuEntry> menu, std::span<const CommandBinding> table);

}  // namespace tw
