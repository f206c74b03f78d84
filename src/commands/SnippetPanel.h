// SnippetPanel: the base of the main window's framed panels: hidden until a
// command shows it, with its own Escape and Alt accelerators, since it lives
// in the main window and not in a dialog of its own. Controls, radio-group
// keys, first focus and commands come from the form kit, as in the dialogs.
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/FormKit.h"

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

class SnippetPanel : public QGroupBox, public DocumentBoundForm {
  Q_OBJECT
 public:
  SnippetPanel(const char* name, const QString& caption, QRect geometry, const FormContext& ctx,
               QWidget* parent);

  // Shows the panel at its place in the stack (it is not raised); with
  // focusFirst the keyboard goes to its first control in reading order.
  void ShowPanel(bool focusFirst);
  // Hides the panel and gives the editor the keyboard again.
  void HidePanel();

  const FormContext& Context() const { return ctx_; }
  TextEncoding DocumentEncoding() const override { return ctx_.editor.Encoding(); }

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
  bool HandleKey(QKeyEvent* key);
  QAbstractButton* AcceleratorButton(const QKeyEvent* key) const;

  FormContext ctx_;
  QAbstractButton* cancel_ = nullptr;
  FirstShowPreparation preparation_;
};

}  // namespace tw
