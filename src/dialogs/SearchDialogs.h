// SearchDialogs: the Find and Replace windows, modeless over the main
// window, both driving one search of the editor.
#pragma once

#include "ui/DialogForm.h"
#include "ui/TextSearch.h"

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace tw {

// What both windows have: the field searched for, Match case, Wrap around,
// Find Next (pressed by Enter) and Cancel (or Escape), which hides it.
class SearchDialog : public DialogForm {
  Q_OBJECT
 public:
  // Shows the window with the keyboard in its field, which holds the
  // editor's one-line selection or else the text searched last, selected.
  void Open();
  SearchRequest Request() const;
  void FindNext();

 protected:
  SearchDialog(const QString& objectName, const QString& caption, const FormContext& ctx, TextSearch& search,
               QWidget* parent);
  // Adds a labelled field as the next row of the grid.
  QLineEdit* AddField(const char* labelName, const QString& caption, const char* fieldName);
  // The check boxes' row and the row the buttons go into, left to right.
  QHBoxLayout* AddOptionsAndButtonRow();
  QPushButton* AddButton(QHBoxLayout* row, const char* name, const QString& caption);
  // Runs `handler` on every click, through the error box; the keyboard stays here.
  void WhenPressed(QPushButton* button, std::function<void()> handler);
  TextSearch& Search() { return search_; }
  void showEvent(QShowEvent* e) override;

  QLineEdit* findField_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QCheckBox* wrapAround_ = nullptr;
  QPushButton* findNextButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;

 private:
  TextSearch& search_;
  QGridLayout* grid_;
  int rows_ = 0;
};

// Object name FindDialog; Edit1, CheckBox1 (Match case), CheckBox2 (Wrap
// around), Button1 (Find Next), Button2 (Cancel).
class FindDialog : public SearchDialog {
  Q_OBJECT
 public:
  FindDialog(const FormContext& ctx, TextSearch& search, QWidget* parent = nullptr);
};

// Object name ReplaceDialog; Edit1, Edit2 (Replace with), CheckBox1,
// CheckBox2, Button1 (Find Next), Button2 (Replace), Button3 (Replace All),
// Button4 (Cancel).
class ReplaceDialog : public SearchDialog {
  Q_OBJECT
 public:
  ReplaceDialog(const FormContext& ctx, TextSearch& search, QWidget* parent = nullptr);

  void ReplaceOne();
  void ReplaceEvery();

 private:
  QLineEdit* replaceField_;
  QPushButton* replaceButton_;
  QPushButton* replaceAllButton_;
};

}  // namespace tw
