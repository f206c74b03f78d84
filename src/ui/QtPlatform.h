// QtPlatform: the real desktop behind the Platform seam.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "editor/Encoding.h"
#include "platform/Platform.h"

namespace tw {

// The system clipboard, in the desktop's conventions: UTF-8 text with LF
// line ends outside, bytes in the document's encoding with CR LF inside.
class QtClipboard : public Clipboard {
 public:
  std::optional<std::string> Text() const override;
  void SetText(const std::string& bytes) override;
  void Clear() override;
  // Where the document's encoding is read, at every copy and paste; without
  // one the bytes are Windows-1252.
  void FollowEncoding(std::function<TextEncoding()> documentEncoding) {
    documentEncoding_ = std::move(documentEncoding);
  }

 private:
  TextEncoding Encoding() const {
    return documentEncoding_ ? documentEncoding_() : TextEncoding::Windows1252;
  }
  std::function<TextEncoding()> documentEncoding_;
};

// Converts the program's "name|pattern|name|pattern" filter notation into
// Qt name filters with the same names and patterns.
QStringList QtNameFilters(const QString& filter);

class QtPlatform : public Platform {
 public:
  // Dialogs and boxes are parented to the active window, or to `fallback`.
  void SetDialogParent(QWidget* fallback) { fallback_ = fallback; }

  Clipboard& SystemClipboard() override { return clipboard_; }
  QtClipboard& DesktopClipboard() { return clipboard_; }
  MsgButton ShowMessage(const MessageSpec& request) override;
  std::optional<QString> OpenFileName(const FileDialogSpec& request) override;
  std::optional<QString> SaveFileName(const FileDialogSpec& request) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& initial, FontLists lists) override;
  std::optional<QColor> ChooseColour(const QColor& initial) override;
  KeyToggles ReadKeyToggles() override;
  int FreeResourcesPercent() override;
  QDateTime CurrentDateTime() override;
  QString LongTimeText(const QTime& t) override;
  void Beep() override;
  bool OpenInBrowser(const QUrl& url) override;
  bool StartAnotherProgram() override;

 private:
  QWidget* Parent() const;
  std::optional<QString> RunFileDialog(const FileDialogSpec& request, bool save);

  QtClipboard clipboard_;
  QPointer<QWidget> fallback_;
};

}  // namespace tw
