// DialogForm: modeless showing, focus return, handler wiring.
#include "ui/DialogForm.h"

#include <QHideEvent>
#include <QRadioButton>
#include <QShowEvent>

namespace tw {

DialogForm::DialogForm(const QString& objectName, const QString& caption, const FormContext& ctx,
                       QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(false);
  // Fixed layouts need the font they were made for, whatever the desktop's.
  setFont(SystemFont());
}

// Also serves a dialog that is already visible: it comes to the front and its first control gets
// the focus again.
void DialogForm::ShowModeless() {
  show();
  raise();
  activateWindow();
  FocusFirstControl(this);
}

void DialogForm::Wire(QAbstractButton* button, std::function<void()> handler) {
  ConnectCommand(this, ctx_.platform, button, &QAbstractButton::clicked, std::move(handler),
                 FocusAfterCommand::AsLeft);
}

void DialogForm::showEvent(QShowEvent* e) {
  // The radio buttons are sought here, not in the constructor, because a derived dialog adds its
  // controls after this base is built.
  if (preparation_.Prepare(this))
    for (QRadioButton* r : findChildren<QRadioButton*>()) r->installEventFilter(this);
  QDialog::showEvent(e);
}

bool DialogForm::eventFilter(QObject* watched, QEvent* e) {
  if (HandleRadioGroupEvent(watched, e)) return true;
  return QDialog::eventFilter(watched, e);
}

void DialogForm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // A spontaneous hide comes from the window system, such as minimising, and leaves the focus
  // alone. focusEditor may be unset, hence the test.
  if (!e->spontaneous() && ctx_.focusEditor) ctx_.focusEditor();
}

}  // namespace tw
