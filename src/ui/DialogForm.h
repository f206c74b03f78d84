// DialogForm: the base of every modeless dialog; created once, shown and
// hidden, never destroyed before the program ends.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QStyle>
#include <functional>
#include <utility>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Transfer.h"
#include "platform/RunCommand.h"
#include "platform/Platform.h"

class QRadioButton;

namespace tw {

// Creates a control of kind W under its object name, with the given
// constructor arguments before the parent.
template <typename W, typename... Args>
W* Named(QWidget* parent, const char* name, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// What a dialog is handed at start-up: the main window's editor and scratch
// memo, the desktop, and a way back to the main window.
struct AppContext {
  EditBuffer& editor;          // Memo1, the document
  EditBuffer& scratch;         // Memo2, the scratch memo
  Platform& platform;
  QWidget* mainWindow;         // Form1
  std::function<void()> focusEditor;  // brings Form1 to the front, focus in the editor

  TransferTarget Transfer() const { return {editor, scratch, platform.SystemClipboard()}; }
};

class DialogForm : public QDialog {
  Q_OBJECT
 public:
  DialogForm(const QString& objectName, const QString& caption, const AppContext& ctx,
             QWidget* parent = nullptr);

  // Heights given for whole windows are outer heights; the title bar and
  // frame are taken to be this many pixels, since the window manager tells
  // their size only once the window is up.
  static constexpr int kDecorationHeight = 27;

  // Shows the dialog modeless, in front, the focus on its first control.
  void ShowModeless();
  const AppContext& Context() const { return ctx_; }

  // Runs `handler` through the error box wrapper on every click of `button`.
  void Wire(QAbstractButton* button, std::function<void()> handler);
  // Same for any parameterless signal.
  template <typename Sender, typename Signal>
  void WireSignal(Sender* sender, Signal signal, std::function<void()> handler) {
    connect(sender, signal, this, [this, h = std::move(handler)] { RunCommand(h); });
  }
  void RunCommand(const std::function<void()>& handler);

  // Gives `button` a standard icon when the dialog is first shown: loading
  // one costs more than building the whole dialog, and most start-ups never
  // show most dialogs.
  void IconOnFirstShow(QAbstractButton* button, QStyle::StandardPixmap icon);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::vector<QRadioButton*> RadioGroupOf(QRadioButton* radio) const;

  AppContext ctx_;
  bool prepared_ = false;  // the first show sets up keys, limits and icons once
  std::vector<std::pair<QAbstractButton*, QStyle::StandardPixmap>> pendingIcons_;
};

}  // namespace tw
