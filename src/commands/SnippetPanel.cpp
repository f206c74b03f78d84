// SnippetPanel: showing and hiding, the panel's own keys, its controls.
#include "commands/SnippetPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "document/DocumentFile.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

namespace {

// The ground is the system's colour for greyed text, with black captions:
// under a dark scheme that colour is a murky grey under white text, so
// the panel keeps the light scheme's colours, as the editor keeps its own.
QPalette PanelPalette(const QPalette& scheme) {
  // A scheme counts as dark when its window colour is darker than its text: lightness 40 under
  // text of 230 is dark, 240 under 0 is not. Equal values count as light.
  const bool dark = scheme.color(QPalette::Window).lightness() < scheme.color(QPalette::WindowText).lightness();
  if (!dark) {
    QPalette light = scheme;
    // Only the ground changes; every other colour stays the scheme's own.
    light.setColor(QPalette::Window, scheme.color(QPalette::Disabled, QPalette::WindowText));
    return light;
  }
  QPalette light(QColor(0xef, 0xef, 0xef));  // a light scheme, built from its button colour
  light.setColor(QPalette::Window, QColor(0xbe, 0xbe, 0xbe));
  // The Disabled group is left out, so greyed controls keep the colours Qt derived for them and do
  // not turn black like the usable ones.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    light.setColor(g, QPalette::WindowText, Qt::black);
    light.setColor(g, QPalette::Text, Qt::black);
    light.setColor(g, QPalette::ButtonText, Qt::black);
  }
  return light;
}

}  // namespace

SnippetPanel::SnippetPanel(const char* name, const QString& caption, QRect geometry,
                           const FormContext& ctx, QWidget* parent)
    : QGroupBox(caption, parent), ctx_(ctx) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(geometry);
  // Without this the group box would not paint its own ground, and the Window colour set on the
  // next line would not show.
  setAutoFillBackground(true);
  setPalette(PanelPalette(palette()));
  // An explicit hide keeps the panel out of sight when its parent is shown; otherwise Qt would
  // show it along with the parent.
  hide();
}

void SnippetPanel::ShowPanel(bool focusFirst) {
  show();
  if (focusFirst) FocusFirstControl(this);
}

void SnippetPanel::HidePanel() {
  hide();
  // The focus is moved after hiding, so the keyboard ends in the editor and not on whichever
  // widget Qt picks when the focused control disappears.
  if (ctx_.focusEditor) ctx_.focusEditor();
}

void SnippetPanel::Wire(QAbstractButton* button, std::function<void()> handler) {
  ConnectCommand(this, ctx_.platform, button, &QAbstractButton::clicked, std::move(handler),
                 FocusAfterCommand::FormWindow);
}

void SnippetPanel::SetTabOrder(std::initializer_list<QWidget*> order) { ChainTabs(order); }

void SnippetPanel::Browse(const QString& filter, QLineEdit* field) {
  if (!ctx_.openDialog) return;
  // A cancelled dialog gives no name, and the field keeps its text.
  if (auto name = ctx_.openDialog(filter)) field->setText(FileNamePart(*name));
}

// ------------------------------------------------------------- controls

QLabel* SnippetPanel::AddLabel(const char* name, const QString& caption, int x, int y) {
  return MakeLabel(this, name, caption, x, y);
}

QLineEdit* SnippetPanel::AddEdit(const char* name, const QString& text, QRect r) {
  auto* e = Named<QLineEdit>(this, name, text);
  e->setGeometry(r);
  return e;
}

LowerCaseEdit* SnippetPanel::AddSourceEdit(const char* name, QRect r) {
  auto* e = Named<LowerCaseEdit>(this, name);
  e->setGeometry(r);
  return e;
}

SpinEdit* SnippetPanel::AddSpin(const char* name, QRect r) {
  auto* s = Named<SpinEdit>(this, name);
  s->setGeometry(r);
  return s;
}

