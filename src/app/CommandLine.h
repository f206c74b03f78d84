// CommandLine: what `tagwright [FILE]` was asked to do. It is read before any
// window exists, so --help, --version and a usage error need no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

enum class StartAction { Run, Help, Version, UsageError };

struct CommandLine {
  StartAction action = StartAction::Run;
  std::optional<std::string> file;  // Run: the file to open, as given
  std::string text;                 // Help, Version: the text to print; UsageError: the one line
};

// args: the arguments after the program's name. Options count in order, so
// whichever of --help, --version or an unknown option comes first decides;
// after "--" every argument is a file name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The exit status for an action that ends the program before it starts.
int ExitStatus(StartAction action);

}  // namespace tw
