// FormProperties: the Form Properties dialog, five stacked panels that each
// insert one kind of form element: the form itself, a text input or text
// area, a radio button, a check box and a selection list.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "snippets/FormElements.h"
#include "ui/DialogForm.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

class MemoView;

// Object name Form10.
class FormPropertiesDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit FormPropertiesDialog(const FormContext& ctx, QWidget* parent = nullptr);
  ~FormPropertiesDialog() override;

  // The Forms menu entries: size the window, change the panels, show it.
  void ShowFormPanel();
  void ShowTextInputPanel();
  void ShowTextAreaPanel();
  void ShowRadioButtonPanel();
  void ShowCheckBoxPanel();
  void ShowSelectListPanel();

 public slots:
  void reject() override;  // Escape

  // The form panel's buttons.
  void InsertForm();
  void CloseFormPanel();
  // The text input and text area panel's buttons.
  void InsertInput();
  void ClearInput();
  void CloseInputPanel();
  // The selection list panel's buttons.
  void InsertSelectList();
  void ClearSelectList();
  void CloseSelectListPanel();

  // The items box's text, for tests and the list builder.
  EditBuffer& ItemsBuffer() { return itemsBuffer_; }

 private:
  // A panel that inserts a radio button or a check box: a name, a value, a
  // mark for "checked", and Yes, No and Done.
  struct MarkPanel {
    MarkKind kind;
    QGroupBox* box;
    QLineEdit* name;
    QLineEdit* value;
    QAbstractButton* mark;
    QPushButton* insert;
    QPushButton* clear;
    QPushButton* done;
    bool clearFocusesName;  // No puts the keyboard back into the name box
  };
  // The object names of a mark panel's controls.
  struct MarkPanelNames {
    const char* box;
    const char* nameLabel;
    const char* name;
    const char* valueLabel;
    const char* value;
    const char* mark;
    std::array<const char*, 3> buttons;  // Yes, No, Done
  };
  MarkPanel MakeMarkPanel(MarkKind kind, const MarkPanelNames& names, const QString& caption, QRect r,
                          bool clearFocusesName);
  void InsertMark(MarkPanel& panel);
  void ClearMark(MarkPanel& panel);
  void CloseMarkPanel(MarkPanel& panel);
  void WireMarkPanel(MarkPanel& panel);

  // Shows `panel` over the others already shown, sizes the window to the
  // outer size given and brings it up with the keyboard in the top panel.
  void ShowWithPanel(QGroupBox* panel, int outerWidth, int outerHeight);
  void ShowInputPanel(InputKind kind);
  // Hides the panel and then the dialog.
  void ClosePanel(QGroupBox* panel);
  // Only the topmost visible panel takes keys; those under it are disabled.
  void ArrangeStack();
  QGroupBox* TopPanel() const;
  QWidget* FirstField(QGroupBox* panel) const;
  void Insert(const std::vector<std::string>& lines);

  QGroupBox* formPanel_;          // GroupBox3
  QLineEdit* actionEdit_;         // Edit5
  QPushButton* insertForm_;       // Button9
  QPushButton* closeForm_;        // Button10

  QGroupBox* inputPanel_;         // GroupBox2
  QLabel* inputXLabel_;           // Label3: size, or rows of a text area
  QLabel* inputYLabel_;           // Label1: maximum length, or columns
  QLineEdit* inputNameEdit_;      // Edit3
  QLineEdit* inputXEdit_;         // Edit4
  QLineEdit* inputYEdit_;         // Edit1
  QPushButton* insertInput_;      // Button6
  QPushButton* clearInput_;       // Button7
  QPushButton* closeInput_;       // Button8
  std::optional<InputKind> inputKind_;  // chosen by the menu entry that showed the panel last

  MarkPanel radioPanel_;          // GroupBox1
  MarkPanel checkBoxPanel_;       // GroupBox4

  QGroupBox* selectPanel_;        // GroupBox5
  QLineEdit* selectNameEdit_;     // Edit9
  QLineEdit* selectSizeEdit_;     // Edit10
  EditBuffer itemsBuffer_;        // the items box's text, wrapped at the box's width
  MemoView* itemsView_;           // Memo3; deleted before the buffer it shows
  QLineEdit* selectedEdit_;       // Edit11
  QPushButton* insertSelect_;     // Button12
  QPushButton* clearSelect_;      // Button13
  QPushButton* closeSelect_;      // Button14

  // Bottom to top.
  std::array<QGroupBox*, 5> stack_{};

  EditBuffer scratch_;  // this dialog's own scratch memo, never shown
};

}  // namespace tw
