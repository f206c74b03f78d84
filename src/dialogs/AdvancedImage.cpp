// AdvancedImage: the image tag and the AdvancedImageDialog form.
#include "dialogs/AdvancedImage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/TypedComboText.h"

namespace tw {

// ------------------------------------------------------------ pure builder

std::vector<std::string> ImageLines(HorizontalAlign align, const ImageFields& f) {
  if (align == HorizontalAlign::None) return {};
  const char* side = align == HorizontalAlign::Left ? "left" : "right";
  return {"<img src=\"" + f.source + "\" lowsrc=\"" + f.lowSource + "\" alt=\"" + f.altText +
          "\" align=\"" + side + "\" align=\"" + f.vertical + "\" border=\"" + f.border +
          "\" hspace=\"" + f.hspace + "\" vspace=\"" + f.vspace + "\">"};
}

// ------------------------------------------------------------------ dialog

namespace {

QLabel* Caption(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* l = Named<QLabel>(parent, name, text);
  l->move(x, y);
  l->adjustSize();
  return l;
}

template <typename Edit>
QLineEdit* Field(QWidget* parent, const char* name, QRect r) {
  auto* e = Named<Edit>(parent, name);
  e->setGeometry(r);
  return e;
}

std::string TextOf(const QLineEdit* e) { return Cp1252Encode(e->text()); }

// Rows, pixels in the client area.
constexpr int kRowY[] = {8, 38, 68, 98, 128, 160};
constexpr int kFieldX = 130;

}  // namespace

AdvancedImageDialog::AdvancedImageDialog(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form11"), QStringLiteral("Advanced Image"), ctx, parent) {
  setSizeGripEnabled(true);
  resize(329, 267 - kDecorationHeight);

  Caption(this, "Label1", QStringLiteral("Image Source:"), 10, kRowY[0] + 3);
  Edit1 = Field<LowerCaseEdit>(this, "Edit1", QRect(kFieldX, kRowY[0], 160, 22));
  BitBtn1 = Named<QToolButton>(this, "BitBtn1");
  BitBtn1->setGeometry(294, kRowY[0], 24, 22);
  Caption(this, "Label8", QStringLiteral("Low Source:"), 10, kRowY[1] + 3);
  Edit2 = Field<LowerCaseEdit>(this, "Edit2", QRect(kFieldX, kRowY[1], 160, 22));
  BitBtn2 = Named<QToolButton>(this, "BitBtn2");
  BitBtn2->setGeometry(294, kRowY[1], 24, 22);
  for (QToolButton* b : {BitBtn1, BitBtn2}) {
    IconOnFirstShow(b, QStyle::SP_DirOpenIcon);
    // A browse button must be reachable without the mouse.
    b->setFocusPolicy(Qt::StrongFocus);
  }
  Caption(this, "Label2", QStringLiteral("Alternative Text:"), 10, kRowY[2] + 3);
  Edit3 = Field<QLineEdit>(this, "Edit3", QRect(kFieldX, kRowY[2], 188, 22));

  QLabel* label3 = Caption(this, "Label3", QStringLiteral("Horizontal Alignment:"), 10, kRowY[3] + 3);
  QFont bold = label3->font();
  bold.setBold(true);
  label3->setFont(bold);
  label3->adjustSize();
  // Both are children of the form and the only radio buttons here: one group.
  RadioButton1 = Named<QRadioButton>(this, "RadioButton1", QStringLiteral("Left"));
  RadioButton1->setGeometry(175, kRowY[3], 60, 22);
  RadioButton1->setChecked(true);
  RadioButton2 = Named<QRadioButton>(this, "RadioButton2", QStringLiteral("Right"));
  RadioButton2->setGeometry(240, kRowY[3], 70, 22);

  Caption(this, "Label5", QStringLiteral("Vertical Alignment:"), 10, kRowY[4] + 3);
  ComboBox1 = Named<QComboBox>(this, "ComboBox1");
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  KeepTypedText(ComboBox1);
  ComboBox1->addItems({QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom"),
                       QStringLiteral("texttop"), QStringLiteral("absmiddle"), QStringLiteral("baseline"),
                       QStringLiteral("absbottom"), QStringLiteral("none")});
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setGeometry(175, kRowY[4], 120, 22);

  Caption(this, "Label4", QStringLiteral("Border:"), 10, kRowY[5] + 3);
  Edit4 = Field<QLineEdit>(this, "Edit4", QRect(60, kRowY[5], 40, 22));
  Caption(this, "Label6", QStringLiteral("Hspace:"), 115, kRowY[5] + 3);
  Edit5 = Field<QLineEdit>(this, "Edit5", QRect(170, kRowY[5], 40, 22));
  Caption(this, "Label7", QStringLiteral("Vspace:"), 222, kRowY[5] + 3);
  Edit6 = Field<QLineEdit>(this, "Edit6", QRect(278, kRowY[5], 40, 22));

  Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("&Ok"));
  Button1->setGeometry(20, 200, 90, 28);
  Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("&Clear"));
  Button2->setGeometry(120, 200, 90, 28);
  Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("C&ancel"));
  Button3->setGeometry(220, 200, 90, 28);

  QWidget* order[] = {Edit1, BitBtn1, Edit2,  BitBtn2, Edit3,   RadioButton1, RadioButton2,
                      ComboBox1, Edit4, Edit5, Edit6, Button1, Button2, Button3};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  Wire(BitBtn1, [this] { BitBtn1Click(); });
  Wire(BitBtn2, [this] { BitBtn2Click(); });
  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
  Wire(Button3, [this] { Button3Click(); });
}

void AdvancedImageDialog::Browse(QLineEdit* target) {
  FileDialogSpec request;
  request.filter = kImageFilter;
  request.initialName = openDialog1Name_;
  std::optional<QString> chosen = Context().platform.OpenFileName(request);
  if (!chosen) return;
  openDialog1Name_ = *chosen;
  target->setText(QFileInfo(*chosen).fileName());  // the edit folds it to lower case
}

void AdvancedImageDialog::BitBtn1Click() { Browse(Edit1); }
void AdvancedImageDialog::BitBtn2Click() { Browse(Edit2); }

HorizontalAlign AdvancedImageDialog::ChosenAlign() const {
  if (RadioButton1->isChecked()) return HorizontalAlign::Left;
  if (RadioButton2->isChecked()) return HorizontalAlign::Right;
  return HorizontalAlign::None;
}

void AdvancedImageDialog::Button1Click() {
  const ImageFields f{TextOf(Edit1), TextOf(Edit2), TextOf(Edit3), Cp1252Encode(ComboBox1->currentText()),
                      TextOf(Edit4), TextOf(Edit5), TextOf(Edit6)};
  // With neither alignment checked nothing is written, and the paste
  // brings whatever the clipboard held.
  ScratchTransfer({Context().editor, Memo1, Context().platform.SystemClipboard()},
                  ImageLines(ChosenAlign(), f));
  hide();
}

void AdvancedImageDialog::Button2Click() {
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
  // Exclusive buttons refuse to be unchecked directly.
  for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoExclusive(false);
  RadioButton1->setChecked(false);
  RadioButton2->setChecked(false);
  for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoExclusive(true);
}

void AdvancedImageDialog::Button3Click() { hide(); }

}  // namespace tw
