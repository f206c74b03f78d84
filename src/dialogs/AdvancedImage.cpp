// AdvancedImage: the Advanced Image dialog.
#include "dialogs/AdvancedImage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "ui/LowerCaseEdit.h"

namespace tw {

namespace {

// Lays out the image dialog by hand in pixels and turns its fields into the lines of an image tag.
// The two browse buttons share one open dialog and differ only in the field they fill. InsertImage
// gathers the field texts and the horizontal choice, has ImageLines build the lines and sends them
// to the editor through the dialog's own scratch memo. OK and Cancel only hide the dialog and
// leave the fields as they are; ClearFields is what empties them.
template <typename Edit>
QLineEdit* Field(QWidget* parent, const char* name, QRect r) {
  auto* e = Named<Edit>(parent, name);
  e->setGeometry(r);
  return e;
}

// Rows, pixels in the client area.
constexpr int kRowY[] = {8, 38, 68, 98, 128, 160};
constexpr int kFieldX = 130;

}  // namespace

AdvancedImageDialog::AdvancedImageDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form11"), QStringLiteral("Advanced Image"), ctx, parent),
      openDialog_(ctx.platform) {
  setSizeGripEnabled(true);
  // resize takes the size without the window frame, so the decoration height comes off the 267.
  resize(329, 267 - kDecorationHeight);

  // Labels sit 3 pixels below the top of their row to line up with the text in the 22 pixel high
  // edits: the second row has its edit at y 38 and its label at 41.
  MakeLabel(this, "Label1", QStringLiteral("Image Source:"), 10, kRowY[0] + 3);
  sourceEdit_ = Field<LowerCaseEdit>(this, "Edit1", QRect(kFieldX, kRowY[0], 160, 22));
  browseSource_ = Named<QToolButton>(this, "BitBtn1");
  browseSource_->setGeometry(294, kRowY[0], 24, 22);
  MakeLabel(this, "Label8", QStringLiteral("Low Source:"), 10, kRowY[1] + 3);
  lowSourceEdit_ = Field<LowerCaseEdit>(this, "Edit2", QRect(kFieldX, kRowY[1], 160, 22));
  browseLowSource_ = Named<QToolButton>(this, "BitBtn2");
  browseLowSource_->setGeometry(294, kRowY[1], 24, 22);
  SpeakAs(browseSource_, QStringLiteral("Browse for image source"));
  SpeakAs(browseLowSource_, QStringLiteral("Browse for low source"));
  for (QToolButton* b : {browseSource_, browseLowSource_}) {
    IconOnFirstShow(b, QStyle::SP_DirOpenIcon);
    // A browse button must be reachable without the mouse.
    b->setFocusPolicy(Qt::StrongFocus);
  }
  MakeLabel(this, "Label2", QStringLiteral("Alternative Text:"), 10, kRowY[2] + 3);
  // A plain QLineEdit keeps the case as typed, unlike the two source fields. Its right edge, 130 +
  // 188 = 318, matches that of the browse buttons (294 + 24) and of the Vspace field (278 + 40).
  altTextEdit_ = Field<QLineEdit>(this, "Edit3", QRect(kFieldX, kRowY[2], 188, 22));

  QLabel* alignLabel = MakeLabel(this, "Label3", QStringLiteral("Horizontal Alignment:"), 10, kRowY[3] + 3);
  QFont bold = alignLabel->font();
  bold.setBold(true);
  alignLabel->setFont(bold);
  // The bold text is wider than the text the label was first made with, so the label is measured
  // again to avoid clipping.
  alignLabel->adjustSize();
  // Both are children of the form and the only radio buttons here: one group.
  alignLeft_ = Named<QRadioButton>(this, "RadioButton1", QStringLiteral("Left"));
  alignLeft_->setGeometry(175, kRowY[3], 60, 22);
  alignLeft_->setChecked(true);
  alignRight_ = Named<QRadioButton>(this, "RadioButton2", QStringLiteral("Right"));
  alignRight_->setGeometry(240, kRowY[3], 70, 22);

  MakeLabel(this, "Label5", QStringLiteral("Vertical Alignment:"), 10, kRowY[4] + 3);
  verticalList_ = MakeList(this, "ComboBox1",
                           {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom"),
                            QStringLiteral("texttop"), QStringLiteral("absmiddle"), QStringLiteral("baseline"),
                            QStringLiteral("absbottom"), QStringLiteral("none")},
                           QString());
  // Selects "top", so a new dialog starts with a real alignment and not the empty text passed
  // above.
  verticalList_->setCurrentIndex(0);
  verticalList_->setGeometry(175, kRowY[4], 120, 22);

  MakeLabel(this, "Label4", QStringLiteral("Border:"), 10, kRowY[5] + 3);
  borderEdit_ = Field<QLineEdit>(this, "Edit4", QRect(60, kRowY[5], 40, 22));
  MakeLabel(this, "Label6", QStringLiteral("Hspace:"), 115, kRowY[5] + 3);
  hspaceEdit_ = Field<QLineEdit>(this, "Edit5", QRect(170, kRowY[5], 40, 22));
  MakeLabel(this, "Label7", QStringLiteral("Vspace:"), 222, kRowY[5] + 3);
  vspaceEdit_ = Field<QLineEdit>(this, "Edit6", QRect(278, kRowY[5], 40, 22));

  okButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("&Ok"));
  okButton_->setGeometry(20, 200, 90, 28);
  clearButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("&Clear"));
  clearButton_->setGeometry(120, 200, 90, 28);
  // The accelerator is A because Clear already uses C; sharing a letter would make Alt+C
  // ambiguous.
  cancelButton_ = Named<QPushButton>(this, "Button3", QStringLiteral("C&ancel"));
  cancelButton_->setGeometry(220, 200, 90, 28);

  ChainTabs({sourceEdit_, browseSource_, lowSourceEdit_, browseLowSource_, altTextEdit_, alignLeft_,
             alignRight_, verticalList_, borderEdit_, hspaceEdit_, vspaceEdit_, okButton_, clearButton_,
             cancelButton_});

  Wire(browseSource_, [this] { BrowseSource(); });
  Wire(browseLowSource_, [this] { BrowseLowSource(); });
  Wire(okButton_, [this] { InsertImage(); });
  Wire(clearButton_, [this] { ClearFields(); });
  Wire(cancelButton_, [this] { Cancel(); });
}

