// SpinEdit: a number field with up and down arrows that keeps whatever text
// is typed and reads it as a whole number, 0 when it is not one.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

namespace tw {

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  // The text as a decimal integer (optional sign); 0 for anything else,
  // an empty box and a number out of 32-bit range included.
  std::int32_t Value() const;
  void SetValue(std::int32_t v);
  QString Text() const;
  void SetText(const QString& t);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;
};

// Reads a spin edit's text as its value.
std::int32_t SpinEditValue(const QString& text);

}  // namespace tw
