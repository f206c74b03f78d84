// FormProperties: the Form Properties dialog.
#include "dialogs/FormProperties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/MemoView.h"

namespace tw {

namespace {

// Runs one modeless dialog with five overlapping panels, each of which builds one kind of form
// markup for the editor. A Show method sizes the dialog and shows its panel, then ArrangeStack()
// enables only the topmost visible one, so that keys reach a single panel. The insert buttons read
// the fields as bytes, have a snippet function build the lines and pass them through Insert(). The
// radio button and check box panels share the MarkPanel structure and its methods. Closing a panel
// hides the whole dialog.
QGroupBox* Panel(QWidget* parent, const char* name, const QString& caption, QRect r) {
  auto* g = Named<QGroupBox>(parent, name, caption);
  g->setGeometry(r);
  // Opaque, so a panel on top hides the one under it.
  g->setAutoFillBackground(true);
  // An explicit hide keeps the panel from appearing along with the dialog; it stays down until
  // ShowWithPanel() shows it.
  g->hide();
  return g;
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
  // Rows are 32 pixels apart and buttons 26 high, which leaves a gap of 6: the tops are at 20, 52
  // and 84. The array order is insert, clear, close, and the callers unpack it by index.
  for (std::size_t i = 0; i < 3; ++i)
    b[i] = Button(panel, names[i], captions[i], QRect(x, 20 + 32 * static_cast<int>(i), 86, 26));
  return b;
}

// Shared by the radio button, check box and combo box panels. The same accelerators can repeat in
// several panels because ArrangeStack() leaves only one panel enabled.
const std::array<QString, 3> kYesNoDone = {QStringLiteral("&Yes"), QStringLiteral("&No"),
                                           QStringLiteral("&Done")};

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

FormPropertiesDialog::FormPropertiesDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form10"), QStringLiteral("Form Properties"), ctx, parent) {
  setSizeGripEnabled(true);
  resize(428, 329 - kDecorationHeight);
  // With wrapping on, the buffer's lines are the rows the box shows, and InsertSelectList() reads
  // its items from those rows.
  itemsBuffer_.SetLineWrap(true);

  // Created bottom to top: a later sibling is drawn over an earlier one.
  selectPanel_ = Panel(this, "GroupBox5", QStringLiteral("Combo Box"), QRect(4, 4, 420, 294));
  MakeLabel(selectPanel_, "Label9", QStringLiteral("Name:"), 12, 26);
  selectNameEdit_ = Field(selectPanel_, "Edit9", QRect(170, 22, 140, 22));
  MakeLabel(selectPanel_, "Label11", QStringLiteral("Multiple Size:"), 12, 52);
  selectSizeEdit_ = Field(selectPanel_, "Edit10", QRect(170, 48, 60, 22));
  MakeLabel(selectPanel_, "Label10", QStringLiteral("Combo Items"), 12, 80);
  itemsView_ = new MemoView(itemsBuffer_, ctx.platform, selectPanel_);
  itemsView_->setObjectName(QStringLiteral("Memo3"));
  itemsView_->setGeometry(170, 76, 140, 140);
  MakeLabel(selectPanel_, "Label12", QStringLiteral("Default Combo Selection:"), 12, 230);
  selectedEdit_ = Field(selectPanel_, "Edit11", QRect(170, 226, 140, 22));
  auto select = ButtonColumn(selectPanel_, 322, {"Button12", "Button13", "Button14"}, kYesNoDone);
  insertSelect_ = select[0];
  clearSelect_ = select[1];
  closeSelect_ = select[2];

  formPanel_ = Panel(this, "GroupBox3", QStringLiteral("New Form Element"), QRect(4, 4, 419, 122));
  const QFont times = PixelFont(QStringLiteral("Times New Roman"), 13);
  QLabel* actionLabel = MakeLabel(formPanel_, "Label4", QStringLiteral("CGI-BIN Mail Form Address:"), 12, 26);
  actionLabel->setFont(times);
  // Measured again because the font has just changed.
  actionLabel->adjustSize();
  actionEdit_ = Field(formPanel_, "Edit5", QRect(12, 48, 395, 24));
  actionEdit_->setFont(times);
  actionEdit_->setText(QStringLiteral("http://"));
  insertForm_ = Button(formPanel_, "Button9", QStringLiteral("&Yes"), QRect(110, 84, 90, 26));
  closeForm_ = Button(formPanel_, "Button10", QStringLiteral("&No"), QRect(220, 84, 90, 26));

