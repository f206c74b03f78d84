// ListLines: the lines of an unordered, ordered, directory or menu list, and
// what the List Options panel's OK makes of its buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "snippets/PanelValues.h"

namespace tw {

// The opening tag ("<ul type=\"" + type + "\">", "<ol type=...>", "<dir>" or
// "<menu>"), `items` lines "<li>" (none when negative) and the closing tag;
// nothing for ListKind::None. Building stops at the first line that takes
// the lines past `limit` bytes (each with its CR LF): no memo holds more,
// and the transfer refuses that line as it would the whole list.
std::vector<std::string> ListLines(ListKind kind, const std::string& type, std::int32_t items,
                                   Pos limit = kEditCapacity);

// The List Options panel's controls as its OK reads them.
struct ListPanelState {
  bool disc = false;         // the unordered kind's three buttons
  bool circle = false;
  bool square = false;
  bool upperLetter = false;  // the ordered kind's five: "A"
  bool lowerLetter = false;  // "a"
  bool upperRoman = false;   // "I"
  bool lowerRoman = false;   // "i"
  bool number = false;       // "1"
  std::int32_t items = 0;    // the Number of Items
};

// What the OK builds for the list the last List command asked for.
struct BuiltList {
  std::vector<std::string> lines;
  std::string listTypeValue;  // the type attribute, as the shared value now holds it
  ListKind kindAfter;         // the pending kind once the list is in
};

// An unordered or ordered list takes its type from its own kind's buttons
// (empty when none is checked, whatever a hidden button of the other kind
// holds); a directory or menu list has no type and keeps the value held.
// Every kind but a directory list leaves no kind pending.
BuiltList BuildList(const ListPanelState& s, const PanelValues& values, Pos limit = kEditCapacity);

}  // namespace tw
