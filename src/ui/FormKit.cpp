// FormKit: controls, radio-group keys, first focus, first-show preparation,
// the command wrapper and the remembering open dialog.
#include "ui/FormKit.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/Cp1252.h"
#include "ui/DocumentText.h"
#include "ui/TypedComboText.h"

namespace tw {

namespace {
constexpr int kQtDefaultMaxLength = 32767;

bool TakesTabFocus(const QWidget* w, const QWidget* form) {
  return w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QRadioButton* CheckedOf(const std::vector<QRadioButton*>& group) {
  for (QRadioButton* b : group)
    if (b->isChecked()) return b;
  return nullptr;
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
  for (QLineEdit* l : form->findChildren<QLineEdit*>())
    if (l->maxLength() == kQtDefaultMaxLength) l->setMaxLength(static_cast<int>(kEditCapacity));
  for (auto [button, icon] : icons_) button->setIcon(form->style()->standardIcon(icon));
  icons_.clear();
  return true;
}

// ------------------------------------------------------------ commands

void RunFormCommand(QWidget* form, Platform& platform, const std::function<void()>& handler,
                    FocusAfterCommand after) {
  RunCommand(platform, handler);
  if (after != FocusAfterCommand::FormWindow) return;
  QWidget* window = form->window();
  if (!QApplication::activeWindow() && window->isVisible()) window->activateWindow();
}

// ------------------------------------------------------------ open dialog

std::optional<QString> RememberingOpenDialog::Run(const QString& filter) {
  FileDialogSpec request;
  request.filter = filter;
  request.initialName = lastName_;
  std::optional<QString> chosen = platform_.OpenFileName(request);
  if (chosen) lastName_ = *chosen;
  return chosen;
}

std::optional<QString> RememberingOpenDialog::ChooseNamePart(const QString& filter) {
  std::optional<QString> chosen = Run(filter);
  if (!chosen) return std::nullopt;
  return QFileInfo(*chosen).fileName();
}

}  // namespace tw
