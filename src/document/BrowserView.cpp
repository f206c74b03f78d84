// BrowserView: save, then open the file's URL in the browser.
#include "document/BrowserView.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/FileNames.h"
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
  // A name that is not UTF-8 goes as its own bytes, percent-encoded.
  const QByteArray bytes = FileNameBytes(path);
  const QUrl url = bytes == path.toUtf8() ? QUrl::fromLocalFile(path)
                                          : QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
  if (!platform.OpenInBrowser(url))
    throw CommandError(
        QStringLiteral("Cannot open a web browser for %1").arg(QDir::toNativeSeparators(ShownFileName(path))).toStdString());
}

}  // namespace tw
