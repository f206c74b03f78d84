// ColourSelectionDialog: the font-colour tag pair and the Colour Selection dialog
// (ColourSelectionDialog).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "snippets/NamedColours.h"
#include "editor/EditBuffer.h"
#include "ui/DialogForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

// One line to insert and where the caret goes, counted from P.
struct ColourSnippet {
  std::string line;  // "<font color=\"" + value + "\"></font>"
  Pos caret;         // just after the opening tag: 15 + the value's length
};

// The choice the dialog holds: nothing checked, one of the sixteen named
// colours (RadioButton1..16), or Custom Colour (RadioButton17).
inline constexpr int kNoChoice = 0;
inline constexpr int kCustomChoice = 17;

// The snippet for `choice` (kNoChoice, 1..16 or kCustomChoice); the custom
// text goes in exactly as typed. Nothing for kNoChoice.
std::optional<ColourSnippet> ColourChoiceSnippet(int choice, std::string_view custom);

class ColourSelectionDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit ColourSelectionDialog(const AppContext& ctx, QWidget* parent = nullptr);

  void Button1Click();
  void Button2Click();

 private:
  int CheckedChoice() const;

  std::array<QRadioButton*, NamedColours.size() + 1> radios_{};  // RadioButton1..17
  QLineEdit* Edit1;
  QPushButton* Button1;
  QPushButton* Button2;
  EditBuffer Memo2;  // this dialog's own hidden scratch memo
};

}  // namespace tw
