// SymbolPalette: the entity table and the SymbolPalette form.
#include "dialogs/SymbolPalette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace tw {

// ------------------------------------------------------------------ table

// Alphabetical by entity name, upper case first, with "&lt;", "&dollar;",
// "&percnt;" and "&trade;" where the grid has always had them.
const std::array<SymbolEntry, kSymbolRows * kSymbolColumns> kSymbols = {{
    {"SpeedButton1", 0, 0, u"\u00C6", "&AElig;"},
    {"SpeedButton2", 0, 1, u"\u00C1", "&Aacute;"},
    {"SpeedButton3", 0, 2, u"\u00C2", "&Acirc;"},
    {"SpeedButton4", 0, 3, u"\u00C0", "&Agrave;"},
    {"SpeedButton5", 0, 4, u"\u00C5", "&Aring;"},
    {"SpeedButton6", 0, 5, u"\u00C3", "&Atilde;"},
    {"SpeedButton7", 0, 6, u"\u00C4", "&Auml;"},
    {"SpeedButton8", 0, 7, u"\u00C7", "&Ccedil;"},
    {"SpeedButton9", 0, 8, u"\u00D0", "&ETH;"},
    {"SpeedButton10", 0, 9, u"\u00C9", "&Eacute;"},
    {"SpeedButton11", 1, 0, u"\u00CA", "&Ecirc;"},
    {"SpeedButton12", 1, 1, u"\u00C8", "&Egrave;"},
    {"SpeedButton13", 1, 2, u"\u00CB", "&Euml;"},
    {"SpeedButton14", 1, 3, u"\u00CD", "&Iacute;"},
    {"SpeedButton15", 1, 4, u"\u00CE", "&Icirc;"},
    {"SpeedButton16", 1, 5, u"\u00CC", "&Igrave;"},
    {"SpeedButton17", 1, 6, u"\u00CF", "&Iuml;"},
    {"SpeedButton18", 1, 7, u"\u00D1", "&Ntilde;"},
    {"SpeedButton19", 1, 8, u"\u00D3", "&Oacute;"},
    {"SpeedButton20", 1, 9, u"\u00D2", "&Ograve;"},
    {"SpeedButton21", 2, 0, u"\u00D8", "&Oslash;"},
    {"SpeedButton22", 2, 1, u"\u00D5", "&Otilde;"},
    {"SpeedButton23", 2, 2, u"\u00D6", "&Ouml;"},
    {"SpeedButton24", 2, 3, u"\u00DE", "&THORN;"},
    {"SpeedButton25", 2, 4, u"\u00DA", "&Uacute;"},
    {"SpeedButton26", 2, 5, u"\u00DB", "&Ucirc;"},
    {"SpeedButton27", 2, 6, u"\u00D9", "&Ugrave;"},
    {"SpeedButton28", 2, 7, u"\u00DC", "&Uuml;"},
    {"SpeedButton29", 2, 8, u"\u00DD", "&Yacute;"},
    {"SpeedButton30", 2, 9, u"\u00E1", "&aacute;"},
    {"SpeedButton31", 3, 0, u"\u00E2", "&acirc;"},
    {"SpeedButton32", 3, 1, u"\u00E6", "&aelig;"},
    {"SpeedButton33", 3, 2, u"\u00E0", "&agrave;"},
    {"SpeedButton34", 3, 3, u"\u00E5", "&aring;"},
    {"SpeedButton35", 3, 4, u"\u00E3", "&atilde;"},
    {"SpeedButton36", 3, 5, u"\u00E4", "&auml;"},
    {"SpeedButton37", 3, 6, u"\u00A6", "&brvbar;"},
    {"SpeedButton38", 3, 7, u"\u00E7", "&ccedil;"},
    {"SpeedButton39", 3, 8, u"\u00A2", "&cent;"},
    {"SpeedButton40", 3, 9, u"\u00A9", "&copy;"},
    {"SpeedButton41", 4, 0, u"\u00B0", "&deg;"},
    {"SpeedButton42", 4, 1, u"\u00E9", "&eacute;"},
    {"SpeedButton43", 4, 2, u"\u00EA", "&ecirc;"},
    {"SpeedButton44", 4, 3, u"\u00E8", "&egrave;"},
    {"SpeedButton45", 4, 4, u"\u00EB", "&euml;"},
    {"SpeedButton46", 4, 5, u"\u00BD", "&frac12;"},
    {"SpeedButton47", 4, 6, u"\u00BC", "&frac14;"},
    {"SpeedButton48", 4, 7, u"\u00BE", "&frac34;"},
    {"SpeedButton49", 4, 8, u">", "&gt;"},
    {"SpeedButton50", 4, 9, u"\u00ED", "&iacute;"},
    {"SpeedButton51", 5, 0, u"\u00EE", "&icirc;"},
    {"SpeedButton52", 5, 1, u"\u00A1", "&iexcl;"},
    {"SpeedButton53", 5, 2, u"\u00EC", "&igrave;"},
    {"SpeedButton54", 5, 3, u"\u00BF", "&iquest;"},
    {"SpeedButton55", 5, 4, u"\u00EF", "&iuml;"},
    {"SpeedButton56", 5, 5, u"\u00B5", "&micro;"},
    {"SpeedButton57", 5, 6, u"<", "&lt;"},
    {"SpeedButton58", 5, 7, u"\u00B7", "&middot;"},
    {"SpeedButton72", 5, 8, u"\u00AC", "&not;"},
    {"SpeedButton73", 5, 9, u"\u00F1", "&ntilde;"},
    {"SpeedButton99", 6, 0, u"\u00F3", "&oacute;"},
    {"SpeedButton71", 6, 1, u"\u00F4", "&ocirc;"},
    {"SpeedButton70", 6, 2, u"\u00F2", "&ograve;"},
    {"SpeedButton60", 6, 3, u"\u00F8", "&oslash;"},
    {"SpeedButton100", 6, 4, u"\u00F5", "&otilde;"},
    {"SpeedButton74", 6, 5, u"\u00F6", "&ouml;"},
    {"SpeedButton75", 6, 6, u"\u00B6", "&para;"},
    {"SpeedButton69", 6, 7, u"\u00B1", "&plusmn;"},
    {"SpeedButton96", 6, 8, u"\u00A3", "&pound;"},
    {"SpeedButton61", 6, 9, u"\"", "&quot;"},
    {"SpeedButton94", 7, 0, u"\u00BB", "&raquo;"},
    {"SpeedButton88", 7, 1, u"\u00AE", "&reg;"},
    {"SpeedButton90", 7, 2, u"\u00A7", "&sect;"},
    {"SpeedButton89", 7, 3, u" \u00AD", "&shy;"},
    {"SpeedButton87", 7, 4, u" \u00B9", "&sup1;"},
    {"SpeedButton85", 7, 5, u" \u00B2", "&sup2;"},
    {"SpeedButton78", 7, 6, u" \u00B3", "&sup3;"},
    {"SpeedButton84", 7, 7, u"\u00DF", "&szlig;"},
    {"SpeedButton77", 7, 8, u"\u00FE", "&thorn;"},
    {"SpeedButton97", 7, 9, u"$", "&dollar;"},
    {"SpeedButton81", 8, 0, u"~", "&tilde;"},
    {"SpeedButton86", 8, 1, u"%", "&percnt;"},
    {"SpeedButton76", 8, 2, u"\u00FA", "&uacute;"},
    {"SpeedButton59", 8, 3, u"\u00FB", "&ucirc;"},
    {"SpeedButton98", 8, 4, u"\u00F9", "&ugrave;"},
    {"SpeedButton62", 8, 5, u"\u00FC", "&uuml;"},
    {"SpeedButton68", 8, 6, u"\u00FD", "&yacute;"},
    {"SpeedButton93", 8, 7, u"\u00A5", "&yen;"},
    {"SpeedButton63", 8, 8, u"\u00FF", "&yuml;"},
    {"SpeedButton95", 8, 9, u"TM", "&trade;"},
}};

