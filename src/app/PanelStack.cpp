// PanelStack: a panel made late, put where start-up would have put it.
#include "app/PanelStack.h"

#include <QGroupBox>
#include <QWidget>
#include <vector>

namespace tw {

void PanelStack::Place(QGroupBox* made, std::size_t rank) {
  made_[rank] = made;
  QGroupBox* above = nullptr;  // the lowest panel made so far that belongs above this one
  for (std::size_t r = rank + 1; r < made_.size() && !above; ++r) above = made_[r];
  // A new child is on top and last for Tab: in place unless one belongs above it.
  if (!above) return;
  made->stackUnder(above);
  // For Tab, its controls go just before those of `above` (Qt moves only
  // controls that take the focus, so only those are walked).
  std::vector<QWidget*> chain;  // every control that takes the focus, in Tab order
  for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain())
    if (w->focusPolicy() != Qt::NoFocus) chain.push_back(w);
  QWidget* before = nullptr;
  std::vector<QWidget*> controls;
  bool reachedAbove = false;
  for (QWidget* w : chain) {
    if (made->isAncestorOf(w))
      controls.push_back(w);
    else if (above->isAncestorOf(w))
      reachedAbove = true;
    else if (!reachedAbove)
      before = w;
  }
  if (!before) return;
  for (QWidget* w : controls) {
    QWidget::setTabOrder(before, w);
    before = w;
  }
}

}  // namespace tw
