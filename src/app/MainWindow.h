// MainWindow: the main window (object name Form1): the editor, the hidden
// memos and panels, the status line and the menu bar.
#pragma once

#include <QGroupBox>
#include <QHash>
#include <QMainWindow>
#include <cstddef>
#include <functional>
#include <memory>

#include "app/BuiltOnUse.h"
#include "app/CommandTable.h"
#include "app/PanelStack.h"
#include "commands/SnippetPanel.h"
#include "document/HiddenMemos.h"
#include "editor/EditBuffer.h"
#include "platform/Platform.h"
#include "ui/DialogForm.h"

class QAction;
class QKeySequence;
class QMenu;

namespace tw {

class AudioPanel;
struct TemplateMemos;
class ColumnsPanel;
class CustomiseCommands;
class EditCommands;
class EncodingCommands;
class DocumentCommands;
class ListPanel;
class MemoView;
class QuickTimePanel;
class SpacerPanel;
class VideoPanel;
class LowerCaseEdit;
class StatusLine;

// The framed panels that open over the editor, each under the item that
// shows it; each is made the first time it is reached for.
struct SnippetPanels {
  BuiltOnUse<ListPanel> list;            // GroupBox1: Text > List
  BuiltOnUse<AudioPanel> audio;          // GroupBox2: Insert > Audio > Embedded
  BuiltOnUse<VideoPanel> video;          // GroupBox3: Insert > Video
  BuiltOnUse<ColumnsPanel> columns;      // GroupBox4: Layout > Multiple Columns
  BuiltOnUse<QuickTimePanel> quickTime;  // GroupBox5: Insert > Quick Time
  BuiltOnUse<SpacerPanel> spacer;        // GroupBox7: Layout > Spacer
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The document's text (object name Memo1) and the view that shows it.
  EditBuffer& Editor() { return editor_; }
  MemoView* EditorView() const { return editorView_; }
  HiddenMemos& Memos() { return memos_; }
  // The hidden field that lower-cases file names on their way into tags
  // (Edit11), made when first needed.
  LowerCaseEdit* LowerCaseField() const { return lowerCaseField_.Get(); }
  StatusLine* Status() const { return status_; }
  const SnippetPanels& Panels() const { return panels_; }
  // A panel by its object name; makes every panel not yet made.
  QGroupBox* Panel(const QString& name) const;
  // The values the snippet panels share between commands.
  PanelValues& SharedValues() { return panelValues_; }
  Platform& Desktop() { return platform_; }
  // The document's file state and the File commands.
  DocumentCommands& Document() { return *document_; }
  // The Edit menu's clipboard and undo commands, Customise > Font and
  // Background Colour with Edit > Word Wrap, and Customise > Encoding.
  EditCommands& Edit() { return *edit_; }
  CustomiseCommands& Customise() { return *customise_; }
  EncodingCommands& Encoding() { return *encoding_; }

  // A menu item by its object name; null when the menu map has none.
  QAction* Item(const QString& name) const;
  // Runs the binding's handler whenever its item is triggered, through the
  // command wrapper, which leaves the keyboard as the binding says. Stops
  // the program when the item does not exist.
  void Bind(const CommandBinding& binding);
  // A key of the whole window that no menu item shows, run through the
  // error box; the keyboard stays where the handler leaves it.
  void BindKey(const QString& name, const QKeySequence& keys, const std::function<void()>& handler);
  void RunCommand(const std::function<void()>& command);
  // Told when the program ends normally: File > Exit or the window closed,
  // not the desktop session ending it.
  void SetNormalEndHook(std::function<void()> hook) { normalEnd_ = std::move(hook); }
  // File > Exit: ends at once, nothing asked and nothing saved.
  void EndProgram();

  // What dialogs are handed: the editor, the scratch memo, the way back here.
  FormContext Context();
  void FocusEditor();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreateEditor();
  void CreateHiddenControls();
  void CreateMenus();
  void CreateMenuCommands(const FontChoice& startFont);
  void CreatePanels();
  void KeepMinimumWidth();

  Platform& platform_;
  EditBuffer editor_{"\r\n"};
  HiddenMemos memos_;
  MemoView* editorView_ = nullptr;
  BuiltOnUse<LowerCaseEdit> lowerCaseField_;
  StatusLine* status_ = nullptr;
  std::unique_ptr<DocumentCommands> document_;
  QHash<QString, QAction*> items_;
  QHash<QString, QMenu*> menus_;
  SnippetPanels panels_;
  PanelStack panelStack_;  // where each panel goes when it is made
  PanelValues panelValues_;
  std::unique_ptr<EditCommands> edit_;
  std::unique_ptr<CustomiseCommands> customise_;
  std::unique_ptr<EncodingCommands> encoding_;
  bool shownOnce_ = false;
  std::function<void()> normalEnd_;
};

}  // namespace tw
