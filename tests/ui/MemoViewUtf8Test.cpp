// The view over a UTF-8 document and the desktop clipboard: typed and
// pasted characters become UTF-8 (references only in Windows-1252), a copy
// hands other programs the characters, and the caret stands where the
// characters end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <string>

#include "editor/EditBuffer.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"
#include "ui/MemoViewLayout.h"
#include "ui/QtPlatform.h"

namespace tw {
namespace {

class MemoViewUtf8 : public ::testing::Test {
 protected:
  void Open(std::string_view text, TextEncoding encoding) {
    buffer_ = std::make_unique<EditBuffer>();
    ASSERT_TRUE(buffer_->AssignText(text, encoding));
    ASSERT_EQ(buffer_->Encoding(), encoding);
    clipboard_.FollowEncoding([this] { return buffer_->Encoding(); });
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    font_ = arial;
    view_ = std::make_unique<MemoView>(*buffer_, platform_, arial, nullptr);
    view_->resize(400, 200);
    view_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    view_->activateWindow();
    view_->setFocus();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(view_.get(), key, mods); }
  // Key presses carrying the characters, one each, as a keyboard layout sends them.
  void TypeChars(const QString& text) {
    for (char32_t c : text.toUcs4()) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
      QApplication::sendEvent(view_.get(), &press);
    }
  }

  // The desktop's clipboard, which speaks the platform's conventions.
  struct DesktopClipboardPlatform : test::FakePlatform {
    QtClipboard desktop;
    Clipboard& SystemClipboard() override { return desktop; }
  } platform_;
  QtClipboard& clipboard_ = platform_.desktop;
  std::unique_ptr<EditBuffer> buffer_;
  std::unique_ptr<MemoView> view_;
  QFont font_;
};

TEST_F(MemoViewUtf8, TypedCharactersAreStoredInTheDocumentsEncoding) {
  struct Case {
    TextEncoding encoding;
    std::string typed;  // bytes stored for "é€ş日"
  };
  const Case cases[] = {
      {TextEncoding::Utf8, "\xC3\xA9\xE2\x82\xAC\xC5\x9F\xE6\x97\xA5"},
      {TextEncoding::Windows1252, "\xE9\x80&#351;&#26085;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open("x", c.encoding);
    Key(Qt::Key_End, Qt::ControlModifier);
    TypeChars(QString::fromUtf8("é€ş日"));
    EXPECT_EQ(buffer_->Text(), "x" + c.typed);
    // One Backspace takes the last character whole.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(buffer_->Text(), c.encoding == TextEncoding::Utf8 ? "x\xC3\xA9\xE2\x82\xAC\xC5\x9F"
                                                                 : "x\xE9\x80&#351;&#26085");
    // An input method's commit goes the same way.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ö"));
    QApplication::sendEvent(view_.get(), &commit);
    EXPECT_TRUE(buffer_->Text().ends_with(c.encoding == TextEncoding::Utf8 ? "\xC3\xB6" : "\xF6"));
  }
}

TEST_F(MemoViewUtf8, PasteFromAnotherProgramConvertsIntoTheDocument) {
  struct Case {
    TextEncoding encoding;
    std::string pasted;
  };
  const Case cases[] = {
      {TextEncoding::Utf8, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x94 \xE2\x80\x9Cq\xE2\x80\x9D\r\n\xE6\x97\xA5"},
      {TextEncoding::Windows1252, "Gr\xFC\xDF" "e \x97 \x93q\x94\r\n&#26085;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    Open("", c.encoding);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Grüße — “q”\n日"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(buffer_->Text(), c.pasted);
  }
}

TEST_F(MemoViewUtf8, CopyAndCutHandOverTheCharacters) {
  Open("\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x80\x94\r\n\xE6\x97\xA5</p>", TextEncoding::Utf8);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  // The byte-order mark is not part of the text the user selects.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("<p>café —\n日</p>"));
  Key(Qt::Key_End, Qt::ControlModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("日</p>"));
  EXPECT_EQ(buffer_->Text(), "\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x80\x94\r\n");
}

TEST_F(MemoViewUtf8, TheCaretStandsWhereTheCharactersEnd) {
  Open("\xEF\xBB\xBF\xC3\xA9\xE2\x80\x94", TextEncoding::Utf8);  // BOM é —
  const QFontMetricsF fm(font_);
  EXPECT_EQ(view_->CaretRect().x(), memoview::kLeftMargin);  // the mark takes no room
  Key(Qt::Key_End);
  const double shown = fm.horizontalAdvance(QString::fromUtf8("é")) + fm.horizontalAdvance(QString::fromUtf8("—"));
  EXPECT_EQ(view_->CaretRect().x(), static_cast<int>(std::floor(memoview::kLeftMargin + shown)));
  // A click in the middle of é lands before or after it, never inside.
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, QPoint(memoview::kLeftMargin + 3, 5));
  EXPECT_TRUE(buffer_->Caret() == 3 || buffer_->Caret() == 5);
}

}  // namespace
}  // namespace tw
