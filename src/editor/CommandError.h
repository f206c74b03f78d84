// CommandError: what a command throws to be abandoned with the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace tw {

// The message is shown followed by "." in the error box.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tw
