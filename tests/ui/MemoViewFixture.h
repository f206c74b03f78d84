// MemoViewFixture: a shown window around a MemoView over a real EditBuffer,
// and the helpers the view's tests share.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "editor/EditBuffer.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"

namespace tw::memoview_test {

inline QFont Mono() {
  QFont f(QStringLiteral("Liberation Mono"));
  f.setPixelSize(16);
  return f;
}

inline QFont Arial() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  return f;
}

inline std::string Lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

// A shown window holding the view and a line edit after it in the tab order.
class MemoViewTest : public ::testing::Test {
 protected:
  void Open(std::string_view text, bool wrap = false, const QFont& font = Mono(),
            Pos capacity = kEditCapacity) {
    buffer_ = std::make_unique<EditBuffer>(text, capacity);
    buffer_->SetLineWrap(wrap);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    view_ = new MemoView(*buffer_, platform_, window_.get());
    buffer_->onRefused = [this] { ++beeps_; };
    view_->SetEditorFont(font);
    view_->setFixedSize(400, 300);
    sibling_ = new QLineEdit(window_.get());
    layout->addWidget(view_);
    layout->addWidget(sibling_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    view_->setFocus();
    ASSERT_TRUE(view_->hasFocus());
  }

  void Keys(const std::vector<QKeyCombination>& keys) {
    for (QKeyCombination k : keys) QTest::keyClick(view_, k.key(), k.keyboardModifiers());
  }

  QWidget* Port() const { return view_->viewport(); }
  // Everything the view shows, painted afresh: the text and both scroll bars.
  void RepaintAll() const {
    view_->viewport()->repaint();
    view_->verticalScrollBar()->repaint();
    view_->horizontalScrollBar()->repaint();
  }
  // A key whose text is one character outside ASCII, as a keyboard layout sends it.
  static void TypeKey(QWidget* w, char16_t ch) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(QChar(ch)), Qt::NoModifier);
  }

  QPoint At(double x, double y) const { return QPoint(static_cast<int>(x), static_cast<int>(y)); }

  test::FakePlatform platform_;  // records the error boxes
  MemoryClipboard& clipboard_ = platform_.clipboard;
  std::unique_ptr<EditBuffer> buffer_;
  std::unique_ptr<QWidget> window_;  // destroyed before the buffer
  MemoView* view_ = nullptr;
  QLineEdit* sibling_ = nullptr;
  int beeps_ = 0;
};

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

// Records the area of every paint event a widget gets.
class PaintedArea : public QObject {
 public:
  explicit PaintedArea(QWidget* w) { w->installEventFilter(this); }
  QRegion area;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

}  // namespace tw::memoview_test
