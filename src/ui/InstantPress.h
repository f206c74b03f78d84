// InstantPress: a button chosen by its Alt+letter runs its action at once.
// The toolkit animates such a press for 100 ms before it clicks, which every
// keyboard user would wait through on every OK; a mouse click does not wait.
#pragma once

#include <QObject>

namespace tw {

class InstantPress : public QObject {
 public:
  // Watches every widget of the program until `owner` goes.
  static void Install(QObject* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  using QObject::QObject;
};

}  // namespace tw
