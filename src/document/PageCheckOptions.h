// PageCheckOptions: what Check Page shows, and the one place where it is
// read from and written to the settings file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct PageCheckOptions {
  bool warningsShown = true;         // false: errors only
  bool accessibilityChecks = false;  // the checker's accessibility checks, level 1

  bool operator==(const PageCheckOptions&) const = default;
};

// The settings file's keys; their values are "true" or "false".
inline constexpr std::string_view kPageCheckWarningsKey = "PageCheck/WarningsShown";
inline constexpr std::string_view kPageCheckAccessibilityKey = "PageCheck/AccessibilityChecks";

// `read` gives a key's value, or nothing where the file has none; a missing
// or unreadable value keeps its default.
using SettingRead = std::function<std::optional<std::string>(std::string_view key)>;
using SettingWrite = std::function<void(std::string_view key, std::string_view value)>;

PageCheckOptions LoadPageCheckOptions(const SettingRead& read);
void SavePageCheckOptions(const PageCheckOptions& options, const SettingWrite& write);

}  // namespace tw
