// CaretPosition: the status line's "Ln, Col" for every kind of place a caret
// can stand, and the tracker that keeps it cheap agreeing with a full count.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "statusline/CaretPosition.h"

namespace tw {
namespace {

TEST(CaretPosition, hardLinesAndCharactersFromOne) {
  const struct {
    const char* text;
    TextEncoding encoding;
    Pos caret;
    const char* shown;
  } cases[] = {
      {"", TextEncoding::Windows1252, 0, "Ln 1, Col 1"},
      {"abc", TextEncoding::Windows1252, 3, "Ln 1, Col 4"},
      {"ab\r\ncd", TextEncoding::Windows1252, 4, "Ln 2, Col 1"},
      {"ab\r\ncd", TextEncoding::Windows1252, 2, "Ln 1, Col 3"},           // before the CR
      {"ab\r\ncd", TextEncoding::Windows1252, 3, "Ln 1, Col 3"},           // between CR and LF
      {"ab\r\n", TextEncoding::Windows1252, 4, "Ln 2, Col 1"},             // the empty line after the last break
      {"\r\n\r\n\r\nx", TextEncoding::Windows1252, 7, "Ln 4, Col 2"},
      {"caf\xC3\xA9!", TextEncoding::Utf8, 6, "Ln 1, Col 6"},              // é is one column
      {"caf\xC3\xA9!", TextEncoding::Windows1252, 6, "Ln 1, Col 7"},       // as 1252: two
      {"\xE2\x86\x92\xF0\x9F\x98\x80x", TextEncoding::Utf8, 7, "Ln 1, Col 3"},
      {"\xEF\xBB\xBF" "ab", TextEncoding::Utf8, 3, "Ln 1, Col 1"},            // the mark is no column
      {"\xEF\xBB\xBF" "ab", TextEncoding::Utf8, 5, "Ln 1, Col 3"},
      {"\xEF\xBB\xBF" "a\r\nb", TextEncoding::Utf8, 7, "Ln 2, Col 2"},
      {"\xEF\xBB\xBF" "x", TextEncoding::Windows1252, 3, "Ln 1, Col 4"},      // in 1252 it is text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EditBuffer buffer;
    ASSERT_TRUE(buffer.AssignText(c.text, c.encoding));
    EXPECT_EQ(LineAndColumnText(CaretLineAndColumn(buffer, c.caret)), QString::fromLatin1(c.shown));
  }
}

// Typing, deleting, moving and replacing in random order: the tracker, which
// counts only what the caret passed, says what a full count says.
TEST(CaretPosition, trackerAgreesWithAFullCountThroughEditsAndMoves) {
  std::string longLine;  // lines past several checkpoints
  while (longLine.size() < 5 * CaretPositionTracker::kCheckpointBytes) longLine += "na\xC3\xAFve \xE2\x86\x92 ";
  const std::string texts[] = {"\xEF\xBB\xBF" "ab\xC3\xA9\r\ncd\r\n",
                               "\xEF\xBB\xBF" + longLine + "\r\n" + longLine + "\r\nend"};
  for (const std::string& text : texts)
  for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
    EditBuffer buffer;
    ASSERT_TRUE(buffer.AssignText(text, encoding));
    CaretPositionTracker tracker(buffer);
    Subscription sub = buffer.AddListener([&](const BufferEvent& e) { tracker.Changed(e); });
    std::mt19937 random(7);
    const char* pieces[] = {"x", "\xC3\xA9", "\r\n", "\xE2\x86\x92", "yz"};
    for (int step = 0; step < 2000; ++step) {
      switch (random() % 7) {
        case 0: buffer.TypeText(pieces[random() % 5]); break;
        case 1: buffer.DeleteBackward(); break;
        case 2: buffer.DeleteForward(); break;
        case 3: buffer.SetCaret(static_cast<Pos>(random() % static_cast<unsigned>(buffer.TextLength() + 1))); break;
        case 4: buffer.SetCaret(buffer.Content().NextCharStart(buffer.Caret(), encoding)); break;
        case 5: buffer.SetCaret(buffer.Content().PrevCharStart(buffer.Caret(), encoding)); break;
        case 6: {  // somewhere near: within a checkpoint or two
          const Pos to = buffer.Caret() + static_cast<Pos>(random() % 20000) - 10000;
          buffer.SetCaret(buffer.Content().CharStartAtOrBefore(std::clamp<Pos>(to, 0, buffer.TextLength()), encoding));
          break;
        }
      }
      ASSERT_EQ(tracker.Current(), CaretLineAndColumn(buffer, buffer.Caret())) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace tw
