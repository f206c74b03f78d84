// Syntax colours as the view paints them: token colours at tags, the font's
// colour elsewhere, the selection untouched, and nothing changed when off.
#include <QImage>

#include "MemoViewFixture.h"
#include "markup/TagIndex.h"
#include "ui/MarkupColouring.h"
#include "ui/SyntaxPalette.h"

namespace tw::memoview_test {
namespace {

// Renders the view to an image and counts pixels of an exact colour inside the rectangles of
// chosen bytes, so each expectation rests on what was painted. A page is opened first, then
// colouring is built on its buffer, then the picture is taken. This green is the ground OpenPage
// sets, and the tests hand the same green and white to SyntaxPaletteOn, so expected colours come
// from the pair the view was given.
const QColor kGreen(0, 128, 0);

class MemoViewColours : public MemoViewTest {
 protected:
  void OpenPage(std::string_view text) {
    Open(text);
    view_->SetTextColour(Qt::white);
    view_->SetBackgroundColour(kGreen);
  }
  // Needs an open page, since both objects are built on *buffer_. The lambda holds its own shared
  // pointer to the index, so a colouring still in use keeps its index alive when a second call
  // replaces index_.
  void ColoursOn() {
    index_ = std::make_shared<TagIndex>(*buffer_);
    colouring_ = std::make_shared<MarkupColouring>(*buffer_, [index = index_](Pos p) { return index->MatchingTag(p); });
    view_->SetColouring(colouring_);
  }
  // RGB32 makes every pixel opaque, so it compares equal to QColor::rgb(), whose alpha is always
  // 255.
  QImage Grab() const { return view_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // How many pixels of `rect` are exactly `colour`.
  static int Count(const QImage& image, QRect rect, const QColor& colour) {
    int n = 0;
    // Clipping keeps pixel() within the image; a rectangle wholly outside it counts 0.
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixel(x, y) == colour.rgb();
    return n;
  }
  // The pixels of the bytes [from, to) of the first line.
  QRect Span(Pos from, Pos to) const {
    // `to` is exclusive, so the last byte measured is to - 1 and the span must hold at least one
    // byte.
    const QRect a = view_->CharacterRect(from), b = view_->CharacterRect(to - 1);
    return QRect(a.topLeft(), b.bottomRight());
  }

  std::shared_ptr<TagIndex> index_;
  std::shared_ptr<MarkupColouring> colouring_;
};

TEST_F(MemoViewColours, tagsTakeTheirColoursAndTextKeepsTheFonts) {
  OpenPage("<b class=\"x\">plain words</b>\r\n");
  ColoursOn();
  const QImage image = Grab();
  const SyntaxPalette palette = SyntaxPaletteOn(kGreen, Qt::white);
  // Byte 1 is the b, 3 to 7 are class, 9 to 11 are the value with its quotes, and 13 to 23 are
  // "plain words".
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
  // The ground and text change after the colouring is installed, so the tag must take the new
  // pair's colour and drop the old one's.
  view_->SetBackgroundColour(ground);
  view_->SetTextColour(Qt::black);
  const QImage image = Grab();
  EXPECT_GT(Count(image, Span(1, 2), SyntaxPaletteOn(ground, Qt::black).Of(TokenKind::TagName)), 0);
  EXPECT_EQ(Count(image, Span(1, 2), SyntaxPaletteOn(kGreen, Qt::white).Of(TokenKind::TagName)), 0);
}

TEST_F(MemoViewColours, offPaintsByteForByteAsWithoutAndASelectionLooksTheSameEither) {
  const std::string page = "<p align=center>one &amp; two\r\n<!-- note -->\r\n<script>if (x > y) f();</script>\r\n";
  OpenPage(page);
  // The selection ends inside the note comment, leaving the first three bytes, the comment's tail
  // and the script line unselected to show a difference.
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
  // Flushes the repaints of the caret moves before recording starts, so the recorded area belongs
  // to the typing.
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

TEST_F(MemoViewColours, aCaretInATagsNameFramesItAndItsPartner) {
  OpenPage("<div><b>x</b></div>\r\n");
  ColoursOn();
  const QColor frame = SyntaxPaletteOn(kGreen, Qt::white).Of(TokenKind::TagName);
  // The top edge of each tag's box: a row no glyph reaches.
  const auto topEdge = [&](const QImage& image, Pos from, Pos to) {
    const QRect r = Span(from, to);
    return Count(image, QRect(r.left(), r.top(), r.width(), 1), frame);
  };
  // The tags occupy bytes 0-4, 5-7, 9-12 and 13-18. Carets 2 and 16 lie in the two div names and
  // 11 touches the b of the closing tag; 8 is just past the opening b tag and 0 is before the
  // first bracket, so neither frames anything.
  struct Case {
    Pos caret;
    bool framed;
  } cases[] = {{2, true}, {16, true}, {8, false}, {11, true}, {0, false}};
  for (const Case& c : cases) {
    buffer_->SetCaret(c.caret);
    QApplication::processEvents();
    const QImage image = Grab();
    const Pos open = c.caret == 11 ? 5 : 0, close = c.caret == 11 ? 9 : 13;  // <b>..</b> or <div>..</div>
    const int width = Span(0, 5).width();
    if (c.framed) {
      // For caret 11, open is 5 and the box spans bytes 5 to 8; otherwise it spans 0 to 5. Two
      // pixels of the edge may be missing.
      EXPECT_GE(topEdge(image, open, open + (open ? 3 : 5)), (open ? Span(5, 8).width() : width) - 2) << c.caret;
      EXPECT_GE(topEdge(image, close, close + (open ? 4 : 6)), (open ? Span(9, 13).width() : Span(13, 19).width()) - 2)
          << c.caret;
    } else {
      EXPECT_EQ(topEdge(image, 0, 19), 0) << c.caret;
    }
  }
}

}  // namespace
}  // namespace tw::memoview_test
