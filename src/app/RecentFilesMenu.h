// RecentFilesMenu: File > Reopen, the files last opened or saved, and the
// folder the open and save dialogs start in, both kept in the settings file.
#pragma once

#include <QString>
#include <functional>

#include "document/RecentFiles.h"

class QMenu;

namespace tw {

class MainWindow;
class Settings;

class RecentFilesMenu {
 public:
  // Fills the Reopen submenu of `main` from `settings`, which both must
  // outlive this; `afterCommand` runs after each of its commands.
  RecentFilesMenu(MainWindow& main, Settings& settings, std::function<void()> afterCommand);
  RecentFilesMenu(const RecentFilesMenu&) = delete;
  RecentFilesMenu& operator=(const RecentFilesMenu&) = delete;

  // A file opened or saved: at the top of the list.
  void FileUsed(const QString& fullName);
  // A name chosen in the open or save dialog: its folder is where the next
  // run's dialogs start.
  void DialogChose(const QString& fullName);
  // The folder remembered from an earlier run; empty when none is known.
  QString LastFolder() const;

  // Reopen's entry: Open on `fullName`, through the save-changes prompt; a
  // file that is gone gets Open's message and leaves the list.
  void Reopen(const QString& fullName);
  void ClearList();

  const RecentFiles& Files() const { return files_; }

 private:
  void Store();
  void Rebuild();

  MainWindow& main_;
  Settings& settings_;
  std::function<void()> afterCommand_;
  QMenu* menu_;
  RecentFiles files_;
};

}  // namespace tw
