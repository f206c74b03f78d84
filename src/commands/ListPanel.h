// ListPanel: the lines of a list and the List Options panel (GroupBox1),
// shown by Text > List > Unordered, Ordered, Directory and Menu.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/SnippetPanel.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

// ------------------------------------------------------------ list lines

// The opening tag ("<ul type=\"" + type + "\">", "<ol type=...>", "<dir>" or
// "<menu>"), `items` lines "<li>" (none when negative) and the closing tag;
// nothing for ListKind::None. Building stops at the first line that takes
// the lines past `limit` bytes (each with its CR LF): no memo holds more,
// and the transfer refuses that line as it would the whole list.
std::vector<std::string> ListLines(ListKind kind, const std::string& type, std::int32_t items,
                                   Pos limit = kEditCapacity);

// The Number of Items text as a whole number (spaces around it allowed);
// anything else throws CommandError "'<text>' is not a valid integer value".
std::int32_t ItemCount(const QString& text);

// ----------------------------------------------------------------- panel

class ListPanel : public SnippetPanel {
  Q_OBJECT
 public:
  ListPanel(const PanelContext& ctx, QWidget* parent);

  // The four List commands of the main window.
  void Unordered1Click();
  void Ordered1Click();
  void Directory1Click();
  void Menu1Click();

  void Button5Click();  // OK
  void Button2Click();  // Cancel

 private:
  void ShowKind(ListKind kind, bool unorderedButtons, bool orderedButtons, bool focusEdit2);

  QLineEdit* Edit2;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QPushButton* Button5;
  QPushButton* Button2;
};

}  // namespace tw
