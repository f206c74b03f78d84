// DocumentStatus: the document's state on the status line and in the menus.
#include "app/DocumentStatus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include "app/MainWindow.h"
#include "app/MenuMap.h"
#include "document/DocumentCommands.h"
#include "statusline/StatusLine.h"

namespace tw {

DocumentStatus::DocumentStatus(MainWindow& main) : main_(main), position_(main.Editor()) {
  auto* lineEnds = new QActionGroup(&main_);
  lineEnds->setExclusive(true);
  for (const char* name : {"CRLF1", "LF1"}) {
    QAction* item = main_.Item(QString::fromLatin1(name));
    item->setCheckable(true);
    lineEnds->addAction(item);
  }

  // File > Save shows Ctrl+S but is off until the document has a file; the
  // same keys then run Save as, as desktop programs do. Only one of the two
  // is ever on, so the keys are never ambiguous.
  QAction* save = main_.Item(QStringLiteral("Save1"));
  QAction* saveAs = main_.Item(QStringLiteral("Saveas1"));
  auto* saveKey = new QAction(&main_);
  saveKey->setObjectName(QStringLiteral("SaveKey"));
  saveKey->setShortcut(save->shortcut());
  saveKey->setEnabled(!save->isEnabled());
  main_.addAction(saveKey);
  QObject::connect(saveKey, &QAction::triggered, saveAs, &QAction::trigger);
  QObject::connect(save, &QAction::changed, saveKey, [save, saveKey] { saveKey->setEnabled(!save->isEnabled()); });

  // Connected after the commands, so each refresh sees what its command did.
  for (const MenuEntry& e : MainMenuMap())
    if (e.kind == MenuKind::Item)
      QObject::connect(main_.Item(QString::fromLatin1(e.name)), &QAction::triggered, &main_, [this] { Refresh(); });

  EditBuffer& editor = main_.Editor();
  editorChanges_ = editor.AddListener([this](const BufferEvent& e) {
    position_.Changed(e);
    ShowCaretAndFlag();
    if (e.layoutChanged)
      main_.Status()->SetEncodingText(main_.Editor().Encoding() == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                                                      : QStringLiteral("Windows-1252"));
  });
  Refresh();
}

void DocumentStatus::ShowCaretAndFlag() {
  StatusLine& status = *main_.Status();
  status.SetPositionText(LineAndColumnText(position_.Current()));
  status.SetModified(main_.Editor().ModifiedFlag());
}

void DocumentStatus::Refresh() {
  StatusLine& status = *main_.Status();
  const LineEndStyle style = main_.Document().LineEnds();
  status.SetEncodingText(main_.Editor().Encoding() == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                                         : QStringLiteral("Windows-1252"));
  status.SetLineEndsText(QString::fromLatin1(LineEndName(style)));
  main_.Item(style == LineEndStyle::Lf ? QStringLiteral("LF1") : QStringLiteral("CRLF1"))->setChecked(true);
  ShowCaretAndFlag();
}

}  // namespace tw
