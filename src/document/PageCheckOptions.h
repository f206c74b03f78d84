// PageCheckOptions: what Check Page shows, and the one place where it is
// read from and written to the settings file.
#pragma once

#include <QString>

namespace tw {

class Settings;

struct PageCheckOptions {
  bool warningsShown = true;         // false: errors only
  bool accessibilityChecks = false;  // the checker's accessibility checks, level 1

  bool operator==(const PageCheckOptions&) const = default;
};

// The settings file's keys; their values are "true" or "false".
inline const QString kPageCheckWarningsKey = QStringLiteral("PageCheck/WarningsShown");
inline const QString kPageCheckAccessibilityKey = QStringLiteral("PageCheck/AccessibilityChecks");

// A missing or unreadable value keeps its default.
PageCheckOptions LoadPageCheckOptions(const Settings& settings);
void SavePageCheckOptions(const PageCheckOptions& options, Settings& settings);

}  // namespace tw