  inputPanel_ = Panel(this, "GroupBox2", QStringLiteral("Input"), QRect(4, 4, 318, 120));
  MakeLabel(inputPanel_, "Label2", QStringLiteral("Name:"), 12, 26);
  inputNameEdit_ = Field(inputPanel_, "Edit3", QRect(90, 22, 124, 22));
  inputXLabel_ = MakeLabel(inputPanel_, "Label3", QStringLiteral("Size:"), 12, 54);
  inputXEdit_ = Field(inputPanel_, "Edit4", QRect(90, 50, 80, 22));
  inputYLabel_ = MakeLabel(inputPanel_, "Label1", QStringLiteral("Maxlength:"), 12, 82);
  inputYEdit_ = Field(inputPanel_, "Edit1", QRect(90, 78, 80, 22));
  auto input = ButtonColumn(inputPanel_, 224, {"Button6", "Button7", "Button8"},
                            {QStringLiteral("&Yeah"), QStringLiteral("&Nup"), QStringLiteral("&Done")});
  insertInput_ = input[0];
  clearInput_ = input[1];
  closeInput_ = input[2];

  radioPanel_ = MakeMarkPanel(MarkKind::Radio,
                              {"GroupBox1", "Label5", "Edit2", "Label6", "Edit6", "RadioButton1",
                               {"Button1", "Button2", "Button3"}},
                              QStringLiteral("Radio Button"), QRect(4, 4, 346, 120), true);
  checkBoxPanel_ = MakeMarkPanel(MarkKind::CheckBox,
                                 {"GroupBox4", "Label7", "Edit7", "Label8", "Edit8", "CheckBox1",
                                  {"Button4", "Button5", "Button11"}},
                                 QStringLiteral("Check Box"), QRect(4, 4, 346, 125), false);

  // Bottom to top, in the same order as the panels were created. TopPanel() relies on this match
  // to find the panel that is really drawn on top, so a new panel needs the same position in both.
  stack_ = {selectPanel_, formPanel_, inputPanel_, radioPanel_.box, checkBoxPanel_.box};

  // One chain runs through all five panels. Hidden and disabled controls are skipped, so Tab moves
  // only within the panel on top.
  std::vector<QWidget*> order = {actionEdit_,  insertForm_,  closeForm_,  inputNameEdit_, inputXEdit_,
                                 inputYEdit_,  insertInput_, clearInput_, closeInput_};
  for (const MarkPanel* p : {&radioPanel_, &checkBoxPanel_})
    order.insert(order.end(), {p->name, p->value, p->mark, p->insert, p->clear, p->done});
  order.insert(order.end(), {selectNameEdit_, selectSizeEdit_, itemsView_, selectedEdit_, insertSelect_,
                             clearSelect_, closeSelect_});
  ChainTabs(order);

