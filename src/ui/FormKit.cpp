// FormKit: controls, radio-group keys, first focus, first-show preparation,
// and the command wrapper.
#include "ui/FormKit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/Cp1252.h"
#include "ui/DocumentText.h"
#include "ui/TypedComboText.h"

namespace tw {

namespace {
constexpr int kQtDefaultMaxLength = 32767;
const char* const kUnseenLabel = "tw_unseenLabel";  // a label that speaks for a list, never shown

bool TakesTabFocus(const QWidget* w, const QWidget* form) {
  return w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QRadioButton* CheckedOf(const std::vector<QRadioButton*>& group) {
  for (QRadioButton* b : group)
    if (b->isChecked()) return b;
  return nullptr;
}

// Enter on a focused push or tool button presses it; a check box or radio
// button keeps Enter for whatever the form does with it.
class ButtonKeys : public QObject {
 public:
  explicit ButtonKeys(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->isEnabled() || !button->hasFocus()) return false;
    button->click();
    return true;
  }
};

// A radio button or check box without a caption has no text for the style
// to draw its focus around: the ring goes round the whole button.
class CaptionlessFocusRing : public QObject {
 public:
  explicit CaptionlessFocusRing(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    // The button paints itself first (an event filter is not asked again).
    static_cast<QObject*>(button)->event(e);
    if (button->hasFocus()) {
      QPainter p(button);
      QPen pen(button->palette().color(QPalette::Active, QPalette::Highlight));
      pen.setWidth(2);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(button->rect()).adjusted(1, 1, -1, -1));
    }
    return true;
  }
};

bool WantsLabelName(const QWidget* w) {
  if (!(w->focusPolicy() & Qt::TabFocus) || !w->accessibleName().isEmpty()) return false;
  // The field inside a list or spin edit is named with its owner.
  const QWidget* parent = w->parentWidget();
  if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)) return false;
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// The label of a control: the nearest one left of it on its row, or else
// the nearest one right above it.
QLabel* LabelOf(const QWidget* control) {
  const QRect c = control->geometry();
  QLabel* left = nullptr;
  QLabel* above = nullptr;
  for (QObject* o : control->parentWidget()->children()) {
    auto* l = qobject_cast<QLabel*>(o);
    if (!l || l->text().trimmed().isEmpty() || l->property(kUnseenLabel).toBool()) continue;
    const QRect g = l->geometry();
    const int middle = g.center().y();
    if (middle >= c.top() - 2 && middle <= c.bottom() + 2 && g.left() < c.left() && g.right() <= c.left() + 8) {
      if (!left || g.right() > left->geometry().right()) left = l;
    } else if (g.bottom() <= c.top() + 4 && c.top() - g.bottom() < 30 && g.right() > c.left() &&
               g.left() < c.right()) {
      if (!above || g.bottom() > above->geometry().bottom()) above = l;
    }
  }
  return left ? left : above;
}
}  // namespace

// ------------------------------------------------------------ controls

QFont SystemFont(int pixels) {
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
  return PixelFont(QStringLiteral("System"), pixels);
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* l = Named<QLabel>(parent, name, caption);
  l->move(x, y);
  l->adjustSize();
  return l;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, const QString& text) {
  auto* c = Named<QComboBox>(parent, name);
  // What is typed into the list's own field never becomes an item.
  c->setInsertPolicy(QComboBox::NoInsert);
  KeepTypedText(c);
  c->addItems(items);
  c->setCurrentIndex(-1);
  c->setEditText(text);
  return c;
}

QString SpokenLabel(const QString& caption) {
  QString s = caption;
  s.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  s = s.trimmed();
  while (s.endsWith(QLatin1Char(':'))) s.chop(1);
  return s.trimmed();
}

void LabelControl(QLabel* label, QWidget* control, const QString& context) {
  label->setBuddy(control);
  const QString text = SpokenLabel(label->text());
  SpeakAs(control, context.isEmpty() ? text : context + QLatin1Char(' ') + text.toLower());
}

void SpeakAs(QWidget* control, const QString& name) {
  control->setAccessibleName(name);
  // On Linux a list is named by its label alone (its own name is its text),
  // so one that has none gets an unseen label (no size) to speak for it.
  auto* list = qobject_cast<QComboBox*>(control);
  if (!list || !list->parentWidget()) return;
  for (QLabel* l : list->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->buddy() == list) return;
  auto* spoken = new QLabel(name, list->parentWidget());
  spoken->setBuddy(list);
  spoken->setProperty(kUnseenLabel, true);
  // No room on the screen: it is only ever heard.
  spoken->setGeometry(list->x(), list->y(), 0, 0);
}

void NameControlsByTheirLabels(QWidget* form) {
  for (QWidget* w : form->findChildren<QWidget*>())
    if (WantsLabelName(w))
      if (QLabel* label = LabelOf(w)) LabelControl(label, w);
}

void ChainTabs(std::initializer_list<QWidget*> order) { ChainTabs(std::vector<QWidget*>(order)); }

