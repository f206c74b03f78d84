// BrowserView: save, then open the file's URL in the browser.
#include "document/BrowserView.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "document/FileNames.h"
#include "editor/CommandError.h"

namespace tw {

void ViewInBrowser(DocumentCommands& document, const EditBuffer& editor, const std::function<bool()>& hasFile,
                   Platform& platform) {
  // A failed save throws before anything opens.
  if (!hasFile())
    document.SaveAs();
  else if (editor.ModifiedFlag())
    document.Save();
  if (!hasFile()) return;  // the save dialog was cancelled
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
