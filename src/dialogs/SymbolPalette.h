// SymbolPalette: the Symbols palette, a grid of buttons that each insert
// one of the named character entities.
#pragma once

#include <QString>
#include <array>

#include "snippets/SymbolEntities.h"
#include "ui/DialogForm.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace tw {

// Pixels: square buttons whose neighbours share their edge.
inline constexpr int kSymbolButtonSize = 25;
inline constexpr int kSymbolPitch = 24;

// Object name Form4.
class SymbolPalette : public DialogForm {
  Q_OBJECT
 public:
  explicit SymbolPalette(const FormContext& ctx, QWidget* parent = nullptr);

  // A symbol button's click inserts its entity; the mouse or the keyboard
  // over it previews its caption. By its place in kSymbols.
  void InsertSymbol(std::size_t index);
  void PreviewSymbol(std::size_t index);
  void ClearPreview();
  void Close();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void ShowPreview(const QString& text);
  // The keyboard's move from grid cell `index` by the arrow `key`.
  std::size_t ArrowTarget(std::size_t index, int key) const;

  std::array<QToolButton*, kSymbols.size()> buttons_{};
  QLabel* preview_;          // edit1
  QPushButton* doneButton_;  // Button2
  std::size_t lastFocused_ = 0;  // the grid button Shift+Tab and Tab from Done return to
};

}  // namespace tw
