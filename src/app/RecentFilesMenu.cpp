// RecentFilesMenu: the Reopen submenu and the remembered dialog folder.
#include "app/RecentFilesMenu.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "document/Settings.h"
#include "editor/CommandError.h"
#include "platform/FileNames.h"

namespace tw {
namespace {
const QString kLastFolderKey = QStringLiteral("Dialogs/LastFolder");
}

// Loading the list writes nothing back, since only Rebuild() runs here. Reopen1 must already exist
// with its submenu attached: the pointer is taken once and every later rebuild fills that same
// menu.
RecentFilesMenu::RecentFilesMenu(MainWindow& main, Settings& settings, std::function<void()> afterCommand)
    : main_(main),
      settings_(settings),
      afterCommand_(std::move(afterCommand)),
      menu_(main.Item(QStringLiteral("Reopen1"))->menu()),
      files_(RecentFiles::Load(settings)) {
  Rebuild();
}

void RecentFilesMenu::FileUsed(const QString& fullName) {
  // Made absolute so that one file named in two ways gives one entry; links are not resolved, so a
  // link and its target stay two.
  const QByteArray path = FileNameBytes(QFileInfo(fullName).absoluteFilePath());
  if (!files_.Paths().isEmpty() && files_.Paths().front() == path) return;  // already on top: no write
  files_.Add(path);
  Store();
}

void RecentFilesMenu::DialogChose(const QString& fullName) {
  // The folder alone: /home/a/x.html is kept as /home/a, in a list of one element that
  // LastFolder() reads back.
  const QByteArray folder = FileNameBytes(QFileInfo(fullName).absolutePath());
  if (settings_.ByteList(kLastFolderKey) == QList<QByteArray>{folder}) return;
  settings_.SetByteList(kLastFolderKey, {folder});
}

QString RecentFilesMenu::LastFolder() const {
  const QList<QByteArray> kept = settings_.ByteList(kLastFolderKey);
  if (kept.isEmpty()) return {};
  const QString folder = FileNameFromBytes(kept.front());
  // A remembered folder that is gone counts as none, but the setting stays and works again once
  // the folder is back.
  return QFileInfo(folder).isDir() ? folder : QString();
}

void RecentFilesMenu::Reopen(const QString& fullName) {
  DocumentCommands& document = main_.Document();
  // Unmodified text is replaced without asking; a cancelled or failed save ends here with document
  // and list untouched.
  if (main_.Editor().ModifiedFlag()) {
    const PromptOutcome outcome = document.SaveChangesPrompt();
    if (outcome == PromptOutcome::Cancelled || outcome == PromptOutcome::NotSaved) return;
  }
  try {
    document.OpenDocumentFile(fullName);
  } catch (const CommandError&) {
    // Only a missing file loses its entry. One that exists but cannot be opened stays listed.
    if (!QFileInfo::exists(fullName)) {
      files_.Remove(FileNameBytes(fullName));
      Store();
    }
    // Rethrown in either case, so the failed name never reaches SetOpenDialogName() below.
    throw;
  }
  // As after the open dialog: the next one offers this file.
  document.SetOpenDialogName(fullName);
}

void RecentFilesMenu::ClearList() {
  files_.Clear();
  Store();
}

void RecentFilesMenu::Store() {
  files_.Store(settings_);
  Rebuild();
}

void RecentFilesMenu::Rebuild() {
  // Later, not now: the entry being chosen may be the one that changed the list.
  for (QAction* old : menu_->actions()) {
    menu_->removeAction(old);
    old->deleteLater();
  }
  // An empty list gets one disabled entry and, through the early return, no Clear List.
  if (files_.Empty()) {
    QAction* none = menu_->addAction(QStringLiteral("(none)"));
    none->setObjectName(QStringLiteral("RecentNone"));
    none->setEnabled(false);
    return;
  }
  // Wraps a command so that focus returns to the editor and afterCommand_ runs after it, when one
  // was given.
  auto command = [this](std::function<void()> run) {
    return [this, run = std::move(run)] {
      main_.RunCommand(run);
      main_.FocusEditor();
      if (afterCommand_) afterCommand_();
    };
  };
  for (int i = 0; i < files_.Paths().size(); ++i) {
    const QString fullName = FileNameFromBytes(files_.Paths()[i]);
    QAction* entry = menu_->addAction(files_.Caption(i));
    // Object names count from one: index 0 is RecentFile1.
    entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
    entry->setStatusTip(ShownFileName(fullName));
    entry->setToolTip(fullName);
    // The name is captured by value because running the entry can change files_ and rebuild this
    // menu.
    QObject::connect(entry, &QAction::triggered, &main_, command([this, fullName] { Reopen(fullName); }));
  }
  menu_->addSeparator()->setObjectName(QStringLiteral("RecentSeparator"));
  QAction* clear = menu_->addAction(QStringLiteral("&Clear List"));
  clear->setObjectName(QStringLiteral("ClearList1"));
  QObject::connect(clear, &QAction::triggered, &main_, command([this] { ClearList(); }));
}

}  // namespace tw
