// DialogForm: modeless showing, focus return, handler wiring.
#include "ui/DialogForm.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QRadioButton>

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
  // Arrows in a radio group check the button they reach, also while none of
  // the group is checked yet (Qt would only move the focus then).
  for (QRadioButton* r : findChildren<QRadioButton*>()) r->installEventFilter(this);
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

bool DialogForm::eventFilter(QObject* watched, QEvent* e) {
  auto* radio = qobject_cast<QRadioButton*>(watched);
  if (!radio || e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
  auto* key = static_cast<QKeyEvent*>(e);
  const int k = key->key();
  const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
  if (!arrow || key->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(watched, e);
  static_cast<QObject*>(radio)->event(e);  // Qt moves the focus within the group
  auto* reached = qobject_cast<QRadioButton*>(focusWidget());
  if (reached && reached != radio && !reached->isChecked()) reached->click();
  return true;
}

void DialogForm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (!e->spontaneous() && ctx_.focusEditor) ctx_.focusEditor();
}

}  // namespace tw
