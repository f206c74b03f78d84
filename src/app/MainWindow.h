// MainWindow: the main window: the editor, the hidden memos and panels, the
// status line and the menu bar.
#pragma once

#include <QGroupBox>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "commands/SnippetPanel.h"
#include "editor/EditBuffer.h"
#include "platform/Platform.h"
#include "ui/DialogForm.h"

class QAction;
class QMenu;

namespace tw {

class AudioPanel;
class ColumnsPanel;
class DocumentCommands;
class ListPanel;
class MemoView;
class QuickTimePanel;
class SpacerPanel;
class VideoPanel;
class LowerCaseEdit;
class StatusLine;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The document and the hidden memos, by their names.
  EditBuffer& Memo1() { return memo1_; }
  MemoView* Memo1View() const { return memo1View_; }
  EditBuffer& Memo(int n);  // 2..13 as the window has them
  LowerCaseEdit* Edit11() const { return edit11_; }
  StatusLine* Status() const { return status_; }
  QGroupBox* Panel(const QString& name) const;
  // The values the snippet panels share between commands.
  PanelValues& SharedValues() { return panelValues_; }
  Platform& Desktop() { return platform_; }
  // The document's file state and the File commands.
  DocumentCommands& Document() { return *document_; }

  QAction* Item(const QString& name) const;
  // Connects a menu item to its handler, through the error box.
  // Where the keyboard goes once a command has run: back to the editor, or
  // where the command put it (a panel's first field).
  enum class KeyboardAfter { Editor, Command };
  void Connect(const QString& item, std::function<void()> handler,
               KeyboardAfter after = KeyboardAfter::Editor);
  void RunCommand(const std::function<void()>& command);

  // What dialogs are handed: the editor, the scratch memo, the way back here.
  AppContext Context();
  void FocusEditor();

  // Handlers of the edit and view commands and of the window's own events.
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void Delete1Click();
  void Undo1Click();
  void WordWrap1Click();
  void Font1Click();
  void PaddockColour1Click();
  void Memo1Change();
  void FormShow();
  void FormResize();

  const FontChoice& FontDialog1() const { return fontDialog1_; }
  void SetFontDialog1(const FontChoice& f) { fontDialog1_ = f; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreateEditor();
  void CreateHiddenControls();
  void CreateMenus();
  void ConnectCommands();
  void CreatePanels();
  void ConnectPanelCommands();

  Platform& platform_;
  EditBuffer memo1_{"\r\n"};
  Subscription memo1Changes_;  // the window's own listener to its editor
  std::map<int, std::unique_ptr<EditBuffer>> memos_;
  MemoView* memo1View_ = nullptr;
  LowerCaseEdit* edit11_ = nullptr;
  StatusLine* status_ = nullptr;
  std::unique_ptr<DocumentCommands> document_;
  QHash<QString, QAction*> items_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, QGroupBox*> panels_;
  PanelValues panelValues_;
  ListPanel* groupBox1_ = nullptr;
  AudioPanel* groupBox2_ = nullptr;
  VideoPanel* groupBox3_ = nullptr;
  ColumnsPanel* groupBox4_ = nullptr;
  QuickTimePanel* groupBox5_ = nullptr;
  SpacerPanel* groupBox7_ = nullptr;
  FontChoice fontDialog1_;   // shared with Text > Font Face; keeps the last choice
  QColor colorDialog1_{Qt::black};  // keeps the last choice
  bool shownOnce_ = false;
};

}  // namespace tw
