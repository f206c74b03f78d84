// PanelWindow: the whole program on a scripted desktop, for driving the main
// window's snippet panels by their object names.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/MainWindow.h"
#include "support/ProgramFixture.h"
#include "ui/MemoView.h"
#include "ui/SpinEdit.h"

namespace tw::test {

class PanelWindow : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QApplication::setActiveWindow(Form1());
  }

  MainWindow* Form1() { return form(); }
  EditBuffer& Editor() { return editor(); }
  PanelValues& Values() { return Form1()->SharedValues(); }
  QGroupBox* Panel(const char* name) {
    QGroupBox* p = Form1()->Panel(QString::fromLatin1(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  template <typename T>
  T* Control(const char* panel, const char* name) {
    T* c = Panel(panel)->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << panel << " " << name;
    return c;
  }
  void SetText(const char* panel, const char* name, const QString& text) {
    if (auto* spin = Panel(panel)->findChild<SpinEdit*>(QString::fromLatin1(name)))
      spin->SetText(text);
    else
      Control<QLineEdit>(panel, name)->setText(text);
  }
  void Check(const char* panel, std::initializer_list<const char*> boxes) {
    for (const char* b : boxes) Control<QAbstractButton>(panel, b)->setChecked(true);
  }
  void Click(const char* panel, const char* button) {
    QTest::mouseClick(Control<QPushButton>(panel, button), Qt::LeftButton);
  }
  // The editor holds `text` with the caret at `caret` and nothing selected.
  void StartWith(const std::string& text, Pos caret) {
    Editor().AssignText(text);
    Editor().SetCaret(caret);
  }

  // The control that has the keyboard, by the object name of the control
  // (a spin edit's or list's inner field answers for its owner).
  static QString FocusName() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    return {};
  }
  bool EditorHasFocus() { return QApplication::focusWidget() == Form1()->EditorView(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
};

}  // namespace tw::test