// ------------------------------------------------------------------ dialog

namespace {

constexpr int kGridX = 8, kGridY = 8;       // pixels: the grid's top left
constexpr int kPreviewCentreX = 333;        // pixels: the preview is centred here
constexpr int kPreviewCentreY = 88;
constexpr int kPreviewPixels = 133;         // 100 points on a 96-dpi screen
constexpr std::size_t kTradeMark = kSymbols.size() - 1;

QString CaptionOf(const SymbolEntry& s) {
  return QString::fromUtf16(s.caption.data(), static_cast<qsizetype>(s.caption.size()));
}

QFont Arial(int pixels) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  return f;
}

}  // namespace

SymbolPalette::SymbolPalette(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form4"), QStringLiteral("Symbols"), ctx, parent) {
  setSizeGripEnabled(true);
  resize(417, 253 - kDecorationHeight);
  setMouseTracking(true);

  for (std::size_t i = 0; i < kSymbols.size(); ++i) {
    const SymbolEntry& s = kSymbols[i];
    auto* b = Named<QToolButton>(this, s.button);
    b->setText(CaptionOf(s));
    b->setGeometry(kGridX + s.column * kSymbolPitch, kGridY + s.row * kSymbolPitch, kSymbolButtonSize,
                   kSymbolButtonSize);
    b->setMouseTracking(true);
    // A move over a button is its own; the form behind would empty the preview.
    b->setAttribute(Qt::WA_NoMousePropagation);
    b->installEventFilter(this);
    Wire(b, [this, i] { SymbolClick(i); });
    buttons_[i] = b;
  }
  buttons_[kTradeMark]->setFont(Arial(9));

  edit1 = Named<QLabel>(this, "edit1");
  edit1->setFont(Arial(kPreviewPixels));
  edit1->setAlignment(Qt::AlignCenter);
  edit1->setAttribute(Qt::WA_NoMousePropagation);
  ShowPreview(QString());

  Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("&Done"));
  Button2->setGeometry(kPreviewCentreX - 45, 186, 90, 28);
  Button2->setAttribute(Qt::WA_NoMousePropagation);
  Button2->installEventFilter(this);
  Wire(Button2, [this] { Button2Click(); });
}

