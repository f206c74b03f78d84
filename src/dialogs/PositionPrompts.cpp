// PositionPrompts: the position prompts.
#include "dialogs/PositionPrompts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "snippets/StyleBlock.h"

namespace tw {

namespace {
// Puts up small windows that wait while the user moves the caret in the editor, then insert a text
// there when OK is pressed. The base class sets up the look, the focus handling and the refusal to
// close; each derived class wires OK to its own insertion and then hides itself. The body prompt
// goes on to show the head prompt, so pressing OK twice places both staged texts. The stages and
// the head prompt are held by reference and must outlive the prompts that use them.
constexpr int kMargin = 4;          // pixels around the label
constexpr QSize kButtonSize{75, 25};  // pixels

// A prompt has no title: a screen reader hears it as an alert named by its
// label, when it appears.
QAccessibleInterface* PromptAccessibleFactory(const QString& className, QObject* object) {
  // Qt asks with the object's own class name first and then with those of its base classes, so the
  // derived prompts are matched here too. Returning null leaves other objects to the other
  // factories.
  if (className == QLatin1String("tw::PositionPrompt"))
    if (auto* prompt = qobject_cast<PositionPrompt*>(object))
      return new QAccessibleWidget(prompt, QAccessible::AlertMessage);
  return nullptr;
}
}  // namespace

PositionPrompt::PositionPrompt(const QString& objectName, const QString& label, QSize clientSize,
                               QPoint position, const FormContext& ctx, QWidget* parent)
    : ShellDialog(objectName, QString(), clientSize, ctx, parent, true) {
  // Shown beside the editor, never instead of it: the keyboard stays there.
  setAttribute(Qt::WA_ShowWithoutActivating);

  // A function-local static runs its initializer once, so the factory is installed with the first
  // prompt and not again for later ones.
  static const bool installed = (QAccessible::installFactory(PromptAccessibleFactory), true);
  (void)installed;
  setAccessibleName(label);
  label_ = Named<QLabel>(this, "Label1", label);
  // The labels contain tags such as <HEAD>, which automatic format detection could take for markup
  // and not display.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label_->setGeometry(kMargin, kMargin, clientSize.width() - 2 * kMargin, 16);

  okButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("&OK"));
  okButton_->setGeometry((clientSize.width() - kButtonSize.width()) / 2,
                        clientSize.height() - kButtonSize.height() - 6, kButtonSize.width(),
                        kButtonSize.height());
  move(position);
}

void PositionPrompt::ShowPrompt() {
  show();
  raise();
}

// Does not show a hidden prompt. The window needs activating because it was shown without
// activation, and focus on OK has no effect on typing until then.
void PositionPrompt::TakeKeyboard() {
  raise();
  activateWindow();
  okButton_->setFocus(Qt::ShortcutFocusReason);
}

void PositionPrompt::keyPressEvent(QKeyEvent* e) {
  // The keypad flag is tolerated, but F6 with Shift, Ctrl or Alt goes to the base class, as does
  // plain F6 when no focusEditor callback is set.
  if (e->key() == Qt::Key_F6 && !(e->modifiers() & ~Qt::KeypadModifier) && Context().focusEditor) {
    Context().focusEditor();
    return;
  }
  ShellDialog::keyPressEvent(e);
}

void PositionPrompt::reject() {}

// Refuses a close request from the window system. The OK handlers use hide(), which sends no close
// event and so still works.
void PositionPrompt::closeEvent(QCloseEvent* e) { e->ignore(); }

void PositionPrompt::showEvent(QShowEvent* e) {
  ShellDialog::showEvent(e);
  // OK is the prompt's only control: Enter presses it as Space does.
  okButton_->setAutoDefault(true);
  okButton_->setDefault(true);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

HeadTextPrompt::HeadTextPrompt(const FormContext& ctx, EditBuffer& headStage, QWidget* parent)
    : PositionPrompt(QStringLiteral("Form9"),
                     QStringLiteral("Position Cursor after the <HEAD> code and click OK"), {365, 59},
                     {224, 238}, ctx, parent),
      headStage_(headStage) {
  Wire(OkButton(), [this] { PasteHeadText(); });
}

void HeadTextPrompt::PasteHeadText() {
  TemplateTransfer(headStage_, Context().editor, Context().platform.SystemClipboard());
  hide();
}

BodyTextPrompt::BodyTextPrompt(const FormContext& ctx, EditBuffer& bodyStage, HeadTextPrompt& headPrompt,
                               QWidget* parent)
    : PositionPrompt(QStringLiteral("Form14"),
                     QStringLiteral("Position the cursor in the <BODY> scction and click OK"),
                     {371, 63}, {216, 233}, ctx, parent),
      bodyStage_(bodyStage),
      headPrompt_(headPrompt) {
  Wire(OkButton(), [this] { PasteBodyText(); });
}

// Hides itself before the head prompt appears, so the two are not up together.
void BodyTextPrompt::PasteBodyText() {
  TemplateTransfer(bodyStage_, Context().editor, Context().platform.SystemClipboard());
  hide();
  headPrompt_.ShowPrompt();
}

StyleBlockPrompt::StyleBlockPrompt(const FormContext& ctx, QWidget* parent)
    : PositionPrompt(QStringLiteral("Form15"),
                     QStringLiteral("Position cursor before the </HEAD> and click OK"), {361, 65},
                     {226, 221}, ctx, parent) {
  Wire(OkButton(), [this] { WriteStyleBlock(); });
}

void StyleBlockPrompt::WriteStyleBlock() {
  // Written straight into the editor: the clipboard keeps what the user had.
  Context().editor.ReplaceSelection(StyleBlock());
  hide();
}

}  // namespace tw
