// Platform: the one seam between the program and the desktop (clipboard,
// message boxes, common dialogs, keyboard toggles, free resources, clock).
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

#include "editor/Clipboard.h"

namespace tw {

enum class MsgIcon { Stop, Information, Question, Warning };
enum class MsgButton { Yes, No, Ok, Cancel };

struct MessageSpec {
  QString text;                    // shown as it stands
  QString caption;                 // the box's title
  MsgIcon icon = MsgIcon::Information;
  std::vector<MsgButton> buttons;  // in their order on the box
  MsgButton defaultButton = MsgButton::Ok;  // chosen by Enter
  MsgButton escapeButton = MsgButton::Ok;   // chosen by Escape and by closing
  QString okCaption = QStringLiteral("&OK");  // the error box's reads "OK"
};

struct FileDialogSpec {
  // Filters in the program's own notation: "name|pattern|name|pattern...".
  QString filter;
  QString defaultExtension;      // added to a typed name without one; empty: none
  QString initialName;           // what the name box holds at first
  bool confirmOverwrite = false; // save dialogs: ask before replacing a file
  bool mustExist = false;
};

struct FontChoice {
  QFont font;
  QColor colour{Qt::black};
};

// What the font dialog offers besides the face list and the effects.
enum class FontLists {
  FaceStyleAndSize,  // the editor's font
  FaceOnly,          // a face name for a tag
};

struct KeyToggles {
  bool capsLock = false;
  bool numLock = false;
  bool insert = false;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual Clipboard& SystemClipboard() = 0;

  // Shows a modal message box and returns the button chosen.
  virtual MsgButton ShowMessage(const MessageSpec& request) = 0;

  // Common dialogs; nothing when the user cancels. A chosen file's name
  // keeps its bytes (platform/FileNames.h).
  virtual std::optional<QString> OpenFileName(const FileDialogSpec& request) = 0;
  virtual std::optional<QString> SaveFileName(const FileDialogSpec& request) = 0;
  // Opens on the face of `initial`, with no style and no size picked; what
  // the user leaves alone is kept from `initial`.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, FontLists lists) = 0;
  virtual std::optional<QColor> ChooseColour(const QColor& initial) = 0;

  // Readings for the status line.
  virtual KeyToggles ReadKeyToggles() = 0;
  virtual int FreeResourcesPercent() = 0;  // 0..100, or outside it when unknown
  virtual QDateTime CurrentDateTime() = 0;  // local time
  virtual QString LongTimeText(const QTime& t) = 0;  // the user's long time format

  virtual void Beep() = 0;

  // Hands the URL to the desktop's standard opener (its web browser for a
  // page); false when no opener could be started.
  virtual bool OpenInBrowser(const QUrl& url) = 0;

  // Starts another run of this program, with no arguments, on its own;
  // false when it could not be started.
  virtual bool StartAnotherProgram() = 0;
};

// The error box every command handler runs through: message + ".", caption
// "Tagwright", stop icon, one "OK".
inline MessageSpec ErrorBox(const QString& message) {
  return MessageSpec{message + ".",  QStringLiteral("Tagwright"), MsgIcon::Stop, {MsgButton::Ok},
                     MsgButton::Ok,    MsgButton::Ok,              QStringLiteral("OK")};
}

}  // namespace tw