  Wire(insertForm_, [this] { InsertForm(); });
  Wire(closeForm_, [this] { CloseFormPanel(); });
  Wire(insertInput_, [this] { InsertInput(); });
  Wire(clearInput_, [this] { ClearInput(); });
  Wire(closeInput_, [this] { CloseInputPanel(); });
  // Wired only now, when the structures are in their final place as members; the handlers keep
  // references to them.
  WireMarkPanel(radioPanel_);
  WireMarkPanel(checkBoxPanel_);
  Wire(insertSelect_, [this] { InsertSelectList(); });
  Wire(clearSelect_, [this] { ClearSelectList(); });
  Wire(closeSelect_, [this] { CloseSelectListPanel(); });
}

// The items box views a member of this dialog, which dies before the
// children would: an input method committing on the focus loss that
// closing brings would write into a buffer already gone.
FormPropertiesDialog::~FormPropertiesDialog() { delete itemsView_; }

// Builds a panel for one name, one value and one mark. The kind picks the control for the mark
// here and is kept in the structure for MarkLine() later. The result is returned by value, so the
// buttons are not wired here.
FormPropertiesDialog::MarkPanel FormPropertiesDialog::MakeMarkPanel(MarkKind kind, const MarkPanelNames& names,
                                                                    const QString& caption, QRect r,
                                                                    bool clearFocusesName) {
  MarkPanel p{};
  p.kind = kind;
  p.clearFocusesName = clearFocusesName;
  p.box = Panel(this, names.box, caption, r);
  MakeLabel(p.box, names.nameLabel, QStringLiteral("Name:"), 12, 26);
  p.name = Field(p.box, names.name, QRect(70, 22, 170, 22));
  MakeLabel(p.box, names.valueLabel, QStringLiteral("Value:"), 12, 54);
  p.value = Field(p.box, names.value, QRect(70, 50, 170, 22));
  if (kind == MarkKind::Radio)
    p.mark = Named<MarkButton>(p.box, names.mark, QStringLiteral("Checked"));
  else
    p.mark = Named<QCheckBox>(p.box, names.mark, QStringLiteral("Checked"));
  p.mark->setGeometry(70, 78, 120, 22);
  const auto buttons = ButtonColumn(p.box, 252, names.buttons, kYesNoDone);
  p.insert = buttons[0];
  p.clear = buttons[1];
  p.done = buttons[2];
  return p;
}

// The lambdas capture the panel by reference, so the argument must live as long as the buttons do.
// Passing a local copy would leave them dangling.
void FormPropertiesDialog::WireMarkPanel(MarkPanel& panel) {
  Wire(panel.insert, [this, &panel] { InsertMark(panel); });
  Wire(panel.clear, [this, &panel] { ClearMark(panel); });
  Wire(panel.done, [this, &panel] { CloseMarkPanel(panel); });
}

// ----------------------------------------------------------- panel stack

QGroupBox* FormPropertiesDialog::TopPanel() const {
  // Walks from the end of the stack, where the topmost panel is. isVisibleTo(this) also counts a
  // panel whose dialog is still hidden, which ShowWithPanel() needs, as it arranges the stack
  // before the dialog is shown; isVisible() would be false at that point.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if ((*it)->isVisibleTo(this)) return *it;
  return nullptr;
}

void FormPropertiesDialog::ArrangeStack() {
  // A covered panel's accelerators and fields must not answer keys meant
  // for the one on top; a disabled panel is out of the Tab order too.
  QGroupBox* top = TopPanel();
  // With no panel visible, top is null and every panel is disabled.
  for (QGroupBox* p : stack_) p->setEnabled(p == top);
}

// A null panel matches none of the comparisons and gives null, which ShowWithPanel() checks for.
QWidget* FormPropertiesDialog::FirstField(QGroupBox* panel) const {
  if (panel == formPanel_) return actionEdit_;
  if (panel == inputPanel_) return inputNameEdit_;
  if (panel == radioPanel_.box) return radioPanel_.name;
  if (panel == checkBoxPanel_.box) return checkBoxPanel_.name;
  if (panel == selectPanel_) return selectNameEdit_;
  return nullptr;
}

// The outer width is the panel's width plus 4 pixels on either side: the Input panel is 318 wide,
// so its dialog is 326. The outer height includes the window decoration, which is subtracted for
// resize().
void FormPropertiesDialog::ShowWithPanel(QGroupBox* panel, int outerWidth, int outerHeight) {
  resize(outerWidth, outerHeight - kDecorationHeight);
  panel->show();
  ArrangeStack();
  ShowModeless();
  // Focus goes by TopPanel() and not by the panel just shown, since one higher in the stack may
  // still be up and only the topmost is enabled.
  if (QWidget* first = FirstField(TopPanel())) first->setFocus(Qt::TabFocusReason);
}

// Takes down one panel and the dialog with it. The stack is arranged again so that a panel still
// shown beneath is enabled the next time the dialog appears.
void FormPropertiesDialog::ClosePanel(QGroupBox* panel) {
  panel->hide();
  ArrangeStack();
  hide();
}

// Escape leaves the dialog as every panel's last button does, with no
// panel left up to cover the next one asked for.
void FormPropertiesDialog::reject() {
  for (QGroupBox* p : stack_) p->hide();
  ArrangeStack();
  hide();
}

void FormPropertiesDialog::ShowFormPanel() { ShowWithPanel(formPanel_, 427, 158); }

// One panel serves two elements. The X edit holds the size or the rows and the Y edit the
// maxlength or the columns, depending on the kind, which is stored for InsertInput().
void FormPropertiesDialog::ShowInputPanel(InputKind kind) {
  inputKind_ = kind;
  formPanel_->hide();
  const bool text = kind == InputKind::Text;
  inputPanel_->setTitle(text ? QStringLiteral("Input Text") : QStringLiteral("Text Area"));
  inputYLabel_->setText(text ? QStringLiteral("Maxlength") : QStringLiteral("Cols"));
  inputXLabel_->setText(text ? QStringLiteral("Size") : QStringLiteral("Rows"));
  // Each caption as wide as it needs: "Rows" is wider than "Size:".
  inputYLabel_->adjustSize();
  inputXLabel_->adjustSize();
  ShowWithPanel(inputPanel_, 326, 155);
}

void FormPropertiesDialog::ShowTextInputPanel() { ShowInputPanel(InputKind::Text); }
void FormPropertiesDialog::ShowTextAreaPanel() { ShowInputPanel(InputKind::TextArea); }
void FormPropertiesDialog::ShowRadioButtonPanel() { ShowWithPanel(radioPanel_.box, 354, 155); }
void FormPropertiesDialog::ShowCheckBoxPanel() { ShowWithPanel(checkBoxPanel_.box, 354, 160); }
void FormPropertiesDialog::ShowSelectListPanel() { ShowWithPanel(selectPanel_, 428, 329); }

// --------------------------------------------------------- panel buttons

void FormPropertiesDialog::Insert(const std::vector<std::string>& lines) {
  // The transfer goes through this dialog's own scratch buffer and the system clipboard.
  ScratchTransfer({Context().editor, scratch_, Context().platform.SystemClipboard()}, lines);
}

// Unlike the other insert buttons, this one closes the dialog after inserting.
void FormPropertiesDialog::InsertForm() {
  Insert(FormSkeleton(FieldBytes(actionEdit_)));
  ClosePanel(formPanel_);
}

void FormPropertiesDialog::CloseFormPanel() { ClosePanel(formPanel_); }

void FormPropertiesDialog::InsertInput() {
  // The kind is empty until ShowInputPanel() has run; without it nothing is inserted, though the
  // fields are still cleared.
  if (inputKind_)
    Insert({InputLine(*inputKind_, FieldBytes(inputNameEdit_), FieldBytes(inputXEdit_), FieldBytes(inputYEdit_))});
  ClearInput();
  // The panel stays open with the keyboard back in the name field, ready for the next element.
  inputNameEdit_->setFocus(Qt::OtherFocusReason);
}

void FormPropertiesDialog::ClearInput() {
  inputYEdit_->clear();
  inputNameEdit_->clear();
  inputXEdit_->clear();
}

void FormPropertiesDialog::CloseInputPanel() { ClosePanel(inputPanel_); }

void FormPropertiesDialog::InsertMark(MarkPanel& panel) {
  // The line is built before ClearMark() empties the fields it reads.
  Insert({MarkLine(panel.kind, panel.mark->isChecked(), FieldBytes(panel.name), FieldBytes(panel.value))});
  ClearMark(panel);
  panel.name->setFocus(Qt::OtherFocusReason);
}

void FormPropertiesDialog::ClearMark(MarkPanel& panel) {
  panel.name->clear();
  panel.value->clear();
  // The panel's radio button has no siblings, so Qt allows it to be unchecked from code even
  // though it is exclusive.
  panel.mark->setChecked(false);
  // Set for the radio button panel only. In the check box panel, the clear button leaves the focus
  // alone, and InsertMark() moves it by itself.
  if (panel.clearFocusesName) panel.name->setFocus(Qt::OtherFocusReason);
}

void FormPropertiesDialog::CloseMarkPanel(MarkPanel& panel) { ClosePanel(panel.box); }

void FormPropertiesDialog::InsertSelectList() {
  // The items are the box's lines as shown, wrapped at its width.
  std::vector<std::string> items;
  for (LineNo i = 0; i < itemsBuffer_.LineCount(); ++i) {
    items.push_back(itemsBuffer_.LineText(i));
    // The first empty line ends the list, but it has already been added. Lines "A", "B", "" and
    // "C" give the items "A", "B" and "", and "C" is not read.
    if (items.back().empty()) break;
  }
  // The panel stays open and keeps its contents, so the same list can be inserted again until
  // ClearSelectList() empties it.
  Insert(SelectionList(FieldBytes(selectNameEdit_), FieldBytes(selectSizeEdit_), items, FieldBytes(selectedEdit_)));
}

void FormPropertiesDialog::ClearSelectList() {
  selectNameEdit_->clear();
  selectSizeEdit_->clear();
  selectedEdit_->clear();
  // The items live in the buffer that the box views, so they are cleared there and not through the
  // widget.
  itemsBuffer_.ClearText();
}

void FormPropertiesDialog::CloseSelectListPanel() { ClosePanel(selectPanel_); }

}  // namespace tw
