// SearchDialogs: the Find and Replace windows.
#include "dialogs/SearchDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tw {

namespace {
constexpr int kFieldWidth = 240;  // pixels
}

// Leaves the grid empty: each derived constructor must add the rows and set findField_,
// findNextButton_ and cancelButton_. Open, Request and showEvent use the fields, check boxes and
// default button with no null check, so all of them must exist before the window is shown.
SearchDialog::SearchDialog(const QString& objectName, const QString& caption, const FormContext& ctx,
                           TextSearch& search, QWidget* parent)
    : DialogForm(objectName, caption, ctx, parent), search_(search), grid_(new QGridLayout(this)) {
  // Keeps the window at its layout's size hint, so it fits however many rows a derived class adds
  // and the user cannot resize it.
  grid_->setSizeConstraint(QLayout::SetFixedSize);
}

// Fields stack in call order, because rows_ is the next free grid row. The buddy link makes the
// caption's & shortcut move the keyboard into the field.
QLineEdit* SearchDialog::AddField(const char* labelName, const QString& caption, const char* fieldName) {
  auto* label = Named<QLabel>(this, labelName, caption);
  auto* field = Named<QLineEdit>(this, fieldName);
  field->setMinimumWidth(kFieldWidth);
  label->setBuddy(field);
  grid_->addWidget(label, rows_, 0);
  grid_->addWidget(field, rows_, 1);
  ++rows_;
  return field;
}

// Call this after the last AddField and before ChainTabs, which needs the check boxes made here.
// It takes two rows: with one field in row 0, the options land in row 1 and the buttons in row 2;
// with two fields, in rows 2 and 3.
QHBoxLayout* SearchDialog::AddOptionsAndButtonRow() {
  auto* options = new QHBoxLayout;
  matchCase_ = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Match &case"));
  wrapAround_ = Named<QCheckBox>(this, "CheckBox2", QStringLiteral("&Wrap around"));
  wrapAround_->setChecked(true);
  options->addWidget(matchCase_);
  options->addWidget(wrapAround_);
  options->addStretch(1);
  grid_->addLayout(options, rows_++, 1);
  auto* buttons = new QHBoxLayout;
  // The stretch goes in before any button, so those AddButton appends later sit at the right edge.
  buttons->addStretch(1);
  grid_->addLayout(buttons, rows_++, 0, 1, 2);
  return buttons;
}

QPushButton* SearchDialog::AddButton(QHBoxLayout* row, const char* name, const QString& caption) {
  auto* button = Named<QPushButton>(this, name, caption);
  row->addWidget(button);
  return button;
}

void SearchDialog::WhenPressed(QPushButton* button, std::function<void()> handler) {
  // A box the command shows leaves no window active where no window
  // manager gives the activation back: the keyboard comes back here.
  ConnectCommand(this, Context().platform, button, &QAbstractButton::clicked, std::move(handler),
                 FocusAfterCommand::FormWindow);
}

void SearchDialog::showEvent(QShowEvent* e) {
  DialogForm::showEvent(e);
  // Unlike the snippet dialogs, Enter in a field presses Find Next, and on
  // a button the button itself.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(true);
  // Done at show time because the buttons do not exist yet when the base constructor runs.
  findNextButton_->setDefault(true);
}

// Each opening overwrites the search text but leaves the check boxes as they were. The text is set
// before selectAll because setText drops any selection.
void SearchDialog::Open() {
  findField_->setText(search_.StartingText());
  ShowModeless();
  findField_->setFocus(Qt::OtherFocusReason);
  findField_->selectAll();
}

// Built afresh from the controls at each press, so edits made between two presses take effect.
SearchRequest SearchDialog::Request() const {
  return SearchRequest{findField_->text(), matchCase_->isChecked(), wrapAround_->isChecked()};
}

void SearchDialog::FindNext() { search_.FindNext(Request(), false); }

FindDialog::FindDialog(const FormContext& ctx, TextSearch& search, QWidget* parent)
    : SearchDialog(QStringLiteral("FindDialog"), QStringLiteral("Find"), ctx, search, parent) {
  findField_ = AddField("Label1", QStringLiteral("Fi&nd what:"), "Edit1");
  QHBoxLayout* buttons = AddOptionsAndButtonRow();
  findNextButton_ = AddButton(buttons, "Button1", QStringLiteral("&Find Next"));
  cancelButton_ = AddButton(buttons, "Button2", QStringLiteral("Cancel"));
  ChainTabs({findField_, matchCase_, wrapAround_, findNextButton_, cancelButton_});
  WhenPressed(findNextButton_, [this] { FindNext(); });
  // Hiding keeps the window and its check box states for the next Open.
  connect(cancelButton_, &QAbstractButton::clicked, this, &QWidget::hide);
}

ReplaceDialog::ReplaceDialog(const FormContext& ctx, TextSearch& search, QWidget* parent)
    : SearchDialog(QStringLiteral("ReplaceDialog"), QStringLiteral("Replace"), ctx, search, parent) {
  findField_ = AddField("Label1", QStringLiteral("Fi&nd what:"), "Edit1");
  replaceField_ = AddField("Label2", QStringLiteral("Re&place with:"), "Edit2");
  QHBoxLayout* buttons = AddOptionsAndButtonRow();
  findNextButton_ = AddButton(buttons, "Button1", QStringLiteral("&Find Next"));
  replaceButton_ = AddButton(buttons, "Button2", QStringLiteral("&Replace"));
  replaceAllButton_ = AddButton(buttons, "Button3", QStringLiteral("Replace &All"));
  cancelButton_ = AddButton(buttons, "Button4", QStringLiteral("Cancel"));
  ChainTabs({findField_, replaceField_, matchCase_, wrapAround_, findNextButton_, replaceButton_, replaceAllButton_,
             cancelButton_});
  WhenPressed(findNextButton_, [this] { FindNext(); });
  WhenPressed(replaceButton_, [this] { ReplaceOne(); });
  WhenPressed(replaceAllButton_, [this] { ReplaceEvery(); });
  connect(cancelButton_, &QAbstractButton::clicked, this, &QWidget::hide);
}

// The replacement travels beside the request, which holds only what to look for; an empty box
// passes an empty string.
void ReplaceDialog::ReplaceOne() { Search().Replace(Request(), replaceField_->text()); }

void ReplaceDialog::ReplaceEvery() { Search().ReplaceAll(Request(), replaceField_->text()); }

}  // namespace tw
