// BrowserView: save, then open the file's URL in the browser.
#include "document/BrowserView.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "editor/CommandError.h"

namespace tw {

void ViewInBrowser(DocumentCommands& document, const EditBuffer& editor, Platform& platform) {
  // A failed save throws before anything opens.
  if (!document.HasFile()) {
    if (!document.SaveAs()) return;
  } else if (editor.ModifiedFlag()) {
    if (!document.Save()) return;
  }
  const QString path = QFileInfo(document.CurrentFileName()).absoluteFilePath();
  if (!platform.OpenInBrowser(QUrl::fromLocalFile(path)))
    throw CommandError(QStringLiteral("Cannot open a web browser for %1").arg(QDir::toNativeSeparators(path)).toStdString());
}

}  // namespace tw
