// Syntax colours as the view paints them: token colours at tags, the font's
// colour elsewhere, the selection untouched, and nothing changed when off.
#include <QImage>

#include "MemoViewFixture.h"
#include "ui/MarkupColouring.h"
#include "ui/SyntaxPalette.h"

namespace tw::memoview_test {
namespace {

const QColor kGreen(0, 128, 0);

class MemoViewColours : public MemoViewTest {
 protected:
  void OpenPage(std::string_view text) {
    Open(text);
    view_->SetTextColour(Qt::white);
    view_->SetBackgroundColour(kGreen);
  }
  void ColoursOn() {
    colouring_ = std::make_shared<MarkupColouring>(*buffer_);
    view_->SetColouring(colouring_);
  }
  QImage Grab() const { return view_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // How many pixels of `rect` are exactly `colour`.
  static int Count(const QImage& image, QRect rect, const QColor& colour) {
    int n = 0;
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixel(x, y) == colour.rgb();
    return n;
  }
  // The pixels of the bytes [from, to) of the first line.
  QRect Span(Pos from, Pos to) const {
    const QRect a = view_->CharacterRect(from), b = view_->CharacterRect(to - 1);
    return QRect(a.topLeft(), b.bottomRight());
  }

  std::shared_ptr<MarkupColouring> colouring_;
};

TEST_F(MemoViewColours, tagsTakeTheirColoursAndTextKeepsTheFonts) {
  OpenPage("<b class=\"x\">plain words</b>\r\n");
  ColoursOn();
  const QImage image = Grab();
  const SyntaxPalette palette = SyntaxPaletteOn(kGreen, Qt::white);
  const QRect name = Span(1, 2), attr = Span(3, 8), value = Span(9, 12), plain = Span(13, 24);
  EXPECT_GT(Count(image, name, palette.Of(TokenKind::TagName)), 0);
  EXPECT_EQ(Count(image, name, Qt::white), 0);
  EXPECT_GT(Count(image, attr, palette.Of(TokenKind::AttrName)), 0);
  EXPECT_GT(Count(image, value, palette.Of(TokenKind::AttrValue)), 0);
  EXPECT_GT(Count(image, plain, Qt::white), 0);
  for (TokenKind k : {TokenKind::TagName, TokenKind::AttrName, TokenKind::AttrValue})
    EXPECT_EQ(Count(image, plain, palette.Of(k)), 0);
}

TEST_F(MemoViewColours, theColoursFollowTheGround) {
  OpenPage("<b>x</b>\r\n");
  ColoursOn();
  const QColor ground(250, 250, 210);
  view_->SetBackgroundColour(ground);
  view_->SetTextColour(Qt::black);
  const QImage image = Grab();
  EXPECT_GT(Count(image, Span(1, 2), SyntaxPaletteOn(ground, Qt::black).Of(TokenKind::TagName)), 0);
  EXPECT_EQ(Count(image, Span(1, 2), SyntaxPaletteOn(kGreen, Qt::white).Of(TokenKind::TagName)), 0);
}

TEST_F(MemoViewColours, offPaintsByteForByteAsWithoutAndASelectionLooksTheSameEither) {
  const std::string page = "<p align=center>one &amp; two\r\n<!-- note -->\r\n<script>if (x > y) f();</script>\r\n";
  OpenPage(page);
  buffer_->SetSelection(3, 40);
  const QImage plain = Grab();
  ColoursOn();
  EXPECT_NE(Grab(), plain);
  view_->SetColouring(nullptr);
  EXPECT_EQ(Grab(), plain);
  // Selected text is drawn in the selection's colours, coloured or not.
  buffer_->SelectAllText();
  const QImage selected = Grab();
  ColoursOn();
  EXPECT_EQ(Grab(), selected);
}

TEST_F(MemoViewColours, openingACommentRepaintsTheLinesItRecolours) {
  OpenPage(Lines(10).insert(0, "<b>\r\n"));
  ColoursOn();
  buffer_->SetCaret(1);
  buffer_->SetCaret(0);
  QApplication::processEvents();
  PaintedArea painted(Port());
  buffer_->TypeText("<!--");
  QApplication::processEvents();
  const int lineHeight = view_->CaretRect().height();
  EXPECT_TRUE(painted.area.contains(QRect(0, 5 * lineHeight, Port()->width(), lineHeight)));
  const QImage image = Grab();
  const QColor comment = SyntaxPaletteOn(kGreen, Qt::white).Of(TokenKind::Comment);
  const QRect line5 = view_->CharacterRect(buffer_->LineOffset(5).value());
  EXPECT_GT(Count(image, QRect(line5.topLeft(), QSize(40, line5.height())), comment), 0);
}

}  // namespace
}  // namespace tw::memoview_test
