// LowerCaseEdit: a single-line edit that turns every letter typed or set
// into lower case.
#pragma once

#include <QLineEdit>

namespace tw {

class LowerCaseEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit LowerCaseEdit(QWidget* parent = nullptr);
  explicit LowerCaseEdit(const QString& text, QWidget* parent = nullptr);
};

}  // namespace tw
