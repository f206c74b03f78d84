// RememberingOpenDialog: an open dialog that offers the full name chosen in
// it last, whether or not that choice was used. The document's File > Open
// and the forms' browse buttons each keep one.
#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>
#include <utility>

#include "platform/FileNames.h"
#include "platform/Platform.h"

namespace tw {

class RememberingOpenDialog {
 public:
  // `defaultExtension` is added to a typed name without one; empty: none.
  explicit RememberingOpenDialog(Platform& platform, QString defaultExtension = QString())
      : platform_(platform), defaultExtension_(std::move(defaultExtension)) {}

  // Nothing when cancelled.
  std::optional<QString> Run(const QString& filter = QString()) {
    FileDialogSpec request;
    request.filter = filter;
    request.defaultExtension = defaultExtension_;
    request.initialName = lastName_;
    std::optional<QString> chosen = platform_.OpenFileName(request);
    if (chosen) lastName_ = *chosen;
    return chosen;
  }

  // The name part (last path component) of the chosen file, as shown.
  std::optional<QString> ChooseNamePart(const QString& filter = QString()) {
    std::optional<QString> chosen = Run(filter);
    if (!chosen) return std::nullopt;
    return ShownFileName(QFileInfo(*chosen).fileName());
  }

  const QString& LastName() const { return lastName_; }
  void SetLastName(const QString& name) { lastName_ = name; }

 private:
  Platform& platform_;
  QString defaultExtension_;
  QString lastName_;  // full name; empty: nothing chosen yet
};

}  // namespace tw
