// SnippetPanel: showing and hiding, the panel's own keys, its controls.
#include "commands/SnippetPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "document/DocumentFile.h"
#include "platform/RunCommand.h"
#include "ui/DialogForm.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"
#include "ui/TypedComboText.h"

namespace tw {

std::vector<QRadioButton*> RadioGroupOf(const QRadioButton* radio, bool visibleOnly) {
  std::vector<QRadioButton*> group;
  QWidget* parent = radio->parentWidget();
  if (!parent || !radio->autoExclusive()) return group;
  for (QRadioButton* b : parent->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (b->autoExclusive() && !(visibleOnly && b->isHidden())) group.push_back(b);
  std::stable_sort(group.begin(), group.end(), [](const QRadioButton* a, const QRadioButton* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  return group;
}

namespace {

bool TakesTabFocus(const QWidget* w) {
  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The checked button of a radio group, among those shown; none if none is.
QRadioButton* CheckedOf(const QRadioButton* radio) {
  for (QRadioButton* b : RadioGroupOf(radio, true))
    if (b->isChecked()) return b;
  return nullptr;
}

}  // namespace

SnippetPanel::SnippetPanel(const char* name, const QString& caption, QRect geometry,
                           const PanelContext& ctx, QWidget* parent)
    : QGroupBox(caption, parent), ctx_(ctx) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(geometry);
  // The ground is the system's colour for greyed text.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Disabled, QPalette::WindowText));
  setPalette(pal);
  hide();
}

void SnippetPanel::ShowPanel(bool focusFirst) {
  show();
  if (focusFirst) FocusFirstControl();
}

void SnippetPanel::HidePanel() {
  hide();
  if (ctx_.focusEditor) ctx_.focusEditor();
}

void SnippetPanel::FocusFirstControl() {
  for (QWidget* c = nextInFocusChain(); c && c != this; c = c->nextInFocusChain()) {
    if (!isAncestorOf(c) || !TakesTabFocus(c)) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(c))
      if (QRadioButton* checked = CheckedOf(radio)) c = checked;
    // As Tab would enter it: a field's text is selected, ready to be typed over.
    c->setFocus(Qt::TabFocusReason);
    return;
  }
}

void SnippetPanel::Wire(QAbstractButton* button, std::function<void()> handler) {
  connect(button, &QAbstractButton::clicked, this, [this, h = std::move(handler)] {
    RunCommand(ctx_.platform, h);
    // A modal box or dialog leaves no window active when it closes where no
    // window manager gives the activation back; the keyboard stays here.
    if (!QApplication::activeWindow()) window()->activateWindow();
  });
}

void SnippetPanel::SetTabOrder(std::initializer_list<QWidget*> order) {
  QWidget* prev = nullptr;
  for (QWidget* w : order) {
    if (prev) setTabOrder(prev, w);
    prev = w;
  }
}

void SnippetPanel::Browse(const QString& filter, QLineEdit* field) {
  if (!ctx_.openDialog) return;
  if (auto name = ctx_.openDialog(filter)) field->setText(FileNamePart(*name));
}

// ------------------------------------------------------------- controls

QLabel* SnippetPanel::AddLabel(const char* name, const QString& caption, int x, int y) {
  auto* l = Named<QLabel>(this, name, caption);
  l->move(x, y);
  l->adjustSize();
  return l;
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
  auto* b = Named<QPushButton>(this, name);
  b->setGeometry(r);
  b->setToolTip(QStringLiteral("Browse"));
  b->setAccessibleName(QStringLiteral("Browse"));
  browseButtons_.push_back(b);
  return b;
}

QComboBox* SnippetPanel::AddList(const char* name, const QStringList& items, const QString& text,
                                 QRect r) {
  auto* c = Named<QComboBox>(this, name);
  c->setInsertPolicy(QComboBox::NoInsert);
  KeepTypedText(c);
  c->addItems(items);
  c->setCurrentIndex(-1);
  c->setEditText(text);
  c->setGeometry(r);
  return c;
}

// ------------------------------------------------------------------ keys

void SnippetPanel::showEvent(QShowEvent* e) {
  if (!prepared_) Prepare();
  QGroupBox::showEvent(e);
}

void SnippetPanel::Prepare() {
  prepared_ = true;
  // The buttons' own accelerators would reach across the whole main window
  // and clash with the menu bar's; the panel answers them itself, and only
  // while the keyboard is inside it.
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->setShortcut(QKeySequence());
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  // Fields take what the editor can hold; nothing is cut on the way.
  for (QLineEdit* l : findChildren<QLineEdit*>()) l->setMaxLength(static_cast<int>(kEditCapacity));
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Loading a picture costs more than building the panel; most runs never show it.
  for (QAbstractButton* b : browseButtons_) b->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
}

QAbstractButton* SnippetPanel::AcceleratorButton(const QKeyEvent* key) const {
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return nullptr;
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key->key())));
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pressed) return b;
  return nullptr;
}

bool SnippetPanel::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      // Claimed here, the key reaches the panel instead of the menu bar.
      auto* key = static_cast<QKeyEvent*>(e);
      if ((key->key() == Qt::Key_Escape && cancel_) || AcceleratorButton(key)) {
        e->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress:
      if (HandleKey(watched, static_cast<QKeyEvent*>(e))) return true;
      break;
    case QEvent::FocusIn: {
      // Tab enters a radio group at its checked button.
      auto* radio = qobject_cast<QRadioButton*>(watched);
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (radio && !radio->isChecked() &&
          (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        if (QRadioButton* checked = CheckedOf(radio))
          QMetaObject::invokeMethod(checked, [checked, reason] { checked->setFocus(reason); },
                                    Qt::QueuedConnection);
      }
      break;
    }
    default:
      break;
  }
  return QGroupBox::eventFilter(watched, e);
}

bool SnippetPanel::HandleKey(QObject* watched, QKeyEvent* key) {
  const auto mods = key->modifiers() & ~Qt::KeypadModifier;
  if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier && cancel_) {
    cancel_->click();
    return true;
  }
  if (QAbstractButton* b = AcceleratorButton(key)) {
    b->click();
    return true;
  }
  // Every arrow moves through the group's shown buttons, round and round,
  // and checks the one it reaches.
  auto* radio = qobject_cast<QRadioButton*>(watched);
  const int k = key->key();
  const bool back = k == Qt::Key_Up || k == Qt::Key_Left;
  const bool forward = k == Qt::Key_Down || k == Qt::Key_Right;
  if (!radio || !(back || forward) || mods != Qt::NoModifier) return false;
  const auto group = RadioGroupOf(radio, true);
  const auto it = std::find(group.begin(), group.end(), radio);
  if (it == group.end()) return false;
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  const auto at = ((it - group.begin()) + (back ? n - 1 : 1)) % n;
  QRadioButton* reached = group[static_cast<std::size_t>(at)];
  reached->setFocus(Qt::OtherFocusReason);
  if (!reached->isChecked()) reached->click();
  return true;
}

}  // namespace tw
