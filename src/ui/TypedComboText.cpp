// KeepTypedText: a completer-free list whose field swallows Enter.
#include "ui/TypedComboText.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tw {

namespace {

class SwallowEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) return e->type() == QEvent::KeyPress;
    }
    return QObject::eventFilter(watched, e);
  }
};

}  // namespace

void KeepTypedText(QComboBox* combo) {
  // Making a list editable builds a completer for it unless its field has
  // one already; building one costs more than the rest of the list, and it
  // is dropped at once. So every list of a window borrows the same one.
  QWidget* window = combo->window();
  auto* borrowed = window->findChild<QCompleter*>(QStringLiteral("UnusedCompleter"));
  if (!borrowed) {
    borrowed = new QCompleter(window);
    borrowed->setObjectName(QStringLiteral("UnusedCompleter"));
  }
  auto* edit = new QLineEdit(combo);
  edit->setCompleter(borrowed);
  combo->setLineEdit(edit);
  combo->setCompleter(nullptr);
  edit->installEventFilter(new SwallowEnter(combo));
}

}  // namespace tw
