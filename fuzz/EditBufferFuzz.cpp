// EditBufferFuzz: reads its input as a sequence of EditBuffer operations and
// checks the buffer's invariants after every one of them, in Windows-1252
// and in UTF-8 documents.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "editor/Clipboard.h"
#include "editor/CommandError.h"
#include "editor/EditBuffer.h"
#include "editor/Encoding.h"
#include "editor/LineMap.h"
#include "editor/UnicodeText.h"

namespace {

using tw::BufferEvent;
using tw::EditBuffer;
using tw::LineNo;
using tw::Pos;

[[noreturn]] void Fail(const char* what, const EditBuffer& b) {
  std::fprintf(stderr, "invariant broken: %s (length %td, selection %td..%td, wrap %d, width %g)\n",
               what, b.TextLength(), b.SelectionStart(), b.SelectionEnd(), b.LineWrap() ? 1 : 0,
               b.Metrics().width);
  if (std::getenv("TW_FUZZ_TRACE")) {
    std::fprintf(stderr, "encoding %d text:", b.Encoding() == tw::TextEncoding::Utf8 ? 8 : 1);
    for (unsigned char c : b.Text()) std::fprintf(stderr, " %02X", c);
    std::fprintf(stderr, "\nstarts:");
    for (Pos p : b.Lines().DisplayStarts()) std::fprintf(stderr, " %td", p);
    const tw::LineMap fresh(b.Content(), b.LineWrap(), b.Metrics(), b.Encoding());
    std::fprintf(stderr, "\nfresh: ");
    for (Pos p : fresh.DisplayStarts()) std::fprintf(stderr, " %td", p);
    std::fprintf(stderr, "\nwide %d tab %g\n", b.Metrics().wideAdvance ? 1 : 0, b.Metrics().tabStop);
  }
  std::abort();
}

#define CHECK(cond, b)           \
  do {                           \
    if (!(cond)) Fail(#cond, b); \
  } while (0)

// Text as the program hands it to a buffer: typing, the clipboard edge and the
// loader never give a NUL, so none goes in here either. Line breaks are made
// likely, since the line map is where the bugs hide.
std::string Bytes(FuzzedDataProvider& in, std::size_t maxLen) {
  std::string s = in.ConsumeRandomLengthString(maxLen);
  for (char& c : s) {
    switch (static_cast<unsigned char>(c) % 16) {
      case 0: c = '\r'; break;
      case 1: c = '\n'; break;
      case 2: c = ' '; break;
      case 3: c = '\t'; break;
      default: break;
    }
    if (c == '\0') c = 'x';
  }
  return s;
}

// Valid UTF-8: characters of every length, the byte-order mark and line
// breaks among them.
std::string Utf8Bytes(FuzzedDataProvider& in, std::size_t maxChars) {
  static constexpr char32_t kPicks[] = {'\r', '\n', ' ', '\t', 'a', 0xE9, 0x20AC, 0x65E5, 0x1D11E, 0xFEFF, 0x80, 0x2014};
  std::string s;
  const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, maxChars);
  for (std::size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
    const auto pick = in.ConsumeIntegralInRange<std::size_t>(0, std::size(kPicks) + 1);
    char32_t c = pick < std::size(kPicks) ? kPicks[pick] : in.ConsumeIntegralInRange<char32_t>(1, 0x10FFFF);
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    tw::AppendUtf8(s, c);
  }
  return s;
}

// Text for an edit: in a UTF-8 document valid UTF-8 half of the time, and
// any bytes the other half, which the buffer must take as Windows-1252.
std::string Text(FuzzedDataProvider& in, const EditBuffer& b, std::size_t maxLen) {
  if (b.Encoding() == tw::TextEncoding::Utf8 && in.ConsumeBool()) return Utf8Bytes(in, maxLen / 2);
  return Bytes(in, maxLen);
}

// The bytes a buffer stores for `t`.
std::string Admitted(const EditBuffer& b, const std::string& t) {
  if (b.Encoding() == tw::TextEncoding::Windows1252 || tw::IsValidUtf8(t)) return t;
  std::string out;
  for (char c : t) tw::AppendUtf8(out, tw::Windows1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// A position that lands inside the text most of the time, sometimes outside.
Pos Position(FuzzedDataProvider& in, const EditBuffer& b) {
  return in.ConsumeIntegralInRange<Pos>(-2, b.TextLength() + 2);
}

tw::WrapMetrics Metrics(FuzzedDataProvider& in) {
  tw::WrapMetrics m;
  m.width = in.ConsumeIntegralInRange<int>(0, 400) / (in.ConsumeBool() ? 1.0 : 4.0);
  const int kind = in.ConsumeIntegralInRange<int>(0, 3);
  const double base = in.ConsumeIntegralInRange<int>(0, 40) / 4.0;
  for (std::size_t c = 0; c < m.advance.size(); ++c) {
    switch (kind) {
      case 0: m.advance[c] = base; break;                                   // fixed pitch
      case 1: m.advance[c] = base + static_cast<double>(c % 7) * 0.75; break;  // proportional
      case 2: m.advance[c] = (c % 5 == 0) ? 0 : base; break;                // some zero-width
      default: m.advance[c] = in.ConsumeIntegralInRange<int>(0, 200) / 8.0; break;
    }
  }
  m.tabStop = in.ConsumeIntegralInRange<int>(0, 3) * 16.0;
  if (in.ConsumeBool()) {
    // Characters past ASCII measured apart, as the view does for UTF-8.
    const double wide = in.ConsumeIntegralInRange<int>(0, 80) / 4.0;
    m.wideAdvance = [wide](char32_t c) { return c == 0xFEFF ? 0.0 : wide + static_cast<double>(c % 3); };
  }
  return m;
}

void CheckInvariants(const EditBuffer& b) {
  const Pos len = b.TextLength();
  CHECK(0 <= b.SelectionStart(), b);
  CHECK(b.SelectionStart() <= b.SelectionEnd(), b);
  CHECK(b.SelectionEnd() <= len, b);
  CHECK(len <= b.Capacity(), b);
  CHECK(b.Text().find('\0') == std::string::npos, b);
  // A UTF-8 document is valid UTF-8, with the caret and the anchor on
  // character starts, never before the byte-order mark, and every display
  // line starting on a character.
  const bool utf8 = b.Encoding() == tw::TextEncoding::Utf8;
  if (utf8) {
    CHECK(tw::IsValidUtf8(b.Text()), b);
    CHECK(b.TextStart() == tw::Utf8BomLength(b.Text()), b);
    CHECK(tw::IsCharStart(b.Text(), b.Caret()) && tw::IsCharStart(b.Text(), b.Anchor()), b);
    CHECK(b.SelectionStart() >= b.TextStart(), b);
    for (Pos start : b.Lines().DisplayStarts()) CHECK(tw::IsCharStart(b.Text(), start), b);
  } else {
    CHECK(b.TextStart() == 0, b);
  }

  // The display-line map: starts strictly increase from 0, and the position
  // queries agree with them everywhere.
  const LineNo raw = b.DisplayLineCount();
  CHECK(raw >= 1, b);
  CHECK(b.LineOffset(0) == Pos{0}, b);
  CHECK(!b.LineOffset(raw).has_value(), b);
  CHECK(!b.LineOffset(-1).has_value(), b);
  for (LineNo i = 0; i < raw; ++i) {
    const Pos start = *b.LineOffset(i);
    CHECK(start <= len, b);
    CHECK(b.LineFromPosition(start) == i, b);
    CHECK(b.LineEnd(i) >= start, b);
    if (i + 1 < raw) {
      CHECK(*b.LineOffset(i + 1) > start, b);
      CHECK(b.LineEnd(i) <= *b.LineOffset(i + 1), b);
    }
  }
  for (Pos p = 0; p <= len; ++p) {
    const LineNo line = b.LineFromPosition(p);
    CHECK(line >= 0 && line < raw, b);
    CHECK(*b.LineOffset(line) <= p, b);
    CHECK(line + 1 == raw || *b.LineOffset(line + 1) > p, b);
  }
  CHECK(b.LineCount() == (std::max(*b.LineOffset(raw - 1), b.TextStart()) == len ? raw - 1 : raw), b);

  // The incrementally kept lines are what a fresh layout of the same text
  // gives, the hard lines as well as the display lines.
  const tw::LineMap fresh(b.Content(), b.LineWrap(), b.Metrics(), b.Encoding());
  CHECK(fresh.DisplayStarts() == b.Lines().DisplayStarts(), b);
  CHECK(fresh.HardStarts() == b.Lines().HardStarts(), b);
}

std::vector<Pos> LineStarts(const EditBuffer& b) {
  std::vector<Pos> starts;
  for (LineNo i = 0; i < b.DisplayLineCount(); ++i) starts.push_back(*b.LineOffset(i));
  return starts;
}

// What an edit says of its display lines is what the view repaints by:
// lines starting before changedFrom are as they were, and those from
// unchangedFrom on are the old ones shifted by the edit.
void CheckChangedLines(const EditBuffer& b, const std::vector<Pos>& old, const BufferEvent& e) {
  const Pos delta = e.inserted - e.removed;
  CHECK(e.changedFrom <= e.at, b);
  CHECK(e.unchangedFrom >= e.at + e.inserted, b);
  std::vector<Pos> keptBefore, keptAfter, oldBefore, oldAfter;
  for (Pos s : LineStarts(b)) {
    if (s < e.changedFrom) keptBefore.push_back(s);
    if (s >= e.unchangedFrom) keptAfter.push_back(s);
  }
  for (Pos s : old) {
    if (s < e.changedFrom) oldBefore.push_back(s);
    if (s >= e.at + e.removed && s + delta >= e.unchangedFrom) oldAfter.push_back(s + delta);
  }
  CHECK(keptBefore == oldBefore, b);
  CHECK(keptAfter == oldAfter, b);
}

// TW_FUZZ_TRACE=1 prints the operations, to read a finding step by step.
bool Trace() {
  static const bool on = std::getenv("TW_FUZZ_TRACE") != nullptr;
  return on;
}

enum class Op : std::uint8_t {
  SetCaret, SetSelection, SetSelectionLength, SelectAllText, ReplaceSelection, TypeText,
  DeleteBackward, DeleteForward, Cut, Copy, Paste, UndoLast, UndoTwice, ClearText,
  AssignText, AppendLine, InsertLine, SetLineWrap, SetWrapMetrics, SetClipboard,
  ClearClipboard, SetModifiedFlag, SetEncoding, AssignUtf8Text, kMaxValue = AssignUtf8Text,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // A small capacity now and then, so refusals at the limit get exercised.
  const Pos capacity = in.ConsumeBool() ? in.ConsumeIntegralInRange<Pos>(0, 96) : tw::kEditCapacity;
  std::string initial = Bytes(in, 128);
  if (static_cast<Pos>(initial.size()) > capacity) {
    // A first text that does not fit is refused loudly; start empty instead.
    bool refused = false;
    try {
      EditBuffer tooSmall(initial, capacity);
    } catch (const tw::CommandError&) {
      refused = true;
    }
    if (!refused) {
      std::fprintf(stderr, "invariant broken: a first text past the capacity was taken\n");
      std::abort();
    }
    initial.clear();
  }
  EditBuffer b(initial, capacity);
  tw::MemoryClipboard clip;
  long refusals = 0;
  b.onRefused = [&] { ++refusals; };
  std::vector<BufferEvent> events;
  auto listening = b.AddListener([&](const BufferEvent& e) { events.push_back(e); });
  CheckInvariants(b);

  // The text before the last edit that made the undo step, when that is
  // known from outside (a typed run may grow its step, so typing forgets it).
  std::optional<std::string> beforeStep;

  for (int steps = 0; steps < 64 && in.remaining_bytes() > 0; ++steps) {
    const std::string before(b.Text());
    const Pos anchorBefore = b.Anchor(), caretBefore = b.Caret();
    const Pos textStartBefore = b.TextStart();  // an edit may make a U+FEFF the first character
    const long refusalsBefore = refusals;
    const bool couldUndo = b.CanUndo();
    const std::vector<Pos> startsBefore = LineStarts(b);
    events.clear();
    // An edit that did something (even put back the same bytes) is the undo step now.
    bool edited = false;
    const Op op = in.ConsumeEnum<Op>();
    if (Trace()) {
      std::fprintf(stderr, "op %d on %zu bytes, selection %td..%td\n", static_cast<int>(op), before.size(),
                   b.SelectionStart(), b.SelectionEnd());
      std::fprintf(stderr, "  text:");
      for (unsigned char c : b.Text()) std::fprintf(stderr, " %02X", c);
      std::fprintf(stderr, "\n  starts:");
      for (Pos p : b.Lines().DisplayStarts()) std::fprintf(stderr, " %td", p);
      std::fprintf(stderr, "\n");
    }
    switch (op) {
      case Op::SetCaret: b.SetCaret(Position(in, b)); break;
      case Op::SetSelection: {
        Pos anchor = Position(in, b);
        b.SetSelection(anchor, Position(in, b));
        break;
      }
      case Op::SetSelectionLength: b.SetSelectionLength(in.ConsumeIntegralInRange<Pos>(-3, 300)); break;
      case Op::SelectAllText: b.SelectAllText(); break;
      case Op::ReplaceSelection: {
        std::string t = Text(in, b, 64);
        Pos start = b.SelectionStart();
        bool something = b.SelectionLength() > 0 || !t.empty();
        if (b.ReplaceSelection(t)) {
          const Pos end = start + static_cast<Pos>(Admitted(b, t).size());
          CHECK(b.Caret() == std::max(end, b.TextStart()) && b.SelectionLength() == 0, b);
          edited = something;
        } else {
          CHECK(b.Text() == before && refusals == refusalsBefore + 1, b);
          CHECK(b.Anchor() == anchorBefore && b.Caret() == caretBefore, b);
        }
        break;
      }
      case Op::TypeText: {
        std::string t = Text(in, b, 4);
        if (!b.TypeText(t)) CHECK(b.Text() == before && refusals == refusalsBefore + 1, b);
        beforeStep.reset();
        break;
      }
      case Op::DeleteBackward: edited = b.DeleteBackward(); break;
      case Op::DeleteForward: edited = b.DeleteForward(); break;
      case Op::Cut: {
        std::string sel = b.SelectedText();
        auto old = clip.Text();
        b.CutSelection(clip);
        CHECK(clip.Text() == (sel.empty() ? old : std::optional<std::string>(sel)), b);
        edited = !sel.empty();
        break;
      }
      case Op::Copy: {
        std::string sel = b.SelectedText();
        auto old = clip.Text();
        b.CopySelection(clip);
        CHECK(b.Text() == before, b);
        CHECK(clip.Text() == (sel.empty() ? old : std::optional<std::string>(sel)), b);
        break;
      }
      case Op::Paste: edited = b.PasteClipboard(clip); break;
      case Op::UndoLast: {
        b.UndoLast();
        if (couldUndo) {
          if (beforeStep) CHECK(b.Text() == *beforeStep, b);
          CHECK(b.ModifiedFlag() && b.CanUndo(), b);
          beforeStep = before;  // the undone change is the new step
        } else {
          CHECK(b.Text() == before, b);
        }
        break;
      }
      case Op::UndoTwice: {
        b.UndoLast();
        CheckInvariants(b);
        b.UndoLast();
        CHECK(b.Text() == before, b);
        break;
      }
      case Op::ClearText:
        b.ClearText();
        CHECK(b.TextLength() == 0 && !b.ModifiedFlag() && !b.CanUndo(), b);
        beforeStep.reset();
        break;
      case Op::AssignText: {
        std::string t = Bytes(in, 256);
        const bool taken = b.AssignText(t);
        CHECK(taken == (static_cast<Pos>(t.size()) <= capacity), b);
        if (taken) {
          CHECK(b.Text() == t, b);
          CHECK(b.Caret() == 0 && b.Anchor() == 0 && !b.ModifiedFlag() && !b.CanUndo(), b);
          beforeStep.reset();
        } else {
          // Too long: refused whole and reported, nothing changes.
          CHECK(b.Text() == before && refusals == refusalsBefore + 1, b);
          CHECK(b.Anchor() == anchorBefore && b.Caret() == caretBefore, b);
        }
        break;
      }
      case Op::AppendLine: {
        std::string s = Text(in, b, 32);
        try {
          b.AppendLine(s);
          // At the very end, whatever the wrap: after a CR LF (or on nothing)
          // the line and its break, else a break and the line.
          std::string expected = before;
          const std::string stored = Admitted(b, s);
          if (before.size() == static_cast<std::size_t>(textStartBefore) || before.ends_with("\r\n"))
            expected.append(stored).append("\r\n");
          else expected.append("\r\n").append(stored);
          CHECK(b.Text() == expected, b);
          CHECK(b.Caret() == b.TextLength() && b.SelectionLength() == 0, b);
          edited = true;
        } catch (const tw::CommandError& e) {
          // Refused whole: nothing changes, the selection included; the
          // error is the report.
          CHECK(b.Text() == before && refusals == refusalsBefore, b);
          CHECK(std::string_view(e.what()) == tw::kCapacityRefusal, b);
          CHECK(b.Anchor() == anchorBefore && b.Caret() == caretBefore, b);
        }
        break;
      }
      case Op::InsertLine: {
        LineNo i = in.ConsumeIntegralInRange<LineNo>(-1, b.DisplayLineCount() + 1);
        std::string s = Text(in, b, 32);
        try {
          b.InsertLine(i, s);
          const std::size_t stored = Admitted(b, s).size();
          CHECK(b.Text().size() == before.size() || b.Text().size() == before.size() + stored + 2, b);
          edited = b.Text() != before;
        } catch (const tw::CommandError& e) {
          CHECK(b.Text() == before && refusals == refusalsBefore, b);
          CHECK(std::string_view(e.what()) == tw::kCapacityRefusal, b);
          CHECK(b.Anchor() == anchorBefore && b.Caret() == caretBefore, b);
        }
        break;
      }
      case Op::SetLineWrap: {
        bool modified = b.ModifiedFlag();
        b.SetLineWrap(in.ConsumeBool());
        CHECK(b.Text() == before && b.ModifiedFlag() == modified && !b.CanUndo(), b);
        CHECK(b.Caret() == b.TextStart() && b.Anchor() == b.TextStart(), b);
        beforeStep.reset();
        break;
      }
      case Op::SetEncoding: {
        const bool modified = b.ModifiedFlag();
        const tw::TextEncoding was = b.Encoding();
        const auto to = in.ConsumeBool() ? tw::TextEncoding::Utf8 : tw::TextEncoding::Windows1252;
        const bool taken = b.SetEncoding(to);
        CHECK(taken == (to == was || to == tw::TextEncoding::Windows1252 || tw::IsValidUtf8(before)), b);
        CHECK(b.Text() == before && b.ModifiedFlag() == modified, b);
        CHECK(b.Encoding() == (taken ? to : was), b);
        if (taken && to != was) {
          CHECK(!b.CanUndo() && b.Caret() == b.TextStart() && b.SelectionLength() == 0, b);
          beforeStep.reset();
        }
        break;
      }
      case Op::AssignUtf8Text: {
        std::string t = in.ConsumeBool() ? Utf8Bytes(in, 128) : Bytes(in, 256);
        const bool taken = b.AssignText(t, tw::TextEncoding::Utf8);
        CHECK(taken == (static_cast<Pos>(t.size()) <= capacity), b);
        if (taken) {
          // Bytes that are not UTF-8 open as Windows-1252, none lost.
          CHECK(b.Text() == t, b);
          CHECK((b.Encoding() == tw::TextEncoding::Utf8) == tw::IsValidUtf8(t), b);
          CHECK(b.Caret() == b.TextStart() && !b.ModifiedFlag() && !b.CanUndo(), b);
          beforeStep.reset();
        } else {
          CHECK(b.Text() == before && refusals == refusalsBefore + 1, b);
        }
        break;
      }
      case Op::SetWrapMetrics: b.SetWrapMetrics(Metrics(in)); break;
      case Op::SetClipboard: clip.SetText(Text(in, b, 64)); break;
      case Op::ClearClipboard: clip.Clear(); break;
      case Op::SetModifiedFlag: b.SetModifiedFlag(in.ConsumeBool()); break;
    }
    // A refusal is reported once, and only by an edit that changed nothing.
    CHECK(refusals == refusalsBefore || (refusals == refusalsBefore + 1 && b.Text() == before), b);
    if (edited) {
      CHECK(b.ModifiedFlag() && b.CanUndo(), b);
      beforeStep = before;
    }
    CheckInvariants(b);
    if (events.size() == 1 && events[0].textChanged && !events[0].layoutChanged)
      CheckChangedLines(b, startsBefore, events[0]);
  }
  return 0;
}
