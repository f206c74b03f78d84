// ColourDialog: the Colour Selection dialog.
#include "dialogs/ColourDialog.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace tw {

ColourSelectionDialog::ColourSelectionDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form5"), QStringLiteral("Colour Selection"), ctx, parent) {
  resize(223, 286 - kDecorationHeight);
  // Two columns of eight rows, 24 pixels apart, each a swatch and its
  // button. All seventeen buttons are children of the form itself, so they
  // make one exclusive group.
  constexpr int rows = 8, y0 = 6, dy = 24;
  for (int i = 0; i < static_cast<int>(NamedColours.size()); ++i) {
    const NamedColour& c = NamedColours[static_cast<std::size_t>(i)];
    const int x = i < rows ? 10 : 115;
    const int y = y0 + dy * (i % rows);
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    shape->setGeometry(x, y + 3, 17, 17);
    // The outline keeps White visible on a light window.
    shape->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid black; }")
                             .arg(QString::fromLatin1(c.value.data(), static_cast<int>(c.value.size()))));
    const QString name = QString::fromLatin1(c.name.data(), static_cast<int>(c.name.size()));
    // A swatch is named by its colour, like the button beside it.
    shape->setAccessibleName(name + QStringLiteral(" swatch"));
    auto* radio = new QRadioButton(name, this);
    radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    radio->setGeometry(x + 23, y, 80, 23);
    radios_[static_cast<std::size_t>(i)] = radio;
  }
  constexpr int customY = y0 + dy * rows + 4;
  customEdit_ = Named<QLineEdit>(this, "Edit1");
  customEdit_->setGeometry(10, customY, 88, 24);
  SpeakAs(customEdit_, QStringLiteral("Custom colour value"));
  auto* custom = new QRadioButton(QStringLiteral("Custom Colour"), this);
  custom->setObjectName(QStringLiteral("RadioButton17"));
  custom->setGeometry(104, customY, 117, 24);
  radios_[kCustomChoice - 1] = custom;
  okButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("&OK"));
  okButton_->setGeometry(20, customY + 29, 85, 26);
  cancelButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("&Cancel"));
  cancelButton_->setGeometry(118, customY + 29, 85, 26);

  // Reading order: row by row, left column before right.
  std::vector<QWidget*> order;
  for (int r = 0; r < rows; ++r) {
    order.push_back(radios_[static_cast<std::size_t>(r)]);
    order.push_back(radios_[static_cast<std::size_t>(r + rows)]);
  }
  order.insert(order.end(), {customEdit_, custom, okButton_, cancelButton_});
  ChainTabs(order);

  Wire(okButton_, [this] { InsertColour(); });
  Wire(cancelButton_, [this] { Cancel(); });
}

int ColourSelectionDialog::CheckedChoice() const {
  for (std::size_t i = 0; i < radios_.size(); ++i)
    if (radios_[i]->isChecked()) return static_cast<int>(i) + 1;
  return kNoChoice;
}

void ColourSelectionDialog::InsertColour() {
  const int choice = CheckedChoice();
  if (auto s = ColourChoiceSnippet(choice, FieldBytes(customEdit_))) {
    const FormContext& ctx = Context();
    ScratchTransfer(TransferTarget{ctx.editor, scratch_, ctx.platform.SystemClipboard()}, {s->line},
                    std::nullopt, s->caret);
    // Ready to be typed over for the next custom colour.
    if (choice == kCustomChoice) customEdit_->selectAll();
  }
  hide();
}

void ColourSelectionDialog::Cancel() { hide(); }

}  // namespace tw
