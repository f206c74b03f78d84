// FontColourDialog: Qt's font chooser, a colour list and OK / Cancel.
#include "ui/FontColourDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QPixmap>
#include <QVBoxLayout>

#include "snippets/NamedColours.h"

namespace tw {

namespace {

// Qt's chooser, kept inside the dialog. Whatever would end the chooser on
// its own (Escape, Enter in its face or style list) ends the whole dialog
// instead, and Enter anywhere else in it (the size list or field, the
// effects) accepts the dialog too, as in a standard font dialog: the
// dialog is never left without its chooser.
class EmbeddedFontChooser : public QFontDialog {
 public:
  EmbeddedFontChooser(const QFont& start, QDialog* owner) : QFontDialog(start, owner), owner_(owner) {
    setWindowFlags(Qt::Widget);
    setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  }

 protected:
  void done(int result) override { owner_->done(result); }

  // Reached by the keys the lists and the size field leave unhandled; the
  // field has committed a typed size by then.
  void keyPressEvent(QKeyEvent* e) override {
    const bool plain = !(e->modifiers() & ~Qt::KeypadModifier);
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
      owner_->accept();
      return;
    }
    QFontDialog::keyPressEvent(e);
  }

 private:
  QDialog* owner_;
};

QIcon Swatch(const QColor& c) {
  QPixmap pm(14, 14);
  pm.fill(c);
  return QIcon(pm);
}

}  // namespace

FontColourDialog::FontColourDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Font"));
  // The chooser lists real faces in points: give it the face and size that
  // the font resolves to ("Arial" is an alias here), so OK alone keeps it.
  QFont start = initial.font;
  const QFontInfo resolved(start);
  start.setFamily(resolved.family());
  start.setPointSizeF(resolved.pointSizeF());
  fonts_ = new EmbeddedFontChooser(start, this);

  colour_ = new QComboBox(this);
  colour_->setObjectName(QStringLiteral("FontColour"));
  for (const NamedColour& c : NamedColours) {
    const QColor value(QString::fromLatin1(c.value.data(), static_cast<qsizetype>(c.value.size())));
    colour_->addItem(Swatch(value), QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size())),
                     value);
  }
  int index = colour_->findData(initial.colour);
  if (index < 0) {
    // A colour chosen elsewhere (a custom one) stays on offer under its value.
    colour_->addItem(Swatch(initial.colour), initial.colour.name(QColor::HexRgb).toUpper(), initial.colour);
    index = colour_->count() - 1;
  }
  colour_->setCurrentIndex(index);

  auto* colourLabel = new QLabel(QStringLiteral("&Colour:"), this);
  colourLabel->setBuddy(colour_);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(colourLabel);
  colourRow->addWidget(colour_);
  colourRow->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Alt+O: no other control of the dialog uses the letter. Cancel is Escape.
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(colourRow);
  layout->addWidget(buttons);
}

FontChoice FontColourDialog::Choice() const {
  return FontChoice{fonts_->currentFont(), colour_->currentData().value<QColor>()};
}

}  // namespace tw
