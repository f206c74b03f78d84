// SymbolPalette: the ninety named character entities and the Symbols
// palette SymbolPalette, a grid of buttons that each insert one of them.
#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "ui/DialogForm.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace tw {

// ------------------------------------------------------------------ table

struct SymbolEntry {
  const char* button;         // object name of its button
  int row;                    // 0 at the top
  int column;                 // 0 at the left
  std::u16string_view caption;
  std::string_view entity;    // what a click inserts
};

inline constexpr int kSymbolRows = 9;
inline constexpr int kSymbolColumns = 10;
inline constexpr int kSymbolButtonSize = 25;   // pixels, square
inline constexpr int kSymbolPitch = 24;        // pixels: neighbours share their edge

// Row by row from the top left.
extern const std::array<SymbolEntry, kSymbolRows * kSymbolColumns> kSymbols;

// ------------------------------------------------------------------ dialog

class SymbolPalette : public DialogForm {
  Q_OBJECT
 public:
  explicit SymbolPalette(const AppContext& ctx, QWidget* parent = nullptr);

  // A symbol button's click and mouse-move events, by its place in kSymbols.
  void SymbolClick(std::size_t index);
  void SymbolMouseMove(std::size_t index);
  void FormMouseMove();
  void Button2Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void ShowPreview(const QString& text);
  // The keyboard's move from grid cell `index` by the arrow `key`.
  std::size_t ArrowTarget(std::size_t index, int key) const;

  std::array<QToolButton*, kSymbols.size()> buttons_{};
  QLabel* edit1;  // the preview
  QPushButton* Button2;
  std::size_t lastFocused_ = 0;  // the grid button Shift+Tab and Tab from Done return to
};

}  // namespace tw
