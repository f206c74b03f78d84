// Lines: what the builders return, and the editor bytes they become.
#pragma once

#include <string>
#include <vector>

namespace tw::test {

using Lines = std::vector<std::string>;

// Every line followed by CR LF, as a whole-line transfer inserts them.
inline std::string Joined(const Lines& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace tw::test