// A cancelled dialog yields no name, and the target keeps its text.
void AdvancedImageDialog::Browse(QLineEdit* target) {
  // The edit folds the name to lower case.
  if (auto name = openDialog_.ChooseNamePart(kImageFilter)) target->setText(*name);
}

void AdvancedImageDialog::BrowseSource() { Browse(sourceEdit_); }
void AdvancedImageDialog::BrowseLowSource() { Browse(lowSourceEdit_); }

// None comes up only after ClearFields: the constructor checks Left, and an exclusive pair
// otherwise keeps one button checked.
HorizontalAlign AdvancedImageDialog::ChosenAlign() const {
  if (alignLeft_->isChecked()) return HorizontalAlign::Left;
  if (alignRight_->isChecked()) return HorizontalAlign::Right;
  return HorizontalAlign::None;
}

void AdvancedImageDialog::InsertImage() {
  // The values are matched to the members of ImageFields by position. They all come from
  // FieldBytes, so two swapped entries would still compile and put text in the wrong attribute.
  const ImageFields f{FieldBytes(sourceEdit_), FieldBytes(lowSourceEdit_), FieldBytes(altTextEdit_),
                      FieldBytes(verticalList_), FieldBytes(borderEdit_), FieldBytes(hspaceEdit_),
                      FieldBytes(vspaceEdit_)};
  // With neither alignment checked nothing is written, and the paste
  // brings whatever the clipboard held.
  ScratchTransfer({Context().editor, scratch_, Context().platform.SystemClipboard()},
                  ImageLines(ChosenAlign(), f));
  hide();
}

// Leaves the dialog open and the vertical list at its current entry. Afterwards neither radio
// button is checked, so ChosenAlign returns None until the user picks one.
void AdvancedImageDialog::ClearFields() {
  for (QLineEdit* e : {sourceEdit_, lowSourceEdit_, altTextEdit_, borderEdit_, hspaceEdit_, vspaceEdit_})
    e->clear();
  // Exclusive buttons refuse to be unchecked directly.
  for (QRadioButton* r : {alignLeft_, alignRight_}) r->setAutoExclusive(false);
  alignLeft_->setChecked(false);
  alignRight_->setChecked(false);
  // Exclusivity has to come back, or a later click on Right would leave Left checked as well.
  for (QRadioButton* r : {alignLeft_, alignRight_}) r->setAutoExclusive(true);
}

void AdvancedImageDialog::Cancel() { hide(); }

}  // namespace tw
