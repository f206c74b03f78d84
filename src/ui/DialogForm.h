// DialogForm: the base of every modeless dialog; created once, shown and
// hidden, never destroyed before the program ends.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QStyle>
#include <functional>
#include <utility>

#include "ui/FormKit.h"

namespace tw {

class DialogForm : public QDialog, public DocumentBoundForm {
  Q_OBJECT
 public:
  DialogForm(const QString& objectName, const QString& caption, const FormContext& ctx,
             QWidget* parent = nullptr);

  // Heights given for whole windows are outer heights; the title bar and
  // frame are taken to be this many pixels, since the window manager tells
  // their size only once the window is up.
  static constexpr int kDecorationHeight = 27;

  // Shows the dialog modeless, in front, the focus on its first control.
  void ShowModeless();
  const FormContext& Context() const { return ctx_; }
  TextEncoding DocumentEncoding() const override { return ctx_.editor.Encoding(); }

  // Runs `handler` through the error box wrapper on every click of `button`.
  void Wire(QAbstractButton* button, std::function<void()> handler);
  // Same for any parameterless signal.
  template <typename Sender, typename Signal>
  void Wire(Sender* sender, Signal signal, std::function<void()> handler) {
    ConnectCommand(this, ctx_.platform, sender, signal, std::move(handler), FocusAfterCommand::AsLeft);
  }

  // Gives `button` a standard icon when the dialog is first shown.
  void IconOnFirstShow(QAbstractButton* button, QStyle::StandardPixmap icon) {
    preparation_.IconOnFirstShow(button, icon);
  }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  FormContext ctx_;
  FirstShowPreparation preparation_;
};

}  // namespace tw
