// BodyProperties: body tag, standard page writing and the BodyPropertiesDialog form.
#include "dialogs/BodyProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "snippets/NamedColours.h"
#include "ui/Cp1252.h"
#include "ui/TypedComboText.h"

namespace tw {

// ------------------------------------------------------------ pure builder

std::string BodyLine(const BodyValues& v) {
  std::string b = "<body ";
  b += "bgcolor=\"" + v.bgcolor + "\"";
  b += " ";
  if (!v.background.empty()) b += "background=\"" + v.background + "\"";
  b += " ";
  if (v.fixed) b += "BGPROPERTIES=FIXED ";
  b += "text=\"" + v.text + "\"";
  b += " link=\"" + v.link + "\"";
  b += " vlink=\"" + v.vlink + "\"";
  b += " alink=\"" + v.alink + "\"";
  b += ">";
  return b;
}

std::vector<std::string> StandardPageTransferLines(const std::string& body) {
  return {"<html>", "<head>", "<title></title>", "</head>", body, ""};
}

void WriteStandardPage(const TransferTarget& t, const std::string& body) {
  t.editor.ClearText();
  ScratchTransfer(t, StandardPageTransferLines(body));
  t.editor.AppendLine("");
  t.editor.AppendLine("");
  t.editor.AppendLine("</body>");
  t.editor.AppendLine("</html>");
  t.editor.InsertLine(6, "");
}

// ------------------------------------------------------------------ dialog

namespace {

QComboBox* ColourList(QWidget* parent, const char* name, const QString& caption) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  // What is typed into the list's own field never becomes an item.
  c->setInsertPolicy(QComboBox::NoInsert);
  KeepTypedText(c);
  for (int i = 0; i < static_cast<int>(NamedColours.size()); ++i)
    c->addItem(QString::fromLatin1(NamedColourAtListIndex(i)->name.data(),
                                   static_cast<int>(NamedColourAtListIndex(i)->name.size())));
  c->setCurrentIndex(-1);
  c->setEditText(caption);
  return c;
}

QLineEdit* ColourEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}



}  // namespace

BodyPropertiesDialog::BodyPropertiesDialog(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form7"), QStringLiteral("Body Properties"), ctx, parent) {
  QFont f = font();
  f.setFamily(QStringLiteral("Arial"));
  setFont(f);
  setFixedSize(339, 235);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Background "));
  ComboBox5 = ColourList(this, "ComboBox5", QStringLiteral("Background Colour"));
  Edit1 = ColourEdit(this, "Edit1");
  Edit1->setMaxLength(7);
  CheckBox1 = new QCheckBox(QStringLiteral("Fixed Background"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("&Background Image"));
  Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Text"));
  ComboBox4 = ColourList(this, "ComboBox4", QStringLiteral("Text Colour"));
  Edit2 = ColourEdit(this, "Edit2");
  Label3 = Named<QLabel>(this, "Label3", QStringLiteral("Link"));
  ComboBox3 = ColourList(this, "ComboBox3", QStringLiteral("Link Colour"));
  Edit3 = ColourEdit(this, "Edit3");
  Label4 = Named<QLabel>(this, "Label4", QStringLiteral("Visited Link"));
  ComboBox2 = ColourList(this, "ComboBox2", QStringLiteral("Visited Link Colour"));
  Edit4 = ColourEdit(this, "Edit4");
  Label5 = Named<QLabel>(this, "Label5", QStringLiteral("Active Link"));
  ComboBox1 = ColourList(this, "ComboBox1", QStringLiteral("Active Link Colour"));
  Edit5 = ColourEdit(this, "Edit5");
  Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("&Oky Dokey"));
  Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("&Let's try again"));
  button4 = Named<QPushButton>(this, "button4", QStringLiteral("&Forget it"));

  // Rows read label, list, edit; the check box and image button sit under
  // the background row; the push buttons along the bottom.
  struct Row {
    QLabel* label;
    QComboBox* list;
    QLineEdit* edit;
    int y;
  };
  const Row rows[] = {{Label1, ComboBox5, Edit1, 10}, {Label2, ComboBox4, Edit2, 70},
                      {Label3, ComboBox3, Edit3, 100}, {Label4, ComboBox2, Edit4, 130},
                      {Label5, ComboBox1, Edit5, 160}};
  for (const Row& r : rows) {
    r.label->setGeometry(8, r.y, 78, 24);
    r.list->setGeometry(88, r.y, 150, 24);
    r.edit->setGeometry(246, r.y, 85, 24);
  }
  CheckBox1->setGeometry(88, 40, 116, 24);
  Button1->setGeometry(206, 40, 125, 24);
  Button2->setGeometry(8, 199, 103, 28);
  Button3->setGeometry(118, 199, 103, 28);
  button4->setGeometry(228, 199, 103, 28);

  QWidget* order[] = {ComboBox5, Edit1, CheckBox1, Button1, ComboBox4, Edit2, ComboBox3, Edit3,
                      ComboBox2, Edit4, ComboBox1, Edit5, Button2, Button3, button4};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  WireSignal(ComboBox1, &QComboBox::activated, [this] { ComboBox1Click(); });
  WireSignal(ComboBox2, &QComboBox::activated, [this] { ComboBox2Click(); });
  WireSignal(ComboBox3, &QComboBox::activated, [this] { ComboBox3Click(); });
  WireSignal(ComboBox4, &QComboBox::activated, [this] { ComboBox4Click(); });
  WireSignal(ComboBox5, &QComboBox::activated, [this] { ComboBox5Click(); });
  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
  Wire(Button3, [this] { Button3Click(); });
  Wire(button4, [this] { button4Click(); });
}

void BodyPropertiesDialog::FillFromList(const QComboBox* list, QLineEdit* edit) {
  const NamedColour* c = NamedColourAtListIndex(list->currentIndex());
  if (!c) return;
  edit->setText(QString::fromLatin1(c->value.data(), static_cast<int>(c->value.size())));
}

void BodyPropertiesDialog::ComboBox1Click() { FillFromList(ComboBox1, Edit5); }
void BodyPropertiesDialog::ComboBox2Click() { FillFromList(ComboBox2, Edit4); }
void BodyPropertiesDialog::ComboBox3Click() { FillFromList(ComboBox3, Edit3); }
void BodyPropertiesDialog::ComboBox4Click() { FillFromList(ComboBox4, Edit2); }
void BodyPropertiesDialog::ComboBox5Click() { FillFromList(ComboBox5, Edit1); }

void BodyPropertiesDialog::Button1Click() {
  FileDialogSpec request;
  request.initialName = openDialog1Name_;
  std::optional<QString> chosen = Context().platform.OpenFileName(request);
  if (!chosen) return;
  openDialog1Name_ = *chosen;
  backgroundImage_ = QFileInfo(*chosen).fileName();
}

void BodyPropertiesDialog::Button2Click() {
  BodyValues v;
  v.bgcolor = Cp1252Encode(Edit1->text());
  v.text = Cp1252Encode(Edit2->text());
  v.link = Cp1252Encode(Edit3->text());
  v.vlink = Cp1252Encode(Edit4->text());
  v.alink = Cp1252Encode(Edit5->text());
  v.background = Cp1252Encode(backgroundImage_);
  v.fixed = CheckBox1->isChecked();
  WriteStandardPage(Context().Transfer(), BodyLine(v));
  hide();
}

void BodyPropertiesDialog::Button3Click() {
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
  CheckBox1->setChecked(false);
  backgroundImage_.clear();
}

void BodyPropertiesDialog::button4Click() { hide(); }

}  // namespace tw
