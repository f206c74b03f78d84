// SymbolPalette: the Symbols palette.
#include "dialogs/SymbolPalette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace tw {

// ------------------------------------------------------------------ dialog

namespace {

constexpr int kGridX = 8, kGridY = 8;       // pixels: the grid's top left
constexpr int kPreviewCentreX = 333;        // pixels: the preview is centred here
constexpr int kPreviewCentreY = 88;
constexpr int kPreviewPixels = 133;         // 100 points on a 96-dpi screen
// This is the place of the last entry of kSymbols, so the table must keep that entry at its end:
// the constructor and PreviewSymbol treat this index apart from the rest.
constexpr std::size_t kTradeMark = kSymbols.size() - 1;

QString CaptionOf(const SymbolEntry& s) {
  return QString::fromUtf16(s.caption.data(), static_cast<qsizetype>(s.caption.size()));
}

// The character and the entity it inserts ("é, eacute"); a character
// that shows nothing is said by its name.
QString SpokenSymbol(const SymbolEntry& s) {
  // Trimming also strips U+00A0, which Qt counts as a space, so a no-break space reaches the later
  // test as an empty string. The soft hyphen is not a space and survives to be compared.
  QString character = CaptionOf(s).trimmed();
  if (character == QChar(0x00AD)) character = QStringLiteral("soft hyphen");
  if (character == QChar(0x00A0) || character.isEmpty()) character = QStringLiteral("no-break space");
  QString entity = QString::fromLatin1(s.entity.data(), static_cast<qsizetype>(s.entity.size()));
  if (entity.startsWith(QLatin1Char('&'))) entity.remove(0, 1);
  if (entity.endsWith(QLatin1Char(';'))) entity.chop(1);
  return character + QStringLiteral(", ") + entity;
}

QFont Arial(int pixels) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  return f;
}

}  // namespace

SymbolPalette::SymbolPalette(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form4"), QStringLiteral("Symbols"), ctx, parent) {
  setSizeGripEnabled(true);
  resize(417, 253 - kDecorationHeight);
  // Without tracking, moves arrive only while a mouse button is held, and mouseMoveEvent could not
  // clear the preview on a plain hover.
  setMouseTracking(true);

  for (std::size_t i = 0; i < kSymbols.size(); ++i) {
    const SymbolEntry& s = kSymbols[i];
    auto* b = Named<QToolButton>(this, s.button);
    b->setText(CaptionOf(s));
    SpeakAs(b, SpokenSymbol(s));
    // The pitch is one pixel less than the size: column 0 covers x 8 to 32 and column 1 starts at
    // 32, so the two borders fall on the same pixel.
    b->setGeometry(kGridX + s.column * kSymbolPitch, kGridY + s.row * kSymbolPitch, kSymbolButtonSize,
                   kSymbolButtonSize);
    b->setMouseTracking(true);
    // A move over a button is its own; the form behind would empty the preview.
    b->setAttribute(Qt::WA_NoMousePropagation);
    b->installEventFilter(this);
    Wire(b, [this, i] { InsertSymbol(i); });
    buttons_[i] = b;
  }
  buttons_[kTradeMark]->setFont(Arial(9));

  preview_ = Named<QLabel>(this, "edit1");
  preview_->setFont(Arial(kPreviewPixels));
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setAttribute(Qt::WA_NoMousePropagation);
  ShowPreview(QString());

  doneButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("&Done"));
  doneButton_->setGeometry(kPreviewCentreX - 45, 186, 90, 28);
  doneButton_->setAttribute(Qt::WA_NoMousePropagation);
  doneButton_->installEventFilter(this);
  Wire(doneButton_, [this] { Close(); });
}

void SymbolPalette::ShowPreview(const QString& text) {
  preview_->setText(text);
  // Resized before it is moved, because the move halves the new size. A label 101 pixels wide goes
  // to x = 333 - 50 = 283, which keeps symbols of different widths on one centre.
  preview_->adjustSize();
  preview_->move(kPreviewCentreX - preview_->width() / 2, kPreviewCentreY - preview_->height() / 2);
}

void SymbolPalette::InsertSymbol(std::size_t index) {
  ScratchTransfer(Context().Transfer(), {std::string(kSymbols[index].entity)});
}

void SymbolPalette::PreviewSymbol(std::size_t index) {
  if (index == 0) preview_->setFont(Arial(kPreviewPixels));
  ShowPreview(index == kTradeMark ? QString() : CaptionOf(kSymbols[index]));
}

void SymbolPalette::ClearPreview() { ShowPreview(QString()); }

void SymbolPalette::Close() { hide(); }

void SymbolPalette::mouseMoveEvent(QMouseEvent* e) {
  ClearPreview();
  DialogForm::mouseMoveEvent(e);
}

// Counts through the table as one line, kSymbolColumns to a row, so Right from the end of a row
// goes to the start of the next. A move past either end returns index itself, and Up tests before
// subtracting because an unsigned index would wrap.
std::size_t SymbolPalette::ArrowTarget(std::size_t index, int key) const {
  const std::size_t n = kSymbols.size(), row = kSymbolColumns;
  switch (key) {
    case Qt::Key_Right: return index + 1 < n ? index + 1 : index;
    case Qt::Key_Left: return index > 0 ? index - 1 : index;
    case Qt::Key_Down: return index + row < n ? index + row : index;
    case Qt::Key_Up: return index >= row ? index - row : index;
    default: return index;
  }
}

// The grid is one stop of the Tab order, walked with the arrows; Space or
// Enter presses the button with the keyboard, and the preview follows it.
bool SymbolPalette::eventFilter(QObject* watched, QEvent* e) {
  if (watched == doneButton_) {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        // Tab and Shift+Tab do the same here: with two stops in the cycle, both directions lead
        // from Done to the grid.
        buttons_[lastFocused_]->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
    return DialogForm::eventFilter(watched, e);
  }
  const auto it = std::find(buttons_.begin(), buttons_.end(), watched);
  if (it == buttons_.end()) return DialogForm::eventFilter(watched, e);
  const auto index = static_cast<std::size_t>(it - buttons_.begin());
  switch (e->type()) {
    case QEvent::MouseMove:
      PreviewSymbol(index);
      break;
    case QEvent::FocusIn:
      // Recorded on focus, however it came, so that leaving Done returns to this button rather
      // than to the first.
      lastFocused_ = index;
      PreviewSymbol(index);
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(e);
      const int k = key->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        doneButton_->setFocus(Qt::TabFocusReason);
        return true;
      }
      // Tested after Tab, since Backtab comes with Shift set. Keypad arrows and Enter carry
      // KeypadModifier and are let through; with Ctrl, Alt or Shift the key goes on to the base
      // class.
      if (key->modifiers() & ~Qt::KeypadModifier) break;
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        buttons_[index]->click();
        return true;
      }
      if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        // Only the focus is moved here; the FocusIn it causes updates lastFocused_ and the
        // preview. At an edge the target is the button itself and nothing changes.
        buttons_[ArrowTarget(index, k)]->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return DialogForm::eventFilter(watched, e);
}

}  // namespace tw
