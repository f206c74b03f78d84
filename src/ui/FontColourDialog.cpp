// FontColourDialog: Qt's font chooser, a colour list and OK / Cancel.
#include "ui/FontColourDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QPixmap>
#include <QSignalBlocker>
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

// The chooser's face, style and size lists, and the fields over them, in
// the order it creates them.
constexpr int kFace = 0, kStyle = 1, kSize = 2;

QIcon Swatch(const QColor& c) {
  QPixmap pm(14, 14);
  pm.fill(c);
  return QIcon(pm);
}

}  // namespace

FontColourDialog::FontColourDialog(const FontChoice& initial, FontLists lists, QWidget* parent)
    : QDialog(parent) {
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

  PickNoStyleOrSize();
  // Room for ten names in each list and for most face names whole; the
  // lists' own preferred sizes would make the dialog larger than the main
  // window.
  const QList<QListView*> listViews = fonts_->findChildren<QListView*>();
  const int rows = 10 * fontMetrics().height();
  const int widths[] = {fontMetrics().horizontalAdvance(QStringLiteral("DejaVu Sans Condensed")) + 24,
                        fontMetrics().horizontalAdvance(QStringLiteral("Bold Italic")) + 24,
                        fontMetrics().horizontalAdvance(QStringLiteral("000")) + 24};
  for (int i : {kFace, kStyle, kSize})
    if (QListView* list = listViews.value(i)) list->setMinimumSize(widths[i], rows);
  // The writing-system filter is not a choice the program asks for.
  if (auto* grid = qobject_cast<QGridLayout*>(fonts_->layout())) {
    for (int row : {5, 7})
      if (QLayoutItem* item = grid->itemAtPosition(row, 0))
        if (item->widget()) item->widget()->hide();
  }
  if (lists == FontLists::FaceOnly) OfferFaceOnly();
  resize(minimumSizeHint());
}

void FontColourDialog::PickNoStyleOrSize() {
  const QList<QListView*> listViews = fonts_->findChildren<QListView*>();
  const QList<QLineEdit*> fields = fonts_->findChildren<QLineEdit*>();
  for (int i : {kStyle, kSize}) {
    QListView* list = listViews.value(i);
    if (list && list->selectionModel()) {
      list->selectionModel()->clear();
      list->scrollToTop();
    }
    // Emptied quietly: the chooser would read an empty size as size 0.
    if (QLineEdit* field = fields.value(i)) {
      const QSignalBlocker quiet(field);
      field->clear();
    }
  }
}

void FontColourDialog::OfferFaceOnly() {
  const QList<QListView*> listViews = fonts_->findChildren<QListView*>();
  const QList<QLineEdit*> fields = fonts_->findChildren<QLineEdit*>();
  auto* grid = qobject_cast<QGridLayout*>(fonts_->layout());
  for (int i : {kStyle, kSize}) {
    if (QListView* list = listViews.value(i)) list->hide();
    if (QLineEdit* field = fields.value(i)) field->hide();
    if (!grid) continue;
    // The caption over each list stands in the list's column, first row.
    if (QLayoutItem* item = grid->itemAtPosition(0, 2 * i))
      if (QWidget* caption = item->widget()) caption->hide();
  }
  if (!grid) return;
  // The sample takes the room of the two lists, beside the faces.
  if (auto* sample = qobject_cast<QGroupBox*>(grid->itemAtPosition(4, 2) ? grid->itemAtPosition(4, 2)->widget()
                                                                          : nullptr)) {
    grid->removeWidget(sample);
    grid->addWidget(sample, 0, 2, 3, 3);
    sample->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("AaBbYyZz")) * 2 + 24);
  }
  grid->setColumnStretch(2, 20);
  grid->setColumnStretch(4, 0);
  grid->setColumnMinimumWidth(3, 0);
}

FontChoice FontColourDialog::Choice() const {
  return FontChoice{fonts_->currentFont(), colour_->currentData().value<QColor>()};
}

}  // namespace tw
