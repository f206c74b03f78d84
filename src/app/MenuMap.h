// MenuMap: the main window's whole menu bar as one table.
#pragma once

#include <span>

namespace tw {

enum class MenuKind { Menu, Submenu, Item, Separator };

struct MenuEntry {
  const char* parent;   // object name of the menu it stands in; null for the bar
  const char* name;     // object name of the item (its QAction) or menu
  const char* caption;  // with "&" before the accelerator letter
  MenuKind kind = MenuKind::Item;
  bool enabled = true;
  bool checked = false;  // also makes the item checkable
  const char* shortcut = nullptr;  // key sequence in Qt's portable text ("Ctrl+F"), shown beside the caption
};

// In bar order, every menu's entries in their order.
std::span<const MenuEntry> MainMenuMap();

}  // namespace tw
