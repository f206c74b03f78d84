// BodyProperties: the Body Properties dialog.
#include "dialogs/BodyProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "snippets/NamedColours.h"
#include "ui/Cp1252.h"

namespace tw {

namespace {

// Builds rows of a label, a colour list and an editable value, and writes a new page from them.
// Picking a colour copies its value into the row's edit, and WritePage reads only the edits, so a
// typed value counts as much as a picked one. The lists are filled and looked up through the same
// NamedColourAtListIndex, which keeps positions and colours in step. The chosen image has no field
// of its own: its name waits in backgroundImage_ until another choice or ClearValues. OK and
// Cancel only hide the dialog.
QStringList ColourNamesInListOrder() {
  QStringList names;
  for (int i = 0; i < static_cast<int>(NamedColours.size()); ++i) {
    const std::string_view name = NamedColourAtListIndex(i)->name;
    // The length is passed along because a string_view need not end in a NUL.
    names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names;
}

}  // namespace

BodyPropertiesDialog::BodyPropertiesDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form7"), QStringLiteral("Body Properties"), ctx, parent),
      openDialog_(ctx.platform) {
  // Arial a pixel smaller than the main window's font: the background row
  // holds its check box and its button side by side.
  setFont(PixelFont(QStringLiteral("Arial"), 12));
  setFixedSize(339, 235);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  const QStringList colours = ColourNamesInListOrder();
  auto row = [&](const char* label, const QString& caption, const char* list, const QString& prompt,
                 const char* edit) {
    // Braced initialisers run left to right, so the label, the list and the edit are created in
    // that order.
    ColourRow r{Named<QLabel>(this, label, caption), MakeList(this, list, colours, prompt),
                Named<QLineEdit>(this, edit)};
    LabelControl(r.label, r.list);
    SpeakAs(r.list, SpokenLabel(caption) + QStringLiteral(" colour"));
    SpeakAs(r.value, SpokenLabel(caption) + QStringLiteral(" colour value"));
    return r;
  };
  // Created in this order, which is also the order Tab visits them in.
  rows_[kBackground] = row("Label1", QStringLiteral("Background "), "ComboBox5",
                           QStringLiteral("Background Colour"), "Edit1");
  // The limit applies to typed text and to text set by FillFromList alike. Seven characters are
  // enough for a value such as #FF8000. The other rows have no such limit.
  rows_[kBackground].value->setMaxLength(7);
  fixedCheck_ = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Fixed Background"));
  imageButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("&Background Image"));
  rows_[kText] = row("Label2", QStringLiteral("Text"), "ComboBox4", QStringLiteral("Text Colour"), "Edit2");
  rows_[kLink] = row("Label3", QStringLiteral("Link"), "ComboBox3", QStringLiteral("Link Colour"), "Edit3");
  rows_[kVisitedLink] = row("Label4", QStringLiteral("Visited Link"), "ComboBox2",
                            QStringLiteral("Visited Link Colour"), "Edit4");
  rows_[kActiveLink] = row("Label5", QStringLiteral("Active Link"), "ComboBox1",
                           QStringLiteral("Active Link Colour"), "Edit5");
  okButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("&Oky Dokey"));
  clearButton_ = Named<QPushButton>(this, "Button3", QStringLiteral("&Let's try again"));
  cancelButton_ = Named<QPushButton>(this, "button4", QStringLiteral("&Forget it"));

  // Rows read label, list, edit; the check box and image button sit under
  // the background row; the push buttons along the bottom.
  const int rowY[kRows] = {10, 70, 100, 130, 160};
  // The step from y 10 to y 70 leaves y 40 free for the check box and the image button; the later
  // rows are 30 apart.
  for (int i = 0; i < kRows; ++i) {
    rows_[i].label->setGeometry(8, rowY[i], 78, 24);
    rows_[i].list->setGeometry(88, rowY[i], 150, 24);
    rows_[i].value->setGeometry(246, rowY[i], 85, 24);
  }
  fixedCheck_->setGeometry(88, 40, 122, 24);
  imageButton_->setGeometry(212, 40, 119, 24);
  okButton_->setGeometry(8, 199, 103, 28);
  clearButton_->setGeometry(118, 199, 103, 28);
  cancelButton_->setGeometry(228, 199, 103, 28);

  std::vector<QWidget*> order = {rows_[kBackground].list, rows_[kBackground].value, fixedCheck_, imageButton_};
  // Relies on the row constants running without a gap from kText up to kRows. A row numbered
  // before kText would be missing from the Tab order.
  for (int i = kText; i < kRows; ++i) order.insert(order.end(), {rows_[i].list, rows_[i].value});
  order.insert(order.end(), {okButton_, clearButton_, cancelButton_});
  ChainTabs(order);

  // The row is captured by value, which copies its widget pointers. The activated signal comes
  // from the user's choice and not from changes made in code, and it also comes when the current
  // entry is picked again, so that restores a value edited by hand.
  for (const ColourRow& r : rows_) Wire(r.list, &QComboBox::activated, [r] { FillFromList(r); });
  Wire(imageButton_, [this] { ChooseBackgroundImage(); });
  Wire(okButton_, [this] { WritePage(); });
  Wire(clearButton_, [this] { ClearValues(); });
  Wire(cancelButton_, [this] { Cancel(); });
}

void BodyPropertiesDialog::FillFromList(const ColourRow& row) {
  const NamedColour* c = NamedColourAtListIndex(row.list->currentIndex());
  // An index without a colour leaves the edit as it was.
  if (!c) return;
  row.value->setText(QString::fromLatin1(c->value.data(), static_cast<qsizetype>(c->value.size())));
}

void BodyPropertiesDialog::ChooseBackgroundImage() {
  // A cancelled dialog keeps the image chosen earlier.
  if (auto name = openDialog_.ChooseNamePart()) backgroundImage_ = *name;
}

std::string BodyPropertiesDialog::ValueOf(Row row) const { return FieldBytes(rows_[row].value); }

void BodyPropertiesDialog::WritePage() {
  BodyValues v;
  v.bgcolor = ValueOf(kBackground);
  v.text = ValueOf(kText);
  v.link = ValueOf(kLink);
  v.vlink = ValueOf(kVisitedLink);
  v.alink = ValueOf(kActiveLink);
  // Stays empty when no image was chosen or the choice was cleared.
  v.background = Cp1252Encode(backgroundImage_);
  v.fixed = fixedCheck_->isChecked();
  WriteStandardPage(Context().Transfer(), BodyLine(v));
  hide();
}

// The lists keep their selection although the edits are emptied; picking the same entry again
// fills the value back in. The dialog stays open.
void BodyPropertiesDialog::ClearValues() {
  for (const ColourRow& r : rows_) r.value->clear();
  fixedCheck_->setChecked(false);
  backgroundImage_.clear();
}

void BodyPropertiesDialog::Cancel() { hide(); }

}  // namespace tw