void ChainTabs(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

namespace {

TextEncoding EncodingOfFormOf(const QWidget* field) {
  for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget())
    if (const auto* form = dynamic_cast<const DocumentBoundForm*>(w)) return form->DocumentEncoding();
  return TextEncoding::Windows1252;
}

}  // namespace

std::string FieldBytes(const QLineEdit* field) {
  return EncodeDocumentText(field->text(), EncodingOfFormOf(field));
}
std::string FieldBytes(const QComboBox* list) {
  return EncodeDocumentText(list->currentText(), EncodingOfFormOf(list));
}

// ------------------------------------------------------------ keyboard

std::vector<QRadioButton*> RadioGroupOf(const QRadioButton* radio) {
  std::vector<QRadioButton*> group;
  QWidget* parent = radio->parentWidget();
  if (!parent || !radio->autoExclusive()) return group;
  QWidget* window = radio->window();
  // The focus chain holds every button of the group in the order set for
  // Tab, even though Tab itself stops at one of them.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    auto* r = qobject_cast<QRadioButton*>(w);
    if (r && r->parentWidget() == parent && r->autoExclusive() && r->isVisibleTo(window) && r->isEnabled() &&
        std::find(group.begin(), group.end(), r) == group.end())
      group.push_back(r);
  }
  return group;
}

bool HandleRadioGroupEvent(QObject* watched, QEvent* e) {
  auto* radio = qobject_cast<QRadioButton*>(watched);
  if (!radio) return false;
  if (e->type() == QEvent::FocusIn) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if (!radio->isChecked() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
      if (QRadioButton* checked = CheckedOf(RadioGroupOf(radio)))
        QMetaObject::invokeMethod(checked, [checked, reason] { checked->setFocus(reason); },
                                  Qt::QueuedConnection);
    }
    return false;
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  const int k = key->key();
  const bool forward = k == Qt::Key_Down || k == Qt::Key_Right;
  const bool back = k == Qt::Key_Up || k == Qt::Key_Left;
  if (!(forward || back) || (key->modifiers() & ~Qt::KeypadModifier)) return false;
  // Qt would move by geometry, so Down would do nothing between buttons
  // side by side: the group's Tab order decides instead, round and round.
  const std::vector<QRadioButton*> group = RadioGroupOf(radio);
  const auto it = std::find(group.begin(), group.end(), radio);
  if (it == group.end()) return false;
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  const auto at = ((it - group.begin()) + (back ? n - 1 : 1)) % n;
  QRadioButton* reached = group[static_cast<std::size_t>(at)];
  // A group of one neither moves nor checks.
  if (reached == radio) return true;
  reached->setFocus(Qt::OtherFocusReason);
  if (!reached->isChecked()) reached->click();
  return true;
}

void FocusFirstControl(QWidget* form) {
  for (QWidget* c = form->nextInFocusChain(); c && c != form; c = c->nextInFocusChain()) {
    if (!form->isAncestorOf(c) || !TakesTabFocus(c, form)) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(c))
      if (QRadioButton* checked = CheckedOf(RadioGroupOf(radio))) c = checked;
    c->setFocus(Qt::TabFocusReason);
    return;
  }
}

bool FirstShowPreparation::Prepare(QWidget* form) {
  if (prepared_) return false;
  prepared_ = true;
  for (QPushButton* b : form->findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  auto* buttonKeys = new ButtonKeys(form);
  for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) b->installEventFilter(buttonKeys);
    const bool mark = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    if (mark && b->text().isEmpty()) b->installEventFilter(new CaptionlessFocusRing(b));
  }
  NameControlsByTheirLabels(form);
  for (QLineEdit* l : form->findChildren<QLineEdit*>())
    if (l->maxLength() == kQtDefaultMaxLength) l->setMaxLength(static_cast<int>(kEditCapacity));
  for (auto [button, icon] : icons_) button->setIcon(form->style()->standardIcon(icon));
  icons_.clear();
  return true;
}

void PreloadStandardIcons(const QStyle& style) {
  // The pictures FirstShowPreparation gives the forms' buttons.
  for (QStyle::StandardPixmap icon : {QStyle::SP_DirOpenIcon, QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton})
    (void)style.standardIcon(icon);
#ifdef __GLIBC__
  // Reading the theme's index takes a megabyte that is all freed again at
  // once; the C library would otherwise keep it from the system.
  malloc_trim(0);
#endif
}

// ------------------------------------------------------------ commands

void RunFormCommand(QWidget* form, Platform& platform, const std::function<void()>& handler,
                    FocusAfterCommand after) {
  RunCommand(platform, handler);
  if (after == FocusAfterCommand::AsLeft) return;
  QWidget* window = form->window();
  const bool noneActive = !QApplication::activeWindow();
  if (noneActive && window->isVisible()) window->activateWindow();
  if (after == FocusAfterCommand::BackToForm && (noneActive || window->isActiveWindow())) form->setFocus();
}

}  // namespace tw
