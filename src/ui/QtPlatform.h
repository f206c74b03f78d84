// QtPlatform: the real desktop behind the Platform seam.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Platform.h"

namespace tw {

// The system clipboard, in the desktop's conventions: UTF-8 text with LF
// line ends outside, Windows-1252 bytes with CR LF inside.
class QtClipboard : public Clipboard {
 public:
  std::optional<std::string> Text() const override;
  void SetText(const std::string& bytes) override;
  void Clear() override;
};

// Converts the program's "name|pattern|name|pattern" filter notation into
// Qt name filters with the same names and patterns.
QStringList QtNameFilters(const QString& filter);

class QtPlatform : public Platform {
 public:
  // Dialogs and boxes are parented to the active window, or to `fallback`.
  void SetDialogParent(QWidget* fallback) { fallback_ = fallback; }

  Clipboard& SystemClipboard() override { return clipboard_; }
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

 private:
  QWidget* Parent() const;
  std::optional<QString> RunFileDialog(const FileDialogSpec& request, bool save);

  QtClipboard clipboard_;
  QPointer<QWidget> fallback_;
};

}  // namespace tw
