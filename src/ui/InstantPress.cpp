// InstantPress: the shortcut event of a button's mnemonic becomes a click.
#include "ui/InstantPress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcutEvent>

namespace tw {

void InstantPress::Install(QObject* owner) { qApp->installEventFilter(new InstantPress(owner)); }

bool InstantPress::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::Shortcut || !watched->isWidgetType()) return false;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button) return false;
  const auto* shortcut = static_cast<QShortcutEvent*>(e);
  // An ambiguous letter only moves the focus, as the toolkit does it; other
  // shortcuts of the button are not its mnemonic.
  if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut()) return false;
  if (!button->isEnabled()) return true;
  // What the animated press does first, so the state matches a keyboard press.
  if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) button->setFocus();
  button->click();
  return true;
}

}  // namespace tw
