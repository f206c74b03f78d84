// FormProperties: form element lines and the FormPropertiesDialog form.
#include "dialogs/FormProperties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Cp1252.h"
#include "ui/MemoView.h"

namespace tw {

// ------------------------------------------------------------ pure builder

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s.append(p);
  return s;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> FormSkeleton(std::string_view action) {
  return {Join({"<form method=\"post\" action=\"", action, "\">"}),
          " ",
          " ",
          " ",
          "<input type=\"submit\" value=\"Submit\">",
          "<input type=\"reset\" value=\"Reset\">",
          "</form>"};
}

std::string InputLine(InputKind kind, std::string_view name, std::string_view x, std::string_view y) {
  if (kind == InputKind::Text)
    return Join({"<input type=\"text\" name=\"", name, "\" size=\"", x, "\" maxlength=\"", y, "\">"});
  return Join({"<textarea name=\"", name, "\" rows=\"", x, "\" cols=\"", y, "\"></textarea>"});
}

std::string RadioLine(bool checked, std::string_view name, std::string_view value) {
  return Join({"<input type=\"radio\" ", checked ? "checked " : "", "name=\"", name, "\" value=\"", value,
               "\">"});
}

std::string CheckBoxLine(bool checked, std::string_view name, std::string_view value) {
  return Join({"<input type=\"checkbox\" ", checked ? "checked " : "", "name=\"", name, "\" value=\"",
               value, "\">"});
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::vector<std::string> SelectionList(std::string_view name, std::string_view size,
                                       const std::vector<std::string>& items, std::string_view selected) {
  std::vector<std::string> lines = {Join({"<select multiple size=\"", size, "\" name=\"", name, "\">"})};
  for (const std::string& item : items) {
    if (item.empty()) break;
    const std::string_view mark = EqualIgnoringAsciiCase(selected, item) ? "selected" : "";
    lines.push_back(Join({"<option ", mark, " value=\"", item, "\">", item}));
  }
  lines.emplace_back("</select>");
  return lines;
}

// ------------------------------------------------------------------ dialog

namespace {

QGroupBox* Panel(QWidget* parent, const char* name, const QString& caption, QRect r) {
  auto* g = Named<QGroupBox>(parent, name, caption);
  g->setGeometry(r);
  // Opaque, so a panel on top hides the one under it.
  g->setAutoFillBackground(true);
  g->hide();
  return g;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* l = Named<QLabel>(parent, name, text);
  l->move(x, y);
  l->adjustSize();
  return l;
}

QLineEdit* Field(QWidget* parent, const char* name, QRect r) {
  auto* e = Named<QLineEdit>(parent, name);
  e->setGeometry(r);
  return e;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect r) {
  auto* b = Named<QPushButton>(parent, name, caption);
  b->setGeometry(r);
  return b;
}

// The three buttons of an element panel, in a column at its right.
std::array<QPushButton*, 3> ButtonColumn(QWidget* panel, int x, std::array<const char*, 3> names,
                                         std::array<QString, 3> captions) {
  std::array<QPushButton*, 3> b{};
  for (std::size_t i = 0; i < 3; ++i)
    b[i] = Button(panel, names[i], captions[i], QRect(x, 20 + 32 * static_cast<int>(i), 86, 26));
  return b;
}

void ChainTabs(DialogForm* form, std::initializer_list<QWidget*> order) {
  QWidget* prev = nullptr;
  for (QWidget* w : order) {
    if (prev) form->setTabOrder(prev, w);
    prev = w;
  }
}

std::string TextOf(const QLineEdit* e) { return Cp1252Encode(e->text()); }

// A yes/no mark drawn as a radio button: a click or Space selects it, and
// only the panel's buttons unselect it (a lone exclusive button in Qt would
// toggle).
class MarkButton : public QRadioButton {
 public:
  MarkButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

 protected:
  void nextCheckState() override { setChecked(true); }
};

}  // namespace

FormPropertiesDialog::FormPropertiesDialog(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form10"), QStringLiteral("Form Properties"), ctx, parent) {
  setSizeGripEnabled(true);
  resize(428, 329 - kDecorationHeight);
  memo3Buffer_.SetLineWrap(true);

  // Created bottom to top: a later sibling is drawn over an earlier one.
  GroupBox5 = Panel(this, "GroupBox5", QStringLiteral("Combo Box"), QRect(4, 4, 420, 294));
  Caption(GroupBox5, "Label9", QStringLiteral("Name:"), 12, 26);
  Edit9 = Field(GroupBox5, "Edit9", QRect(170, 22, 140, 22));
  Caption(GroupBox5, "Label11", QStringLiteral("Multiple Size:"), 12, 52);
  Edit10 = Field(GroupBox5, "Edit10", QRect(170, 48, 60, 22));
  Caption(GroupBox5, "Label10", QStringLiteral("Combo Items"), 12, 80);
  Memo3 = new MemoView(memo3Buffer_, ctx.platform.SystemClipboard(), GroupBox5);
  Memo3->setObjectName(QStringLiteral("Memo3"));
  Memo3->setGeometry(170, 76, 140, 140);
  Caption(GroupBox5, "Label12", QStringLiteral("Default Combo Selection:"), 12, 230);
  Edit11 = Field(GroupBox5, "Edit11", QRect(170, 226, 140, 22));
  auto combo = ButtonColumn(GroupBox5, 322, {"Button12", "Button13", "Button14"},
                            {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("&Done")});
  Button12 = combo[0];
  Button13 = combo[1];
  Button14 = combo[2];

  GroupBox3 = Panel(this, "GroupBox3", QStringLiteral("New Form Element"), QRect(4, 4, 419, 122));
  QFont times(QStringLiteral("Times New Roman"));
  Label4 = Caption(GroupBox3, "Label4", QStringLiteral("CGI-BIN Mail Form Address:"), 12, 26);
  Label4->setFont(times);
  Label4->adjustSize();
  Edit5 = Field(GroupBox3, "Edit5", QRect(12, 48, 395, 24));
  Edit5->setFont(times);
  Edit5->setText(QStringLiteral("http://"));
  Button9 = Button(GroupBox3, "Button9", QStringLiteral("&Yes"), QRect(110, 84, 90, 26));
  Button10 = Button(GroupBox3, "Button10", QStringLiteral("&No"), QRect(220, 84, 90, 26));

  GroupBox2 = Panel(this, "GroupBox2", QStringLiteral("Input"), QRect(4, 4, 318, 120));
  Label2 = Caption(GroupBox2, "Label2", QStringLiteral("Name:"), 12, 26);
  Edit3 = Field(GroupBox2, "Edit3", QRect(90, 22, 124, 22));
  Label3 = Caption(GroupBox2, "Label3", QStringLiteral("Size:"), 12, 54);
  Edit4 = Field(GroupBox2, "Edit4", QRect(90, 50, 80, 22));
  Label1 = Caption(GroupBox2, "Label1", QStringLiteral("Maxlength:"), 12, 82);
  Edit1 = Field(GroupBox2, "Edit1", QRect(90, 78, 80, 22));
  auto input = ButtonColumn(GroupBox2, 224, {"Button6", "Button7", "Button8"},
                            {QStringLiteral("&Yeah"), QStringLiteral("&Nup"), QStringLiteral("&Done")});
  Button6 = input[0];
  Button7 = input[1];
  Button8 = input[2];

  GroupBox1 = Panel(this, "GroupBox1", QStringLiteral("Radio Button"), QRect(4, 4, 346, 120));
  Caption(GroupBox1, "Label5", QStringLiteral("Name:"), 12, 26);
  Edit2 = Field(GroupBox1, "Edit2", QRect(70, 22, 170, 22));
  Caption(GroupBox1, "Label6", QStringLiteral("Value:"), 12, 54);
  Edit6 = Field(GroupBox1, "Edit6", QRect(70, 50, 170, 22));
  RadioButton1 = Named<MarkButton>(GroupBox1, "RadioButton1", QStringLiteral("Checked"));
  RadioButton1->setGeometry(70, 78, 120, 22);
  auto radio = ButtonColumn(GroupBox1, 252, {"Button1", "Button2", "Button3"},
                            {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("&Done")});
  Button1 = radio[0];
  Button2 = radio[1];
  Button3 = radio[2];

  GroupBox4 = Panel(this, "GroupBox4", QStringLiteral("Check Box"), QRect(4, 4, 346, 125));
  Caption(GroupBox4, "Label7", QStringLiteral("Name:"), 12, 26);
  Edit7 = Field(GroupBox4, "Edit7", QRect(70, 22, 170, 22));
  Caption(GroupBox4, "Label8", QStringLiteral("Value:"), 12, 54);
  Edit8 = Field(GroupBox4, "Edit8", QRect(70, 50, 170, 22));
  CheckBox1 = Named<QCheckBox>(GroupBox4, "CheckBox1", QStringLiteral("Checked"));
  CheckBox1->setGeometry(70, 78, 120, 22);
  auto check = ButtonColumn(GroupBox4, 252, {"Button4", "Button5", "Button11"},
                            {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("&Done")});
  Button4 = check[0];
  Button5 = check[1];
  Button11 = check[2];

  stack_ = {GroupBox5, GroupBox3, GroupBox2, GroupBox1, GroupBox4};

  ChainTabs(this, {Edit5, Button9, Button10,
                   Edit3, Edit4, Edit1, Button6, Button7, Button8,
                   Edit2, Edit6, RadioButton1, Button1, Button2, Button3,
                   Edit7, Edit8, CheckBox1, Button4, Button5, Button11,
                   Edit9, Edit10, Memo3, Edit11, Button12, Button13, Button14});

  Wire(Button9, [this] { Button9Click(); });
  Wire(Button10, [this] { Button10Click(); });
  Wire(Button6, [this] { Button6Click(); });
  Wire(Button7, [this] { Button7Click(); });
  Wire(Button8, [this] { Button8Click(); });
  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
  Wire(Button3, [this] { Button3Click(); });
  Wire(Button4, [this] { Button4Click(); });
  Wire(Button5, [this] { Button5Click(); });
  Wire(Button11, [this] { Button11Click(); });
  Wire(Button12, [this] { Button12Click(); });
  Wire(Button13, [this] { Button13Click(); });
  Wire(Button14, [this] { Button14Click(); });
}

// ----------------------------------------------------------- panel stack

QGroupBox* FormPropertiesDialog::TopPanel() const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if ((*it)->isVisibleTo(this)) return *it;
  return nullptr;
}

void FormPropertiesDialog::ArrangeStack() {
  // A covered panel's accelerators and fields must not answer keys meant
  // for the one on top; a disabled panel is out of the Tab order too.
  QGroupBox* top = TopPanel();
  for (QGroupBox* p : stack_) p->setEnabled(p == top);
}

QWidget* FormPropertiesDialog::FirstField(QGroupBox* panel) const {
  if (panel == GroupBox3) return Edit5;
  if (panel == GroupBox2) return Edit3;
  if (panel == GroupBox1) return Edit2;
  if (panel == GroupBox4) return Edit7;
  if (panel == GroupBox5) return Edit9;
  return nullptr;
}

void FormPropertiesDialog::ShowWithPanel(QGroupBox* panel, int outerWidth, int outerHeight) {
  resize(outerWidth, outerHeight - kDecorationHeight);
  panel->show();
  ArrangeStack();
  ShowModeless();
  if (QWidget* first = FirstField(TopPanel())) first->setFocus(Qt::TabFocusReason);
}

void FormPropertiesDialog::Form1Click() { ShowWithPanel(GroupBox3, 427, 158); }

void FormPropertiesDialog::Input1Click() {
  GroupBox3->hide();
  GroupBox2->setTitle(QStringLiteral("Input Text"));
  Label1->setText(QStringLiteral("Maxlength"));
  Label3->setText(QStringLiteral("Size"));
  ShowWithPanel(GroupBox2, 326, 155);
}

void FormPropertiesDialog::Textarea1Click() {
  GroupBox3->hide();
  GroupBox2->setTitle(QStringLiteral("Text Area"));
  Label1->setText(QStringLiteral("Cols"));
  Label3->setText(QStringLiteral("Rows"));
  ShowWithPanel(GroupBox2, 326, 155);
}

void FormPropertiesDialog::Radiobutton9Click() { ShowWithPanel(GroupBox1, 354, 155); }
void FormPropertiesDialog::Checkbox1Click() { ShowWithPanel(GroupBox4, 354, 160); }
void FormPropertiesDialog::Combobox1Click() { ShowWithPanel(GroupBox5, 428, 329); }

// --------------------------------------------------------- panel buttons

void FormPropertiesDialog::Insert(const std::vector<std::string>& lines) {
  ScratchTransfer({Context().editor, Memo2, Context().platform.SystemClipboard()}, lines);
}

void FormPropertiesDialog::Button9Click() {
  Insert(FormSkeleton(TextOf(Edit5)));
  GroupBox3->hide();
  ArrangeStack();
  hide();
}

void FormPropertiesDialog::Button10Click() {
  GroupBox3->hide();
  ArrangeStack();
  hide();
}

void FormPropertiesDialog::Button6Click() {
  const QString kind = GroupBox2->title();
  if (kind == QStringLiteral("Input Text") || kind == QStringLiteral("Text Area"))
    Insert({InputLine(kind == QStringLiteral("Text Area") ? InputKind::TextArea : InputKind::Text,
                      TextOf(Edit3), TextOf(Edit4), TextOf(Edit1))});
  Button7Click();
  Edit3->setFocus(Qt::OtherFocusReason);
}

void FormPropertiesDialog::Button7Click() {
  Edit1->clear();
  Edit3->clear();
  Edit4->clear();
}

void FormPropertiesDialog::Button8Click() {
  GroupBox2->hide();
  ArrangeStack();
  hide();
}

void FormPropertiesDialog::Button1Click() {
  Insert({RadioLine(RadioButton1->isChecked(), TextOf(Edit2), TextOf(Edit6))});
  Button2Click();
}

void FormPropertiesDialog::Button2Click() {
  Edit2->clear();
  Edit6->clear();
  RadioButton1->setChecked(false);
  Edit2->setFocus(Qt::OtherFocusReason);
}

void FormPropertiesDialog::Button3Click() {
  hide();
  GroupBox1->hide();
  ArrangeStack();
}

void FormPropertiesDialog::Button4Click() {
  Insert({CheckBoxLine(CheckBox1->isChecked(), TextOf(Edit7), TextOf(Edit8))});
  Button5Click();
  Edit7->setFocus(Qt::OtherFocusReason);
}

void FormPropertiesDialog::Button5Click() {
  Edit7->clear();
  Edit8->clear();
  CheckBox1->setChecked(false);
}

void FormPropertiesDialog::Button11Click() {
  GroupBox4->hide();
  ArrangeStack();
  hide();
}

void FormPropertiesDialog::Button12Click() {
  // The items are the box's lines as shown, wrapped at its width.
  std::vector<std::string> items;
  for (LineNo i = 0; i < memo3Buffer_.LineCount(); ++i) {
    items.push_back(memo3Buffer_.LineText(i));
    if (items.back().empty()) break;
  }
  Insert(SelectionList(TextOf(Edit9), TextOf(Edit10), items, TextOf(Edit11)));
}

void FormPropertiesDialog::Button13Click() {
  Edit9->clear();
  Edit10->clear();
  Edit11->clear();
  memo3Buffer_.ClearText();
}

void FormPropertiesDialog::Button14Click() {
  GroupBox5->hide();
  ArrangeStack();
  hide();
}

}  // namespace tw
