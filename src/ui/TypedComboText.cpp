// KeepTypedText: a completer-free list whose field swallows Enter.
#include "ui/TypedComboText.h"

#include <QComboBox>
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
  // A field of our own is far cheaper to set up than setEditable(), which
  // builds a completer only to have it dropped here.
  auto* edit = new QLineEdit(combo);
  combo->setLineEdit(edit);
  combo->setCompleter(nullptr);
  edit->installEventFilter(new SwallowEnter(combo));
}

}  // namespace tw
