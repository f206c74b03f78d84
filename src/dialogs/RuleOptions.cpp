// RuleOptions: the HR Options dialog.
#include "dialogs/RuleOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "snippets/RuleLine.h"

namespace tw {

// Collects size, width, alignment and shading for a horizontal rule and inserts the finished line
// into the editor. OK reads the fields, has RuleLine build the text and passes it on through the
// dialog's own scratch buffer and the system clipboard, then hides the window. Cancel just hides
// it, so in both cases the entries stay in their fields.
RuleOptionsDialog::RuleOptionsDialog(const FormContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form13"), QStringLiteral("HR Options"), {224, 133 - kDecorationHeight}, ctx,
                  parent) {
  // Three rows of label and field, the check box beside the last field, the
  // two buttons along the foot.
  MakeLabel(this, "Label1", QStringLiteral("Size:"), 8, 8);
  sizeEdit_ = Named<QLineEdit>(this, "Edit1", QStringLiteral("1"));
  sizeEdit_->setGeometry(56, 5, 73, 22);
  MakeLabel(this, "Label2", QStringLiteral("Width:"), 8, 33);
  widthEdit_ = Named<QLineEdit>(this, "Edit2", QStringLiteral("100%"));
  widthEdit_->setGeometry(56, 30, 73, 22);
  MakeLabel(this, "Label3", QStringLiteral("Align:"), 8, 58);
  alignList_ = MakeList(this, "ComboBox1",
                        {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")}, QString());
  // Picks "center" explicitly, as the list is made with an empty start text.
  alignList_->setCurrentIndex(0);
  alignList_->setGeometry(56, 55, 81, 22);
  noshadeCheck_ = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Noshade"));
  noshadeCheck_->setGeometry(142, 56, 80, 20);
  okButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("&Ok"));
  okButton_->setGeometry(24, 81, 80, 23);
  cancelButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("&Cancel"));
  cancelButton_->setGeometry(120, 81, 80, 23);

  // The tab order follows the rows, and needs the controls above to exist already.
  ChainTabs({sizeEdit_, widthEdit_, alignList_, noshadeCheck_, okButton_, cancelButton_});

  Wire(okButton_, [this] { InsertRule(); });
  Wire(cancelButton_, [this] { Cancel(); });
}

void RuleOptionsDialog::InsertRule() {
  // The texts are handed over as typed, with no range check here, so a width may be a percentage
  // such as the initial 100%.
  const std::string line =
      RuleLine(FieldBytes(sizeEdit_), FieldBytes(widthEdit_), FieldBytes(alignList_), noshadeCheck_->isChecked());
  const FormContext& ctx = Context();
  ScratchTransfer({ctx.editor, scratch_, ctx.platform.SystemClipboard()}, {line});
  hide();
}

void RuleOptionsDialog::Cancel() { hide(); }

}  // namespace tw
