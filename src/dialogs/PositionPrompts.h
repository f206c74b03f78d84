// PositionPrompts: the prompts that insert a staged text where the caret is
// when their OK is pressed: the head text, the body text and the style block.
#pragma once

#include "dialogs/Shells.h"

class QLabel;
class QPushButton;

namespace tw {

// A prompt: one label over one button. It comes to the front without taking
// the keyboard from the editor, so the user can move the caret first, and
// OK is the only way to close it.
class PositionPrompt : public ShellDialog {
  Q_OBJECT
 public:
  PositionPrompt(const QString& objectName, const QString& label, QSize clientSize, QPoint position,
                 const FormContext& ctx, QWidget* parent);

  // Shows it in front, or only raises it when it is up already.
  void ShowPrompt();
  // Gives it the keyboard, on OK (F6 from the editor); F6 in the prompt
  // gives the keyboard back to the editor.
  void TakeKeyboard();
  QPushButton* OkButton() const { return okButton_; }

 public slots:
  void reject() override;  // Escape closes nothing

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLabel* label_;          // object name Label1
  QPushButton* okButton_;  // object name Button1
};

// Object name Form9: pastes the staged head text.
class HeadTextPrompt : public PositionPrompt {
  Q_OBJECT
 public:
  HeadTextPrompt(const FormContext& ctx, EditBuffer& headStage, QWidget* parent = nullptr);
  void PasteHeadText();

 private:
  EditBuffer& headStage_;
};

// Object name Form14: pastes the staged body text, then hands over to the
// head text prompt.
class BodyTextPrompt : public PositionPrompt {
  Q_OBJECT
 public:
  BodyTextPrompt(const FormContext& ctx, EditBuffer& bodyStage, HeadTextPrompt& headPrompt,
                 QWidget* parent = nullptr);
  void PasteBodyText();

 private:
  EditBuffer& bodyStage_;
  HeadTextPrompt& headPrompt_;
};

// Object name Form15: writes the style block.
class StyleBlockPrompt : public PositionPrompt {
  Q_OBJECT
 public:
  StyleBlockPrompt(const FormContext& ctx, QWidget* parent = nullptr);
  void WriteStyleBlock();
};

}  // namespace tw
