// CommandLine: the few options there are, and their texts.
#include "app/CommandLine.h"

namespace tw {

namespace {

// Reads the arguments in one left-to-right pass into an action with its text; nothing here prints
// or exits, and ExitStatus turns the action into a number separately.
constexpr const char* kUsage = "usage: tagwright [--help] [--version] [FILE]";

std::string HelpText() {
  return std::string("Usage: tagwright [FILE]\n"
                     "An editor for writing HTML pages by hand.\n"
                     "\n"
                     "  FILE        the file to open at start, as File > Open opens it:\n"
                     "              UTF-8 or Windows-1252 text of at most 16 MiB\n"
                     "  -h, --help  show this help and exit\n"
                     "  --version   show the version and exit\n"
                     "  --          take what follows as FILE, even when it starts with -\n");
}

CommandLine Error(const std::string& what) {
  // Unlike the help and version texts, this one ends without a newline.
  return {StartAction::UsageError, std::nullopt, "tagwright: " + what + "; " + kUsage};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine out;
  bool optionsEnded = false;
  for (const std::string& a : args) {
    // A lone "-" or an empty argument fails the size test and so counts as FILE, as does a second
    // "--".
    const bool isOption = !optionsEnded && a.size() > 1 && a[0] == '-';
    if (isOption) {
      if (a == "--") {
        optionsEnded = true;
      } else if (a == "-h" || a == "--help") {
        return {StartAction::Help, std::nullopt, HelpText()};
      } else if (a == "--version") {
        return {StartAction::Version, std::nullopt, "Tagwright " TAGWRIGHT_VERSION "\n"};
      } else {
        return Error("unknown option '" + a + "'");
      }
    } else if (out.file) {
      // Ends the pass at once: "a.htm b.htm --help" is a usage error, not a request for help.
      return Error("only one FILE may be given");
    } else {
      out.file = a;
    }
  }
  return out;
}

int ExitStatus(StartAction action) {
  switch (action) {
    case StartAction::Run:
    case StartAction::Help:
    case StartAction::Version: return 0;
    case StartAction::UsageError: return 2;
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // about an action lacking its case.
  return 2;
}

}  // namespace tw
