// FrameBuilder: the frame-set document builder and the Frame Builder dialog
// FrameBuilderDialog, which replaces the document with a frame set of two or three frames.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "ui/DialogForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tw {

// ------------------------------------------------------------ pure builder

enum class FrameLayout {
  None,             // no layout chosen yet
  TwoColumns,       // frame 1 left, frame 2 right
  TwoRows,          // frame 1 above frame 2
  ColumnsAboveRow,  // frames 1 and 2 side by side, frame 3 across the bottom
  RowAboveColumns,  // frame 3 across the top, frames 1 and 2 side by side below
};

struct FrameRow {
  std::string source;
  std::string name;
  std::string width;
  std::string height;
  std::string scrolling;
  bool noResize = false;
};

// "<FRAME SRC=... NAME=... SCROLLING=...>", with " NORESIZE" when ticked.
std::string FrameLine(const FrameRow& row);

// The whole document for the layout; frame 3 is read only by the layouts
// that have three frames, and its width never.
std::vector<std::string> FrameDocument(FrameLayout layout, const std::array<FrameRow, 3>& rows);

// ------------------------------------------------------------------ dialog

class FrameBuilderDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit FrameBuilderDialog(const AppContext& ctx, QWidget* parent = nullptr);

  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

  // The outer heights the layouts give the window, caption and border included.
  static constexpr int kTwoFrameOuterHeight = 228;
  static constexpr int kThreeFrameOuterHeight = 263;

 private:
  struct RowControls {
    QLineEdit* source;
    QToolButton* browse;
    QComboBox* name;
    QLineEdit* width;
    QLineEdit* height;
    QComboBox* scrolling;
    QCheckBox* noResize;
  };

  FrameLayout ChosenLayout() const;
  FrameRow ReadRow(const RowControls& r) const;
  // Shows the controls the layout uses and sets the window's height.
  void ApplyLayout(FrameLayout layout);
  void Browse(QLineEdit* source);
  void PlaceButtons(int y);

  QLabel* Label1;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label16;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QLineEdit* Edit1;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QComboBox* ComboBox4;
  QComboBox* ComboBox5;
  QComboBox* ComboBox6;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit9;
  QLineEdit* Edit11;
  QLineEdit* Edit10;
  QLineEdit* Edit12;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QComboBox* ComboBox3;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  std::array<RowControls, 3> rows_{};

  EditBuffer Memo1;          // this dialog's own scratch memo, never shown
  QString openDialog1Name_;  // OpenDialog1's file name, shared by the browse buttons
};

}  // namespace tw
