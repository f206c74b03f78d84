// GotoLine: the Go to Line window and the line number it reads.
#include "dialogs/GotoLine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "editor/CommandError.h"

namespace tw {

std::optional<LineNo> ParseLineNumber(const QString& text) {
  const QString digits = text.trimmed();
  if (digits.isEmpty()) return std::nullopt;
  LineNo value = 0;
  constexpr LineNo kMost = std::numeric_limits<LineNo>::max() / 10 - 10;
  for (QChar c : digits) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = std::min(kMost, value * 10 + (c.unicode() - '0'));
  }
  if (value == 0) return std::nullopt;
  return value;
}

Pos StartOfNumberedLine(const EditBuffer& buffer, LineNo number) {
  const LineMap& lines = buffer.Lines();
  const LineNo index = std::min(number, lines.HardLineCount()) - 1;
  // The first line's text starts after the byte-order mark.
  return std::max(lines.HardLineStart(index), index == 0 ? buffer.TextStart() : Pos{0});
}

GotoLineDialog::GotoLineDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("GotoLineDialog"), QStringLiteral("Go to Line"), ctx, parent) {
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = Named<QLabel>(this, "Label1", QStringLiteral("&Line number:"));
  numberField_ = Named<QLineEdit>(this, "Edit1");
  numberField_->setMinimumWidth(120);
  LabelControl(label, numberField_);
  grid->addWidget(label, 0, 0);
  grid->addWidget(numberField_, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  okButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
  cancelButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  grid->addLayout(buttons, 1, 0, 1, 2);
  ChainTabs({numberField_, okButton_, cancelButton_});
  IconOnFirstShow(okButton_, QStyle::SP_DialogOkButton);
  IconOnFirstShow(cancelButton_, QStyle::SP_DialogCancelButton);
  // A box the command shows leaves no window active where no window manager
  // gives the activation back: the keyboard comes back here.
  ConnectCommand(this, ctx.platform, okButton_, &QAbstractButton::clicked, [this] { GoToTypedLine(); },
                 FocusAfterCommand::FormWindow);
  connect(cancelButton_, &QAbstractButton::clicked, this, &QWidget::hide);
}

void GotoLineDialog::showEvent(QShowEvent* e) {
  DialogForm::showEvent(e);
  // Enter in the field is OK; on a button, the button itself.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(true);
  okButton_->setDefault(true);
}

void GotoLineDialog::Open() {
  const EditBuffer& editor = Context().editor;
  numberField_->setText(QString::number(editor.Lines().HardLineOf(editor.Caret()) + 1));
  ShowModeless();
  numberField_->setFocus(Qt::OtherFocusReason);
  numberField_->selectAll();
}

void GotoLineDialog::GoToTypedLine() {
  const QString typed = numberField_->text();
  const std::optional<LineNo> number = ParseLineNumber(typed);
  if (!number) {
    // Left as it is, selected, to be typed over once the box is gone.
    numberField_->setFocus(Qt::OtherFocusReason);
    numberField_->selectAll();
    throw CommandError(QStringLiteral("Not a line number: %1").arg(typed).toStdString());
  }
  EditBuffer& editor = Context().editor;
  editor.SetCaret(StartOfNumberedLine(editor, *number));
  hide();
}

}  // namespace tw
