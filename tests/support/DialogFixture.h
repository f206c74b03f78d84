// DialogFixture: one dialog of kind Form over a DialogHost whose editor
// holds a text (by default "abcd" with the caret after "ab"), with the keys
// and clicks a user gives it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string_view>

#include "support/DialogHost.h"

namespace tw::test {

template <typename Form>
class DialogFixture : public ::testing::Test, protected DialogHost {
 protected:
  explicit DialogFixture(std::string_view text = "abcd", Pos caret = 2) : DialogHost(text) {
    editor.SetCaret(caret);
    form = std::make_unique<Form>(ctx);
  }

  template <typename T = QWidget>
  T* Child(const QString& name) {
    T* c = form->template findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  template <typename T = QWidget>
  T* Child(const char* name) { return Child<T>(QString::fromLatin1(name)); }
  // Shows the dialog as the program does and waits until it has the keyboard.
  void Open() {
    form->ShowModeless();
    Activate();
  }
  void Activate() {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QString Focused() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
  }
  void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }
  void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void Click(const char* button) { QTest::mouseClick(Child<QAbstractButton>(button), Qt::LeftButton); }
  void Alt(Qt::Key k) { PressAndSettle(form.get(), k); }

  std::unique_ptr<Form> form;
};

}  // namespace tw::test
