// PanelValues: the values the snippet panels share between commands, and
// how a row of check boxes picks one.
#pragma once

#include <initializer_list>
#include <string>

namespace tw {

enum class ListKind { None, Unordered, Ordered, Directory, Menu };

// The main window's values that the panels share between commands.
struct PanelValues {
  ListKind PendingListKind = ListKind::None;  // the list the List Options panel builds
  std::string ListTypeValue{};        // type attribute of an unordered or ordered list
  std::string LoopValue{};            // shared by Audio, Video and Quick Time
  std::string AutoValue{};            // autostart / autoplay, shared likewise
  std::string ControllerValue{};      // Quick Time only
  std::string PlayEveryFrameValue{};  // Quick Time only
  std::string CorrectionValue{};      // Quick Time's Correct choice; no attribute carries it
};

// One check box of a choice: whether it is checked and the value it gives.
struct Choice {
  bool checked;
  std::string value;
};

// Reads the boxes in their order: each checked one overwrites what an
// earlier one gave, so the last checked wins; with none checked the result
// is `held`, the value the choice had before.
std::string LastChecked(std::string held, std::initializer_list<Choice> boxes);

}  // namespace tw
