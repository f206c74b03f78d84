// HeadTextPrompt, BodyTextPrompt, StyleBlockPrompt: the position prompts.
#include "dialogs/PositionPrompts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace tw {

std::string StyleBlock() { return "<style>\r\n<!--\r\n\r\n\r\n-->\r\n</style>\r\n"; }

namespace {
constexpr int kMargin = 4;          // pixels around the label
constexpr QSize kButtonSize{75, 25};  // pixels
}  // namespace

PositionPrompt::PositionPrompt(const QString& objectName, const QString& label, QSize clientSize,
                               QPoint position, const AppContext& ctx, QWidget* parent)
    : ShellDialog(objectName, QString(), clientSize, ctx, parent, true) {
  QFont system(QStringLiteral("System"));
  system.setPixelSize(13);
  setFont(system);
  // Shown beside the editor, never instead of it: the keyboard stays there.
  setAttribute(Qt::WA_ShowWithoutActivating);

  label1_ = Named<QLabel>(this, "Label1", label);
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label1_->setGeometry(kMargin, kMargin, clientSize.width() - 2 * kMargin, 16);

  button1_ = Named<QPushButton>(this, "Button1", QStringLiteral("&OK"));
  button1_->setGeometry((clientSize.width() - kButtonSize.width()) / 2,
                        clientSize.height() - kButtonSize.height() - 6, kButtonSize.width(),
                        kButtonSize.height());
  move(position);
}

void PositionPrompt::ShowPrompt() {
  show();
  raise();
}

void PositionPrompt::reject() {}

void PositionPrompt::closeEvent(QCloseEvent* e) { e->ignore(); }

void PositionPrompt::showEvent(QShowEvent* e) {
  ShellDialog::showEvent(e);
  // OK is the prompt's only control: Enter presses it as Space does.
  button1_->setAutoDefault(true);
  button1_->setDefault(true);
}

HeadTextPrompt::HeadTextPrompt(const AppContext& ctx, EditBuffer& memo3, QWidget* parent)
    : PositionPrompt(QStringLiteral("Form9"),
                     QStringLiteral("Position Cursor after the <HEAD> code and click OK"), {365, 59},
                     {224, 238}, ctx, parent),
      memo3_(memo3) {
  Wire(Button1(), [this] { Button1Click(); });
}

void HeadTextPrompt::Button1Click() {
  TemplateTransfer(memo3_, Context().editor, Context().platform.SystemClipboard());
  hide();
}

BodyTextPrompt::BodyTextPrompt(const AppContext& ctx, EditBuffer& memo4, HeadTextPrompt& form9, QWidget* parent)
    : PositionPrompt(QStringLiteral("Form14"),
                     QStringLiteral("Position the cursor in the <BODY> scction and click OK"),
                     {371, 63}, {216, 233}, ctx, parent),
      memo4_(memo4),
      form9_(form9) {
  Wire(Button1(), [this] { Button1Click(); });
}

void BodyTextPrompt::Button1Click() {
  TemplateTransfer(memo4_, Context().editor, Context().platform.SystemClipboard());
  hide();
  form9_.ShowPrompt();
}

StyleBlockPrompt::StyleBlockPrompt(const AppContext& ctx, QWidget* parent)
    : PositionPrompt(QStringLiteral("Form15"),
                     QStringLiteral("Position cursor before the </HEAD> and click OK"), {361, 65},
                     {226, 221}, ctx, parent) {
  Wire(Button1(), [this] { Button1Click(); });
}

void StyleBlockPrompt::Button1Click() {
  // Written straight into the editor: the clipboard keeps what the user had.
  Context().editor.ReplaceSelection(StyleBlock());
  hide();
}

}  // namespace tw
