// DialogForm: modeless showing, focus return, handler wiring.
#include "ui/DialogForm.h"

#include <QApplication>
#include <QHideEvent>

#include "platform/RunCommand.h"

namespace tw {

DialogForm::DialogForm(const QString& objectName, const QString& caption, const AppContext& ctx,
                       QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(false);
}

void DialogForm::ShowModeless() {
  show();
  raise();
  activateWindow();
  // The first control in reading order takes the focus.
  for (QWidget* c = nextInFocusChain(); c && c != this; c = c->nextInFocusChain()) {
    if (isAncestorOf(c) && c->isVisibleTo(this) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) {
      c->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void DialogForm::Wire(QAbstractButton* button, std::function<void()> handler) {
  connect(button, &QAbstractButton::clicked, this, [this, h = std::move(handler)] { RunCommand(h); });
}

void DialogForm::RunCommand(const std::function<void()>& handler) { tw::RunCommand(ctx_.platform, handler); }

void DialogForm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (!e->spontaneous() && ctx_.focusEditor) ctx_.focusEditor();
}

}  // namespace tw
