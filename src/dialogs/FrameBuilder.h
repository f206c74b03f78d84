// FrameBuilder: the Frame Builder dialog, which replaces the document with
// a frame set of two or three frames.
#pragma once

#include <array>

#include "editor/EditBuffer.h"
#include "snippets/FrameSet.h"
#include "ui/DialogForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tw {

// Object name Form8.
class FrameBuilderDialog : public DialogForm {
  Q_OBJECT
 public:
  explicit FrameBuilderDialog(const FormContext& ctx, QWidget* parent = nullptr);

  // Shows the controls the layout uses and sets the window's height.
  void ApplyLayout(FrameLayout layout);
  // Puts the name part of a chosen file into frame `row`'s source box.
  void BrowseSource(std::size_t row);
  // Replaces the document with the frame set.
  void BuildFrameSet();
  void ResetBoxes();
  void Cancel();

  // The outer heights the layouts give the window, caption and border included.
  static constexpr int kTwoFrameOuterHeight = 228;
  static constexpr int kThreeFrameOuterHeight = 263;

 private:
  // One frame's controls; their object names are listed where they are made.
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
  void PlaceButtons(int y);

  // The layout pictured above each (RadioButton1..4), left to right.
  static constexpr std::array<FrameLayout, 4> kLayouts = {FrameLayout::TwoColumns, FrameLayout::TwoRows,
                                                          FrameLayout::ColumnsAboveRow,
                                                          FrameLayout::RowAboveColumns};
  std::array<QRadioButton*, 4> layoutRadios_{};
  std::array<RowControls, 3> rows_{};
  QPushButton* buildButton_;   // Button1
  QPushButton* resetButton_;   // Button2
  QPushButton* cancelButton_;  // Button3

  EditBuffer scratch_;                // this dialog's own scratch memo, never shown
  RememberingOpenDialog openDialog_;  // shared by the browse buttons
};

}  // namespace tw
