// PageCheckOptions: the options' keys and values in the settings file.
#include "document/PageCheckOptions.h"

#include "document/Settings.h"

namespace tw {

// Carries the two switches between the struct and the settings, loading and saving under the same
// keys.
PageCheckOptions LoadPageCheckOptions(const Settings& settings) {
  PageCheckOptions options;
  // The struct's own initial value goes in as the fallback, so the header alone sets the defaults.
  options.warningsShown = settings.Flag(kPageCheckWarningsKey, options.warningsShown);
  options.accessibilityChecks = settings.Flag(kPageCheckAccessibilityKey, options.accessibilityChecks);
  return options;
}

void SavePageCheckOptions(const PageCheckOptions& options, Settings& settings) {
  settings.SetFlag(kPageCheckWarningsKey, options.warningsShown);
  settings.SetFlag(kPageCheckAccessibilityKey, options.accessibilityChecks);
}

}  // namespace tw
