// ColourSelectionDialog: font-colour snippet and the Colour Selection dialog.
#include "dialogs/ColourDialog.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Cp1252.h"

namespace tw {

std::optional<ColourSnippet> ColourChoiceSnippet(int choice, std::string_view custom) {
  std::string_view value;
  if (choice >= 1 && choice <= static_cast<int>(NamedColours.size()))
    value = NamedColours[static_cast<std::size_t>(choice - 1)].value;
  else if (choice == kCustomChoice)
    value = custom;
  else
    return std::nullopt;
  const std::string open = "<font color=\"" + std::string(value) + "\">";
  return ColourSnippet{open + "</font>", static_cast<Pos>(open.size())};
}

ColourSelectionDialog::ColourSelectionDialog(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form5"), QStringLiteral("Colour Selection"), ctx, parent) {
  resize(223, 286);
  // Two columns of eight rows, 24 pixels apart, each a swatch and its
  // button. All seventeen buttons are children of the form itself, so they
  // make one exclusive group.
  constexpr int rows = 8, y0 = 10, dy = 24;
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
    auto* radio = new QRadioButton(QString::fromLatin1(c.name.data(), static_cast<int>(c.name.size())), this);
    radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    radio->setGeometry(x + 23, y, 80, 23);
    radios_[static_cast<std::size_t>(i)] = radio;
  }
  constexpr int customY = y0 + dy * rows + 6;
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(10, customY, 88, 24);
  auto* custom = new QRadioButton(QStringLiteral("Custom Colour"), this);
  custom->setObjectName(QStringLiteral("RadioButton17"));
  custom->setGeometry(104, customY, 117, 24);
  radios_[kCustomChoice - 1] = custom;
  Button1 = new QPushButton(QStringLiteral("&OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(20, customY + 38, 85, 28);
  Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(118, customY + 38, 85, 28);

  // Reading order: row by row, left column before right.
  QWidget* prev = nullptr;
  auto next = [&](QWidget* w) {
    if (prev) setTabOrder(prev, w);
    prev = w;
  };
  for (int r = 0; r < rows; ++r) {
    next(radios_[static_cast<std::size_t>(r)]);
    next(radios_[static_cast<std::size_t>(r + rows)]);
  }
  next(Edit1);
  next(custom);
  next(Button1);
  next(Button2);

  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
}

int ColourSelectionDialog::CheckedChoice() const {
  for (std::size_t i = 0; i < radios_.size(); ++i)
    if (radios_[i]->isChecked()) return static_cast<int>(i) + 1;
  return kNoChoice;
}

void ColourSelectionDialog::Button1Click() {
  const int choice = CheckedChoice();
  if (auto s = ColourChoiceSnippet(choice, Cp1252Encode(Edit1->text()))) {
    const AppContext& ctx = Context();
    ScratchTransfer(TransferTarget{ctx.editor, Memo2, ctx.platform.SystemClipboard()}, {s->line},
                    std::nullopt, s->caret);
    // Ready to be typed over for the next custom colour.
    if (choice == kCustomChoice) Edit1->selectAll();
  }
  hide();
}

void ColourSelectionDialog::Button2Click() { hide(); }

}  // namespace tw
