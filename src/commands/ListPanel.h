// ListPanel: the List Options panel (GroupBox1), shown by Text > List >
// Unordered, Ordered, Directory and Menu, which builds the list.
#pragma once

#include <QString>
#include <cstdint>

#include "commands/SnippetPanel.h"
#include "snippets/ListLines.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

// The Number of Items text as a whole number (spaces around it allowed);
// anything else throws CommandError "'<text>' is not a valid integer value".
std::int32_t ItemCount(const QString& text);

class ListPanel : public SnippetPanel {
  Q_OBJECT
 public:
  ListPanel(const FormContext& ctx, QWidget* parent);

  // The four List commands of the main window.
  void ShowUnorderedList();
  void ShowOrderedList();  // leaves the keyboard where it was
  void ShowDirectoryList();
  void ShowMenuList();

  // OK: the list the last List command asked for, at the caret.
  void InsertList();

  // Throws as ItemCount does when the Number of Items is not a number.
  ListPanelState State() const;

 private:
  void ShowKind(ListKind kind, bool unorderedButtons, bool orderedButtons, bool focusItemCount);

  QLineEdit* itemCountField_;      // Edit2
  QRadioButton* discButton_;       // RadioButton1
  QRadioButton* circleButton_;     // RadioButton2
  QRadioButton* squareButton_;     // RadioButton3
  QRadioButton* upperLetterButton_;  // RadioButton4, "A"
  QRadioButton* lowerLetterButton_;  // RadioButton5, "a"
  QRadioButton* upperRomanButton_;   // RadioButton6, "I"
  QRadioButton* lowerRomanButton_;   // RadioButton7, "i"
  QRadioButton* numberButton_;       // RadioButton8, "1"
  QPushButton* okButton_;          // Button5
  QPushButton* cancelButton_;      // Button2
};

}  // namespace tw
