// ListPanel: list lines, the number of items and the List Options panel.
#include "commands/ListPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/CommandError.h"
#include "snippets/CappedLines.h"

namespace tw {

// ------------------------------------------------------------ list lines

std::vector<std::string> ListLines(ListKind kind, const std::string& type, std::int32_t items,
                                   Pos limit) {
  std::string open, close;
  switch (kind) {
    case ListKind::None: return {};
    case ListKind::Unordered: open = "<ul type=\"" + type + "\">"; close = "</ul>"; break;
    case ListKind::Ordered: open = "<ol type=\"" + type + "\">"; close = "</ol>"; break;
    case ListKind::Directory: open = "<dir>"; close = "</dir>"; break;
    case ListKind::Menu: open = "<menu>"; close = "</menu>"; break;
  }
  CappedLines lines(limit);
  auto add = [&](std::string line) { return lines.Add(std::move(line)); };
  if (!add(open)) return lines.Take();
  for (std::int32_t i = 0; i < items; ++i)
    if (!add("<li>")) return lines.Take();
  add(close);
  return lines.Take();
}

std::int32_t ItemCount(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok, 10);
  if (!ok) throw CommandError("'" + text.toStdString() + "' is not a valid integer value");
  return n;
}

// ----------------------------------------------------------------- panel

ListPanel::ListPanel(const PanelContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox1", QStringLiteral("List Options"), QRect(5, 6, 209, 120), ctx, parent) {
  AddLabel("Label1", QStringLiteral("Number of Items :"), 8, 24);
  Edit2 = AddEdit("Edit2", QStringLiteral("0"), QRect(128, 16, 73, 24));
  // All eight are children of the panel and so one group: at most one is
  // checked, hidden ones included.
  RadioButton1 = AddRadio("RadioButton1", QStringLiteral("Disc"), 8, 56);
  RadioButton2 = AddRadio("RadioButton2", QStringLiteral("Circle"), 64, 56);
  RadioButton3 = AddRadio("RadioButton3", QStringLiteral("Square"), 128, 56);
  RadioButton4 = AddRadio("RadioButton4", QStringLiteral("A"), 8, 56);
  RadioButton7 = AddRadio("RadioButton7", QStringLiteral("i"), 48, 56);
  RadioButton5 = AddRadio("RadioButton5", QStringLiteral("a"), 88, 56);
  RadioButton8 = AddRadio("RadioButton8", QStringLiteral("1"), 120, 56);
  RadioButton6 = AddRadio("RadioButton6", QStringLiteral("I"), 160, 56);
  Button5 = AddButton("Button5", QStringLiteral("&OK"), 8, 80);
  Button2 = AddButton("Button2", QStringLiteral("&Cancel"), 104, 80);

  SetTabOrder({Edit2, RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton7,
               RadioButton5, RadioButton8, RadioButton6, Button5, Button2});
  SetCancelButton(Button2);
  Wire(Button5, [this] { Button5Click(); });
  Wire(Button2, [this] { Button2Click(); });
}

void ListPanel::ShowKind(ListKind kind, bool unorderedButtons, bool orderedButtons, bool focusEdit2) {
  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->setVisible(unorderedButtons);
  for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8})
    r->setVisible(orderedButtons);
  Context().values.PendingListKind = kind;
  ShowPanel(false);
  if (focusEdit2) Edit2->setFocus(Qt::TabFocusReason);
}

void ListPanel::Unordered1Click() { ShowKind(ListKind::Unordered, true, false, true); }

// The keyboard stays where it was; Tab from the editor enters the panel.
void ListPanel::Ordered1Click() { ShowKind(ListKind::Ordered, false, true, false); }

void ListPanel::Directory1Click() { ShowKind(ListKind::Directory, false, false, true); }

void ListPanel::Menu1Click() { ShowKind(ListKind::Menu, false, false, true); }

void ListPanel::Button5Click() {
  PanelValues& v = Context().values;
  const ListKind kind = v.PendingListKind;
  if (kind == ListKind::Unordered) {
    v.ListTypeValue.clear();
    ApplyChoices(v.ListTypeValue, {{RadioButton1->isChecked(), "disc"},
                                   {RadioButton2->isChecked(), "circle"},
                                   {RadioButton3->isChecked(), "square"}});
  } else if (kind == ListKind::Ordered) {
    v.ListTypeValue.clear();
    ApplyChoices(v.ListTypeValue, {{RadioButton4->isChecked(), "A"},
                                   {RadioButton5->isChecked(), "a"},
                                   {RadioButton6->isChecked(), "I"},
                                   {RadioButton7->isChecked(), "i"},
                                   {RadioButton8->isChecked(), "1"}});
  }
  // A bad number or a full scratch memo throws here: nothing is inserted and
  // the panel stays open with its list kind.
  const std::int32_t items = ItemCount(Edit2->text());
  const auto lines = ListLines(kind, v.ListTypeValue, items);
  // Only the List commands show the panel, and each sets a kind; a stale
  // paste of whatever the clipboard holds would be no list at all.
  if (!lines.empty()) ScratchTransfer(Context().Transfer(), lines);
  if (kind != ListKind::Directory) v.PendingListKind = ListKind::None;
  HidePanel();
}

void ListPanel::Button2Click() { HidePanel(); }

}  // namespace tw
