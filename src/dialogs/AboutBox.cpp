// AboutBox: a small fixed box closed by its OK.
#include "dialogs/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

// Stacks centred labels above a single OK button and fixes the dialog's size. OK only hides the
// box, so the same object can be shown again.
AboutBox::AboutBox(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("form16"), QStringLiteral("About Tagwright"), ctx, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* name = new QLabel(QStringLiteral("<b>Tagwright</b>"), this);
  name->setObjectName(QStringLiteral("ProductName"));
  // TAGWRIGHT_VERSION must expand to a string literal, since it is joined to the text before it at
  // compile time.
  auto* version = new QLabel(QStringLiteral("Version " TAGWRIGHT_VERSION), this);
  version->setObjectName(QStringLiteral("Version"));
  auto* what = new QLabel(QStringLiteral("An editor for writing HTML pages by hand."), this);
  what->setObjectName(QStringLiteral("Comments"));
  auto* licence = new QLabel(QStringLiteral("Free software under the GNU GPL, version 3 or later."), this);
  licence->setObjectName(QStringLiteral("Licence"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  for (QLabel* l : {name, version, what, licence}) {
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
  }
  // The alignment keeps the button at its own width; without it the layout would stretch it across
  // the box.
  layout->addWidget(ok, 0, Qt::AlignCenter);
  Wire(ok, [this] { Close(); });
  // The hint is taken once the layout is complete. Each dimension has its own minimum: a hint of
  // 250 by 160 gives 280 by 160.
  setFixedSize(sizeHint().expandedTo(QSize(280, 140)));
}

}  // namespace tw
