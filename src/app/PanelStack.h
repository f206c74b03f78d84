// PanelStack: where the snippet panels, each made on first use, go in the
// main window's stack and Tab order, so that they sit as they would had all
// been made at start-up.
#pragma once

#include <array>
#include <cstddef>

class QGroupBox;
class QWidget;

namespace tw {

class PanelStack {
 public:
  static constexpr std::size_t kPanels = 6;

  // `window` is the window whose focus chain the panels join.
  explicit PanelStack(QWidget* window) : window_(window) {}

  // Puts a panel just made at its rank (0 the bottom): under those above it
  // that are made already, in the stack and for Tab.
  void Place(QGroupBox* made, std::size_t rank);

 private:
  QWidget* window_;
  std::array<QGroupBox*, kPanels> made_{};  // made panels, bottom of the stack first; null until made
};

}  // namespace tw
