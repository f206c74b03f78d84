// RuleOptions: the rule line and the HR Options dialog.
#include "dialogs/RuleOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/TypedComboText.h"

namespace tw {

std::string RuleLine(const std::string& size, const std::string& width, const std::string& align,
                     bool noshade) {
  return "<hr size=\"" + size + "\" width=\"" + width + "\" align=\"" + align + "\"" +
         (noshade ? " noshade>" : ">");
}

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* l = Named<QLabel>(parent, name, caption);
  l->move(x, y);
  l->adjustSize();
  return l;
}

}  // namespace

RuleOptionsDialog::RuleOptionsDialog(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form13"), QStringLiteral("HR Options"), {224, 133}, ctx, parent) {
  // Three rows of label and field, the check box beside the last field, the
  // two buttons along the foot.
  MakeLabel(this, "Label1", QStringLiteral("Size:"), 8, 12);
  Edit1 = Named<QLineEdit>(this, "Edit1", QStringLiteral("1"));
  Edit1->setGeometry(56, 8, 73, 24);
  MakeLabel(this, "Label2", QStringLiteral("Width:"), 8, 42);
  Edit2 = Named<QLineEdit>(this, "Edit2", QStringLiteral("100%"));
  Edit2->setGeometry(56, 38, 73, 24);
  MakeLabel(this, "Label3", QStringLiteral("Align:"), 8, 72);
  ComboBox1 = Named<QComboBox>(this, "ComboBox1");
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  KeepTypedText(ComboBox1);
  ComboBox1->addItems({QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")});
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setGeometry(56, 68, 81, 24);
  CheckBox1 = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Noshade"));
  CheckBox1->setGeometry(144, 70, 76, 20);
  Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("&Ok"));
  Button1->setGeometry(24, 100, 80, 26);
  Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("&Cancel"));
  Button2->setGeometry(120, 100, 80, 26);

  QWidget* order[] = {Edit1, Edit2, ComboBox1, CheckBox1, Button1, Button2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
}

void RuleOptionsDialog::Button1Click() {
  const std::string line = RuleLine(Cp1252Encode(Edit1->text()), Cp1252Encode(Edit2->text()),
                                    Cp1252Encode(ComboBox1->currentText()), CheckBox1->isChecked());
  const AppContext& ctx = Context();
  ScratchTransfer({ctx.editor, memo1_, ctx.platform.SystemClipboard()}, {line});
  hide();
}

void RuleOptionsDialog::Button2Click() { hide(); }

}  // namespace tw
