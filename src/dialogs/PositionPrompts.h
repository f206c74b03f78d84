// HeadTextPrompt, BodyTextPrompt, StyleBlockPrompt: the prompts that insert a staged text where the
// caret is when their OK is pressed.
#pragma once

#include <string>

#include "dialogs/Shells.h"

class QLabel;
class QPushButton;

namespace tw {

// The style block Form15 writes: two empty lines inside the comment for the
// user's rules, every line ended by CR LF.
std::string StyleBlock();

// A prompt: one label over one button. It comes to the front without taking
// the keyboard from the editor, so the user can move the caret first, and
// OK is the only way to close it.
class PositionPrompt : public ShellDialog {
  Q_OBJECT
 public:
  PositionPrompt(const QString& objectName, const QString& label, QSize clientSize, QPoint position,
                 const AppContext& ctx, QWidget* parent);

  // Shows it in front, or only raises it when it is up already.
  void ShowPrompt();
  QPushButton* Button1() const { return button1_; }

 public slots:
  void reject() override;  // Escape closes nothing

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* label1_;
  QPushButton* button1_;
};

class HeadTextPrompt : public PositionPrompt {
  Q_OBJECT
 public:
  // memo3: the head text, pasted at the caret by OK.
  HeadTextPrompt(const AppContext& ctx, EditBuffer& memo3, QWidget* parent = nullptr);
  void Button1Click();

 private:
  EditBuffer& memo3_;
};

class BodyTextPrompt : public PositionPrompt {
  Q_OBJECT
 public:
  // memo4: the body text, pasted at the caret by OK, which then shows form9.
  BodyTextPrompt(const AppContext& ctx, EditBuffer& memo4, HeadTextPrompt& form9, QWidget* parent = nullptr);
  void Button1Click();

 private:
  EditBuffer& memo4_;
  HeadTextPrompt& form9_;
};

class StyleBlockPrompt : public PositionPrompt {
  Q_OBJECT
 public:
  StyleBlockPrompt(const AppContext& ctx, QWidget* parent = nullptr);
  void Button1Click();
};

}  // namespace tw
