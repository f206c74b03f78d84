// ListPanel: the number of items and the List Options panel.
#include "commands/ListPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/CommandError.h"

namespace tw {

std::int32_t ItemCount(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok, 10);
  if (!ok) throw CommandError("'" + text.toStdString() + "' is not a valid integer value");
  return n;
}

ListPanel::ListPanel(const FormContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox1", QStringLiteral("List Options"), QRect(5, 6, 209, 120), ctx, parent) {
  AddLabel("Label1", QStringLiteral("Number of Items :"), 8, 24);
  itemCountField_ = AddEdit("Edit2", QStringLiteral("0"), QRect(128, 16, 73, 24));
  // All eight are children of the panel and so one group: at most one is
  // checked, hidden ones included.
  discButton_ = AddRadio("RadioButton1", QStringLiteral("Disc"), 8, 56);
  circleButton_ = AddRadio("RadioButton2", QStringLiteral("Circle"), 64, 56);
  squareButton_ = AddRadio("RadioButton3", QStringLiteral("Square"), 128, 56);
  upperLetterButton_ = AddRadio("RadioButton4", QStringLiteral("A"), 8, 56);
  lowerRomanButton_ = AddRadio("RadioButton7", QStringLiteral("i"), 48, 56);
  lowerLetterButton_ = AddRadio("RadioButton5", QStringLiteral("a"), 88, 56);
  numberButton_ = AddRadio("RadioButton8", QStringLiteral("1"), 120, 56);
  upperRomanButton_ = AddRadio("RadioButton6", QStringLiteral("I"), 160, 56);
  okButton_ = AddButton("Button5", QStringLiteral("&OK"), 8, 80);
  cancelButton_ = AddButton("Button2", QStringLiteral("&Cancel"), 104, 80);

  SetTabOrder({itemCountField_, discButton_, circleButton_, squareButton_, upperLetterButton_,
               lowerRomanButton_, lowerLetterButton_, numberButton_, upperRomanButton_, okButton_,
               cancelButton_});
  SetCancelButton(cancelButton_);
  Wire(okButton_, [this] { InsertList(); });
  Wire(cancelButton_, [this] { HidePanel(); });
}

void ListPanel::ShowKind(ListKind kind, bool unorderedButtons, bool orderedButtons, bool focusItemCount) {
  for (QRadioButton* r : {discButton_, circleButton_, squareButton_}) r->setVisible(unorderedButtons);
  for (QRadioButton* r :
       {upperLetterButton_, lowerLetterButton_, upperRomanButton_, lowerRomanButton_, numberButton_})
    r->setVisible(orderedButtons);
  Context().values.PendingListKind = kind;
  ShowPanel(false);
  if (focusItemCount) itemCountField_->setFocus(Qt::TabFocusReason);
}

void ListPanel::ShowUnorderedList() { ShowKind(ListKind::Unordered, true, false, true); }

// The keyboard stays where it was; Tab from the editor enters the panel.
void ListPanel::ShowOrderedList() { ShowKind(ListKind::Ordered, false, true, false); }

void ListPanel::ShowDirectoryList() { ShowKind(ListKind::Directory, false, false, true); }

void ListPanel::ShowMenuList() { ShowKind(ListKind::Menu, false, false, true); }

ListPanelState ListPanel::State() const {
  ListPanelState s;
  s.disc = discButton_->isChecked();
  s.circle = circleButton_->isChecked();
  s.square = squareButton_->isChecked();
  s.upperLetter = upperLetterButton_->isChecked();
  s.lowerLetter = lowerLetterButton_->isChecked();
  s.upperRoman = upperRomanButton_->isChecked();
  s.lowerRoman = lowerRomanButton_->isChecked();
  s.number = numberButton_->isChecked();
  s.items = ItemCount(itemCountField_->text());
  return s;
}

void ListPanel::InsertList() {
  PanelValues& values = Context().values;
  // A bad number or a full scratch memo throws here: nothing is inserted and
  // the panel stays open with its list kind.
  const BuiltList list = BuildList(State(), values);
  values.ListTypeValue = list.listTypeValue;
  // Only the List commands show the panel, and each sets a kind; a stale
  // paste of whatever the clipboard holds would be no list at all.
  if (!list.lines.empty()) ScratchTransfer(Context().Transfer(), list.lines);
  values.PendingListKind = list.kindAfter;
  HidePanel();
}

}  // namespace tw
