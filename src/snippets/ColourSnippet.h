// ColourSnippet: the font-colour tag pair for a named or a custom colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/EditBuffer.h"
#include "snippets/NamedColours.h"

namespace tw {

// One line to insert and where the caret goes inside it.
struct ColourSnippet {
  std::string line;  // "<font color=\"" + value + "\"></font>"
  Pos caret;         // bytes from the line's start: just after the opening tag
};

// What the colour dialog holds: nothing checked, one of the sixteen named
// colours (1..16, in NamedColours' order), or the custom colour.
inline constexpr int kNoChoice = 0;
inline constexpr int kCustomChoice = static_cast<int>(NamedColours.size()) + 1;

// The snippet for `choice` (kNoChoice, 1..16 or kCustomChoice); the custom
// text goes in exactly as typed. Nothing for kNoChoice.
std::optional<ColourSnippet> ColourChoiceSnippet(int choice, std::string_view custom);

}  // namespace tw
