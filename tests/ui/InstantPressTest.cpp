// A button's Alt+letter runs its action at once, without the toolkit's
// 100 ms press animation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/InstantPress.h"

namespace tw {
namespace {

// Shows a real dialog whose buttons carry Alt+letter mnemonics, sends it key presses and checks
// what has happened by the time keyClick returns. Clicks are counted through the clicked signal.
// Where a late click must be ruled out, the test then waits 150 ms, longer than the 100 ms
// animation, and looks at the count again.
class InstantPressTest : public ::testing::Test {
 protected:
  InstantPressTest() {
    auto* layout = new QVBoxLayout(&dialog_);
    apply_ = new QPushButton(QStringLiteral("&Apply"), &dialog_);
    wrap_ = new QCheckBox(QStringLiteral("&Wrap"), &dialog_);
    first_ = new QPushButton(QStringLiteral("&Bold"), &dialog_);
    second_ = new QPushButton(QStringLiteral("&Big"), &dialog_);
    // The casts give the braced list one element type, which its deduction needs.
    for (QWidget* w : {static_cast<QWidget*>(apply_), static_cast<QWidget*>(wrap_), static_cast<QWidget*>(first_),
                       static_cast<QWidget*>(second_)})
      layout->addWidget(w);
    QObject::connect(apply_, &QPushButton::clicked, [this] { ++applied_; });
    // Both Alt+B buttons feed one counter, so a click on either shows.
    QObject::connect(first_, &QPushButton::clicked, [this] { ++ambiguousClicks_; });
    QObject::connect(second_, &QPushButton::clicked, [this] { ++ambiguousClicks_; });
    InstantPress::Install(&dialog_);
    dialog_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    // Qt matches shortcuts only in the active window, so the dialog must be shown and activated
    // before any key is sent.
    QApplication::setActiveWindow(&dialog_);
    apply_->setFocus();
  }

  QDialog dialog_;
  // The dialog is the parent of these widgets and deletes them.
  QPushButton* apply_;
  QCheckBox* wrap_;
  QPushButton* first_;
  QPushButton* second_;
  int applied_ = 0;
  int ambiguousClicks_ = 0;
};

TEST_F(InstantPressTest, anAcceleratorClicksBeforeTheEventLoopRunsAgain) {
  QTest::keyClick(&dialog_, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(applied_, 1);  // no 100 ms wait, and only one click
  QTest::qWait(150);
  EXPECT_EQ(applied_, 1);
}

TEST_F(InstantPressTest, aCheckBoxTogglesAtOnceAndTakesTheFocusAsAPressWould) {
  QTest::keyClick(&dialog_, Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(wrap_->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), wrap_);
  // The box now has the focus already, and the key must still toggle it.
  QTest::keyClick(&dialog_, Qt::Key_W, Qt::AltModifier);
  EXPECT_FALSE(wrap_->isChecked());
}

TEST_F(InstantPressTest, aLetterTwoButtonsShareOnlyMovesTheFocus) {
  QTest::keyClick(&dialog_, Qt::Key_B, Qt::AltModifier);
  QTest::qWait(150);
  EXPECT_EQ(ambiguousClicks_, 0);
  // Either button may get the focus; only a click is ruled out.
  EXPECT_TRUE(QApplication::focusWidget() == first_ || QApplication::focusWidget() == second_);
}

TEST_F(InstantPressTest, aDisabledButtonDoesNothing) {
  apply_->setEnabled(false);
  QTest::keyClick(&dialog_, Qt::Key_A, Qt::AltModifier);
  // Without this wait a delayed click would go unseen.
  QTest::qWait(150);
  EXPECT_EQ(applied_, 0);
}

}  // namespace
}  // namespace tw
