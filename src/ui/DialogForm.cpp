// DialogForm: modeless showing, focus return, handler wiring.
#include "ui/DialogForm.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QRadioButton>
#include <algorithm>

#include "platform/RunCommand.h"

namespace tw {

namespace {
constexpr int kQtDefaultMaxLength = 32767;
}  // namespace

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

void DialogForm::IconOnFirstShow(QAbstractButton* button, QStyle::StandardPixmap icon) {
  pendingIcons_.emplace_back(button, icon);
}

void DialogForm::RunCommand(const std::function<void()>& handler) { tw::RunCommand(ctx_.platform, handler); }

void DialogForm::showEvent(QShowEvent* e) {
  if (!prepared_) {
    prepared_ = true;
    // Enter in a field presses no button: there is no default button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
      b->setAutoDefault(false);
      b->setDefault(false);
    }
    // Fields without a limit of their own take what the editor can hold.
    for (QLineEdit* l : findChildren<QLineEdit*>())
      if (l->maxLength() == kQtDefaultMaxLength) l->setMaxLength(static_cast<int>(kEditCapacity));
    for (QRadioButton* r : findChildren<QRadioButton*>()) r->installEventFilter(this);
    for (auto [button, icon] : pendingIcons_) button->setIcon(style()->standardIcon(icon));
    pendingIcons_.clear();
  }
  QDialog::showEvent(e);
}

// The buttons of `radio`'s group (the exclusive radio buttons sharing its
// parent) that can take the focus, in the dialog's Tab order.
std::vector<QRadioButton*> DialogForm::RadioGroupOf(QRadioButton* radio) const {
  std::vector<QRadioButton*> group;
  QWidget* start = const_cast<DialogForm*>(this);
  for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
    auto* r = qobject_cast<QRadioButton*>(w);
    if (r && r->parentWidget() == radio->parentWidget() && r->autoExclusive() && r->isVisibleTo(this) &&
        r->isEnabled())
      group.push_back(r);
  }
  return group;
}

// Tab enters a radio group at its checked button. All four arrows move in
// the group's Tab order, whatever the layout (Qt would move by geometry, so
// Down would do nothing between buttons side by side), stop at its ends, and
// check the button they reach, also while none of the group is checked yet.
bool DialogForm::eventFilter(QObject* watched, QEvent* e) {
  auto* radio = qobject_cast<QRadioButton*>(watched);
  if (radio && e->type() == QEvent::FocusIn && !radio->isChecked()) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != radio && other->isChecked() && other->autoExclusive() && other->isVisible()) {
          QMetaObject::invokeMethod(other, [other, reason] { other->setFocus(reason); }, Qt::QueuedConnection);
          break;
        }
      }
    }
    return QDialog::eventFilter(watched, e);
  }
  if (!radio || e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
  auto* key = static_cast<QKeyEvent*>(e);
  const int k = key->key();
  const bool forward = k == Qt::Key_Down || k == Qt::Key_Right;
  const bool back = k == Qt::Key_Up || k == Qt::Key_Left;
  if (!(forward || back) || key->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(watched, e);
  const std::vector<QRadioButton*> group = RadioGroupOf(radio);
  const auto at = std::find(group.begin(), group.end(), radio);
  if (at == group.end()) return true;
  QRadioButton* reached = radio;
  if (forward && at + 1 != group.end()) reached = *(at + 1);
  if (back && at != group.begin()) reached = *(at - 1);
  if (reached == radio) return true;
  reached->setFocus(Qt::OtherFocusReason);
  if (!reached->isChecked()) reached->click();
  return true;
}

void DialogForm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (!e->spontaneous() && ctx_.focusEditor) ctx_.focusEditor();
}

}  // namespace tw
