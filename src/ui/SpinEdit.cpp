// SpinEdit: free text, read as a number only when asked.
#include "ui/SpinEdit.h"

#include <QLineEdit>

#include "ui/MemoViewAccessible.h"

namespace tw {

// Leaves the line edit's text as the only store of the spin box's value, so whatever is typed
// stays and Value() parses it afresh at each call. SetValue and stepBy write a number back as
// text; stepping from "abc" therefore counts from 0.
std::int32_t SpinEditValue(const QString& text) {
  bool ok = false;
  int v = text.toInt(&ok, 10);
  return ok ? v : 0;
}

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  InstallAccessibleInterfaces();
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  lineEdit()->setText(QStringLiteral("0"));
}

std::int32_t SpinEdit::Value() const { return SpinEditValue(lineEdit()->text()); }

void SpinEdit::SetValue(std::int32_t v) { lineEdit()->setText(QString::number(v)); }

QString SpinEdit::Text() const { return lineEdit()->text(); }

void SpinEdit::SetText(const QString& t) { lineEdit()->setText(t); }

void SpinEdit::stepBy(int steps) {
  // The sum is made in 64 bits and then clamped: one step up from 2147483647 stays there instead
  // of overflowing.
  std::int64_t v = static_cast<std::int64_t>(Value()) + steps;
  v = std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX);
  SetValue(static_cast<std::int32_t>(v));
  lineEdit()->selectAll();
}

// Nothing typed is refused: a bad number simply reads as 0.
QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

}  // namespace tw
