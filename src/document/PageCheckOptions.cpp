// PageCheckOptions: the options' keys and values in the settings file.
#include "document/PageCheckOptions.h"

namespace tw {

namespace {

void ReadSwitch(const SettingRead& read, std::string_view key, bool& value) {
  if (!read) return;
  const std::optional<std::string> text = read(key);
  if (text == "true") value = true;
  else if (text == "false") value = false;
}

}  // namespace

PageCheckOptions LoadPageCheckOptions(const SettingRead& read) {
  PageCheckOptions options;
  ReadSwitch(read, kPageCheckWarningsKey, options.warningsShown);
  ReadSwitch(read, kPageCheckAccessibilityKey, options.accessibilityChecks);
  return options;
}

void SavePageCheckOptions(const PageCheckOptions& options, const SettingWrite& write) {
  write(kPageCheckWarningsKey, options.warningsShown ? "true" : "false");
  write(kPageCheckAccessibilityKey, options.accessibilityChecks ? "true" : "false");
}

}  // namespace tw