void SymbolPalette::ShowPreview(const QString& text) {
  edit1->setText(text);
  edit1->adjustSize();
  edit1->move(kPreviewCentreX - edit1->width() / 2, kPreviewCentreY - edit1->height() / 2);
}

void SymbolPalette::SymbolClick(std::size_t index) {
  ScratchTransfer(Context().Transfer(), {std::string(kSymbols[index].entity)});
}

void SymbolPalette::SymbolMouseMove(std::size_t index) {
  if (index == 0) edit1->setFont(Arial(kPreviewPixels));
  ShowPreview(index == kTradeMark ? QString() : CaptionOf(kSymbols[index]));
}

void SymbolPalette::FormMouseMove() { ShowPreview(QString()); }

void SymbolPalette::Button2Click() { hide(); }

void SymbolPalette::mouseMoveEvent(QMouseEvent* e) {
  FormMouseMove();
  DialogForm::mouseMoveEvent(e);
}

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
  if (watched == Button2) {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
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
      SymbolMouseMove(index);
      break;
    case QEvent::FocusIn:
      lastFocused_ = index;
      SymbolMouseMove(index);
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(e);
      const int k = key->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        Button2->setFocus(Qt::TabFocusReason);
        return true;
      }
      if (key->modifiers() & ~Qt::KeypadModifier) break;
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        buttons_[index]->click();
        return true;
      }
      if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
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
