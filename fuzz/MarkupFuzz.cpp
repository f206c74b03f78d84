// MarkupFuzz: random bytes as a page and a run of edits; after every edit
// the scanner's kept line states, and the states it keeps inside lines,
// must equal a fresh scan's, and the tag
// pairs must answer without fault anywhere in the page.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"
#include "markup/HtmlTokenizer.h"
#include "markup/MarkupScanner.h"
#include "markup/TagIndex.h"
#include "markup/TagPairs.h"

namespace {

using tw::Pos;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// Bytes that switch the scanner's modes are made likely; no NUL, as the
// editor never holds one.
std::string Bytes(FuzzedDataProvider& in, std::size_t maxLen) {
  static const char kMarkup[] = "<>/!-\"'`${}*=\r\n ?&;#scriptSTYLE";
  std::string s = in.ConsumeRandomLengthString(maxLen);
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u % 2 == 0) c = kMarkup[(u / 2) % (sizeof kMarkup - 1)];
    else if (c == '\0') c = 'a';
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool utf8 = in.ConsumeBool();
  const auto rescanLines = in.ConsumeIntegralInRange<tw::HardLine>(0, 4);
  tw::EditBuffer buffer;
  buffer.AssignText(Bytes(in, 512), utf8 ? tw::TextEncoding::Utf8 : tw::TextEncoding::Windows1252);
  const auto markEvery = in.ConsumeIntegralInRange<Pos>(4, 64);
  tw::MarkupScanner scanner(buffer, rescanLines, markEvery);
  tw::TagIndex index(buffer, 1 + rescanLines * 16);  // kept points close together
  while (in.remaining_bytes() > 0) {
    const Pos length = buffer.TextLength();
    const Pos a = in.ConsumeIntegralInRange<Pos>(0, length);
    const Pos b = in.ConsumeIntegralInRange<Pos>(a, length);
    buffer.SetSelection(a, b);
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0: buffer.UndoLast(); break;
      case 1: buffer.DeleteBackward(); break;
      default: buffer.ReplaceSelection(Bytes(in, 16)); break;
    }
    if (in.ConsumeBool()) {
      // Only part of the page asked for, as one screen's painting does.
      std::vector<tw::Token> tokens;
      const Pos from = in.ConsumeIntegralInRange<Pos>(0, buffer.TextLength());
      scanner.Tokens(from, std::min(buffer.TextLength(), from + 64), tokens);
      for (std::size_t i = 1; i < tokens.size(); ++i)
        if (tokens[i].from != tokens[i - 1].to) Fail("tokens leave a hole");
      // Read from a kept state, the bytes asked for are what a fresh scan makes them.
      const Pos to = std::min(buffer.TextLength(), from + 64);
      std::vector<tw::Token> whole;
      tw::HtmlTokenizer fresh;
      fresh.Scan(buffer.Text(), 0, &whole, nullptr);
      auto kindAt = [](const std::vector<tw::Token>& ts, Pos p) {
        for (const tw::Token& t : ts)
          if (t.from <= p && p < t.to) return static_cast<int>(t.kind);
        return -1;
      };
      for (Pos p = from; p < to; ++p)
        if (kindAt(tokens, p) != kindAt(whole, p)) Fail("tokens differ from a fresh scan");
      continue;
    }
    const std::vector<tw::ScanState> fresh = tw::MarkupScanner::FreshStates(buffer.Text());
    if (static_cast<std::size_t>(scanner.LineCount()) != fresh.size()) Fail("line count");
    {
      std::map<Pos, tw::ScanState> points;
      for (const auto& p : tw::MarkupScanner::FreshPoints(buffer.Text())) points.emplace(p.pos, p.state);
      for (const auto& m : scanner.ProvenMarks()) {
        const auto it = points.find(m.pos);
        if (it == points.end() || !(it->second == m.state)) Fail("kept mark differs from a fresh scan");
      }
    }
    for (tw::HardLine line = 0; line < scanner.LineCount(); ++line)
      if (!(scanner.StateAt(line) == fresh[static_cast<std::size_t>(line)])) Fail("kept state differs from a fresh scan");
    // The page read whole ends where its lines read one by one end.
    tw::HtmlTokenizer whole;
    whole.Scan(buffer.Text(), 0, nullptr, nullptr);
    tw::HtmlTokenizer byLines(fresh.back());
    const std::string_view text = buffer.Text();
    const std::size_t lastLine = static_cast<std::size_t>(scanner.LineStart(scanner.LineCount() - 1));
    byLines.Scan(text.substr(lastLine), static_cast<Pos>(lastLine), nullptr, nullptr);
    if (!(whole.state == byLines.state)) Fail("whole page and lines end apart");
    const Pos caret = buffer.Caret();
    const std::string page(text);
    if (auto m = tw::MatchingTag(page, caret)) {
      const Pos to = tw::CaretInPartner(*m, caret);
      if (to < 0 || m->partner.close > buffer.TextLength() || to > m->partner.nameTo) Fail("partner outside the page");
    }
    if (auto e = tw::ElementAround(page, buffer.SelectionStart(), buffer.SelectionEnd()))
      if (e->first > buffer.SelectionStart() || e->second < buffer.SelectionEnd()) Fail("element does not hold the selection");
    // The kept points answer as the walk from the start does.
    const auto walked = tw::MatchingTag(page, caret);
    const auto kept = index.MatchingTag(caret);
    if (walked.has_value() != kept.has_value() || (walked && !(walked->partner == kept->partner)))
      Fail("kept points pair tags apart from a fresh walk");
    if (tw::ElementAround(page, buffer.SelectionStart(), buffer.SelectionEnd()) !=
        index.ElementAround(buffer.SelectionStart(), buffer.SelectionEnd()))
      Fail("kept points find another element");
    if (tw::CloseTagAt(page, caret) != index.CloseTagAt(caret)) Fail("kept points close another tag");
  }
  return 0;
}
