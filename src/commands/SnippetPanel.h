// SnippetPanel: the base of the main window's framed panels: hidden until a
// command shows it, with its own Escape, Alt accelerators and radio-group
// keys, since it lives in the main window and not in a dialog of its own.
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "snippets/PanelValues.h"
#include "editor/Transfer.h"
#include "platform/Platform.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

class LowerCaseEdit;
class SpinEdit;

// What a panel is handed by the main window.
struct PanelContext {
  EditBuffer& editor;   // Memo1
  EditBuffer& scratch;  // Memo2
  Platform& platform;
  PanelValues& values;
  std::function<void()> focusEditor;  // the editor has the keyboard again
  // The shared open dialog with a filter list; nothing when cancelled.
  std::function<std::optional<QString>(const QString& filter)> openDialog;

  TransferTarget Transfer() const { return {editor, scratch, platform.SystemClipboard()}; }
};

class SnippetPanel : public QGroupBox {
  Q_OBJECT
 public:
  SnippetPanel(const char* name, const QString& caption, QRect geometry, const PanelContext& ctx,
               QWidget* parent);

  // Shows the panel at its place in the stack (it is not raised); with
  // focusFirst the keyboard goes to its first control in reading order.
  void ShowPanel(bool focusFirst);
  // Hides the panel and gives the editor the keyboard again.
  void HidePanel();

  const PanelContext& Context() const { return ctx_; }

 protected:
  // Runs `handler` through the error box wrapper on every click of `button`.
  void Wire(QAbstractButton* button, std::function<void()> handler);
  // The panel's Tab order; radio buttons that share a parent form one stop.
  void SetTabOrder(std::initializer_list<QWidget*> order);
  // Escape presses this button.
  void SetCancelButton(QAbstractButton* button) { cancel_ = button; }
  // The name part of a file chosen in the shared open dialog goes into
  // `field`; a cancelled dialog leaves it as it was.
  void Browse(const QString& filter, QLineEdit* field);

  // Controls at their place in the panel, under their object names.
  QLabel* AddLabel(const char* name, const QString& caption, int x, int y);
  QLineEdit* AddEdit(const char* name, const QString& text, QRect r);
  LowerCaseEdit* AddSourceEdit(const char* name, QRect r);
  SpinEdit* AddSpin(const char* name, QRect r);
  QCheckBox* AddCheck(const char* name, const QString& caption, int x, int y);
  QRadioButton* AddRadio(const char* name, const QString& caption, int x, int y);
  QPushButton* AddButton(const char* name, const QString& caption, int x, int y);
  QPushButton* AddBrowseButton(const char* name, QRect r);
  QComboBox* AddList(const char* name, const QStringList& items, const QString& text, QRect r);

  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Prepare();
  bool HandleKey(QObject* watched, QKeyEvent* key);
  QAbstractButton* AcceleratorButton(const QKeyEvent* key) const;
  void FocusFirstControl();

  PanelContext ctx_;
  QAbstractButton* cancel_ = nullptr;
  std::vector<QAbstractButton*> browseButtons_;  // get their picture when first shown
  bool prepared_ = false;
};

// The radio buttons that form one group with `radio` (its siblings), in
// reading order; hidden ones included when `visibleOnly` is false.
std::vector<QRadioButton*> RadioGroupOf(const QRadioButton* radio, bool visibleOnly);

}  // namespace tw
