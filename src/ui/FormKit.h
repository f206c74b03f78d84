// FormKit: what every dialog and snippet panel is built from: the context
// a form is handed, the control factory, the one keyboard behaviour of
// radio groups, focus on the first control, preparation on first show, the
// command wrapper and the read of a field's text as bytes. The open dialog
// that remembers its choice, which the forms use too, is the platform's.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Transfer.h"
#include "platform/Platform.h"
#include "platform/RememberingOpenDialog.h"
#include "platform/RunCommand.h"
#include "snippets/PanelValues.h"
#include "ui/FocusAfterCommand.h"

class QAbstractButton;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tw {

// The shared open dialog with a filter list; nothing when cancelled.
using OpenDialogRun = std::function<std::optional<QString>(const QString& filter)>;

// What the main window hands every dialog and panel.
struct FormContext {
  EditBuffer& editor;                 // the document (object name Memo1)
  EditBuffer& scratch;                // the main window's scratch memo (Memo2)
  Platform& platform;
  QWidget* mainWindow;
  std::function<void()> focusEditor;  // brings the main window to the front, focus in the editor
  PanelValues& values;                // the values the panels share between commands
  OpenDialogRun openDialog;           // the main window's open dialog, shared with File > Open

  TransferTarget Transfer() const { return {editor, scratch, platform.SystemClipboard()}; }
};

// ------------------------------------------------------------ controls

// Creates a control of kind W under its object name, with the given
// constructor arguments before the parent.
template <typename W, typename... Args>
W* Named(QWidget* parent, const char* name, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// The 13-pixel "System" face of the main window and of every dialog whose
// layout does not name another; Linux has no such face, so it stands in as
// the Arial twin. In pixels, so the desktop's font setting and dpi leave
// fixed layouts as they were made, while a scale factor scales it with them.
QFont SystemFont(int pixels = 13);
// A face in pixels, bold if asked.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// A label at (x, y), as wide as its caption.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y);

// An editable list that keeps typed text as typed and adds no items; it
// shows `text` with no item picked.
QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, const QString& text);

// What a screen reader says for a control: its visible label's text (the
// label becomes its buddy), with the context the layout shows where several
// share a label ("Frame 2 source"); SpeakAs for a name said outright.
void LabelControl(QLabel* label, QWidget* control, const QString& context = QString());
void SpeakAs(QWidget* control, const QString& name);
// A label's text as a name: no accelerator mark, no trailing colon.
QString SpokenLabel(const QString& caption);
// Gives every field, list and spin edit of `form` still without a name the
// label that stands left of it on its row (or right above it).
void NameControlsByTheirLabels(QWidget* form);

// Chains the controls' Tab order in the order given.
void ChainTabs(std::initializer_list<QWidget*> order);
void ChainTabs(const std::vector<QWidget*>& order);

// A form whose fields' text goes into the document: its fields are read in
// the document's encoding. DialogForm and the snippet panels are such forms.
class DocumentBoundForm {
 public:
  virtual ~DocumentBoundForm() = default;
  virtual TextEncoding DocumentEncoding() const = 0;
};

// A field's text as bytes in the encoding of the document its form inserts
// into (Windows-1252 outside such a form): any character in UTF-8, a
// numeric character reference for what Windows-1252 cannot hold.
std::string FieldBytes(const QLineEdit* field);
std::string FieldBytes(const QComboBox* list);

// ------------------------------------------------------------ keyboard

// The radio buttons that form one group with `radio` (its exclusive
// siblings that are shown and enabled), in the window's Tab order.
std::vector<QRadioButton*> RadioGroupOf(const QRadioButton* radio);

// Radio-group keys, for a form's event filter to call on every event of its
// radio buttons: Tab enters a group at its checked button; all four arrows
// move through the group in its Tab order, wrapping round at the ends, and
// check the button they reach. True when the event is used up.
bool HandleRadioGroupEvent(QObject* watched, QEvent* e);

// Gives the keyboard to the first control of `form` in Tab order, as Tab
// would enter it (a field's text selected, a radio group at its checked
// button).
void FocusFirstControl(QWidget* form);

// What a form sets up once, when first shown: no button is pressed by Enter
// in a field, but Enter presses the focused button, as Space does; a
// button without a caption draws its focus ring itself; controls without a
// name take their labels' (NameControlsByTheirLabels); fields without a limit of their own take what the editor can
// hold; buttons get their standard pictures (loading one costs more than
// building the whole form, and most runs never show most forms).
class FirstShowPreparation {
 public:
  void IconOnFirstShow(QAbstractButton* button, QStyle::StandardPixmap icon) {
    icons_.emplace_back(button, icon);
  }
  // True the first time only, after preparing `form`.
  bool Prepare(QWidget* form);

 private:
  bool prepared_ = false;
  std::vector<std::pair<QAbstractButton*, QStyle::StandardPixmap>> icons_;
};

// Loads what the forms' standard button pictures come from: the icon theme
// the first picture makes the toolkit read, and the pictures. Called once
// the program has nothing else to do, it spares the first form that shows
// them the wait (most of its first show).
void PreloadStandardIcons(const QStyle& style);

// ------------------------------------------------------------ commands

// Runs `handler` through the error box wrapper (RunCommand), then leaves the
// keyboard as `after` says; `form` is the control or window it ran for.
void RunFormCommand(QWidget* form, Platform& platform, const std::function<void()>& handler,
                    FocusAfterCommand after);

// Connects `signal` of `sender` to `handler`, run as above.
template <typename Sender, typename Signal>
void ConnectCommand(QWidget* form, Platform& platform, Sender* sender, Signal signal,
                    std::function<void()> handler, FocusAfterCommand after) {
  QObject::connect(sender, signal, form, [form, &platform, after, h = std::move(handler)] {
    RunFormCommand(form, platform, h, after);
  });
}

}  // namespace tw
