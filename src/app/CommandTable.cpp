// CommandTable: the agreement check between the command table and the menu map.
#include "app/CommandTable.h"

#include <QtGlobal>
#include <map>

namespace tw {

// Checks both ways: the first pass looks up each binding in the menu and counts those that name a
// real item, the second looks for enabled items with no count. Faults come in table order, then
// menu order.
std::vector<std::string> CommandTableFaults(std::span<const MenuEntry> menu,
                                            std::span<const CommandBinding> table) {
  std::map<std::string_view, const MenuEntry*> entries;
  // On a repeated name emplace keeps the first entry, so that one's kind decides.
  for (const MenuEntry& e : menu) entries.emplace(e.name, &e);
  std::map<std::string_view, int> bound;
  std::vector<std::string> faults;
  for (const CommandBinding& b : table) {
    auto it = entries.find(b.item);
    if (it == entries.end()) {
      faults.push_back("binding of \"" + std::string(b.item) + "\", which is no menu item");
      continue;
    }
    if (it->second->kind != MenuKind::Item) {
      faults.push_back("binding of \"" + std::string(b.item) + "\", which is a menu or a separator");
      continue;
    }
    // Testing for exactly 2 reports an item once, even when three bindings name it.
    if (++bound[b.item] == 2) faults.push_back("item \"" + std::string(b.item) + "\" bound more than once");
  }
  for (const MenuEntry& e : menu) {
    if (e.kind == MenuKind::Item && e.enabled && !bound.contains(e.name))
      faults.push_back("item \"" + std::string(e.name) + "\" bound to no command");
  }
  return faults;
}

// Gathers the faults into one message before stopping, since qFatal does not return and would
// otherwise show only the first.
void RequireAgreement(std::span<const MenuEntry> menu, std::span<const CommandBinding> table) {
  const std::vector<std::string> faults = CommandTableFaults(menu, table);
  if (faults.empty()) return;
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  qFatal("The command table and the menu map disagree:%s", all.c_str());
}

}  // namespace tw