QCheckBox* SnippetPanel::AddCheck(const char* name, const QString& caption, int x, int y) {
  auto* c = Named<QCheckBox>(this, name, caption);
  c->move(x, y);
  // No layout manages these controls, so the box must be sized to its caption here; move sets only
  // its place.
  c->adjustSize();
  return c;
}

QRadioButton* SnippetPanel::AddRadio(const char* name, const QString& caption, int x, int y) {
  auto* r = Named<QRadioButton>(this, name, caption);
  r->move(x, y);
  r->adjustSize();
  return r;
}

QPushButton* SnippetPanel::AddButton(const char* name, const QString& caption, int x, int y) {
  auto* b = Named<QPushButton>(this, name, caption);
  b->setGeometry(x, y, 75, 25);
  return b;
}

QPushButton* SnippetPanel::AddBrowseButton(const char* name, QRect r) {
  // The button has no caption, so the tool tip and the accessible name are what tell the user its
  // purpose.
  auto* b = Named<QPushButton>(this, name);
  b->setGeometry(r);
  b->setToolTip(QStringLiteral("Browse"));
  b->setAccessibleName(QStringLiteral("Browse"));
  preparation_.IconOnFirstShow(b, QStyle::SP_DirOpenIcon);
  return b;
}

QComboBox* SnippetPanel::AddList(const char* name, const QStringList& items, const QString& text,
                                 QRect r) {
  auto* c = MakeList(this, name, items, text);
  c->setGeometry(r);
  return c;
}

// ------------------------------------------------------------------ keys

void SnippetPanel::showEvent(QShowEvent* e) {
  if (preparation_.Prepare(this)) {
    // The buttons' own accelerators would reach across the whole main window
    // and clash with the menu bar's; the panel answers them itself, and only
    // while the keyboard is inside it.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->setShortcut(QKeySequence());
    // Key events go to the focused child and not to the panel, so each child is watched. Controls
    // added after this point would not be covered.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  }
  QGroupBox::showEvent(e);
}

QAbstractButton* SnippetPanel::AcceleratorButton(const QKeyEvent* key) const {
  // Alt must be the only modifier apart from the keypad flag: Alt+Shift+O finds no button.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return nullptr;
  // The letter is read from the caption, which still works after showEvent has cleared the
  // shortcuts: "&OK" gives Alt+O. Hidden and disabled buttons are passed over, and if two captions
  // share a letter the first child found wins.
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key->key())));
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pressed) return b;
  return nullptr;
}

bool SnippetPanel::eventFilter(QObject* watched, QEvent* e) {
  // Radio group handling gets the event first; what it takes never reaches the accelerator and
  // Escape checks below.
  if (HandleRadioGroupEvent(watched, e)) return true;
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      // Claimed here, the key reaches the panel instead of the menu bar.
      auto* key = static_cast<QKeyEvent*>(e);
      if ((key->key() == Qt::Key_Escape && cancel_) || AcceleratorButton(key)) {
        // Accepting the override only stops Qt from treating the key as a shortcut. Qt then sends
        // it as an ordinary KeyPress, and the button is clicked there, so both cases are needed.
        e->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress:
      if (HandleKey(static_cast<QKeyEvent*>(e))) return true;
      break;
    default:
      break;
  }
  return QGroupBox::eventFilter(watched, e);
}

bool SnippetPanel::HandleKey(QKeyEvent* key) {
  const auto mods = key->modifiers() & ~Qt::KeypadModifier;
  if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier && cancel_) {
    // click() sends the button's clicked signal, so Escape runs the same wired handler as the
    // mouse. Without a cancel button set, Escape is not taken here.
    cancel_->click();
    return true;
  }
  if (QAbstractButton* b = AcceleratorButton(key)) {
    b->click();
    return true;
  }
  // False lets the key go on to the focused control, so ordinary typing is untouched.
  return false;
}

}  // namespace tw
