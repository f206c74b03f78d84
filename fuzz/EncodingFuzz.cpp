// EncodingFuzz: arbitrary bytes through detection, the UTF-8 character walks
// and the Unicode conversions; checks that a UTF-8 document stays valid
// UTF-8 under deletion and insertion at the boundaries the walks give.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/CaseFold.h"
#include "editor/Encoding.h"
#include "editor/EncodingDetection.h"
#include "editor/UnicodeText.h"

namespace {

using tw::Pos;
using tw::TextEncoding;

// Aborting makes the fuzzer record the input as a crash, and no later check runs on a broken
// state.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// The do/while makes the macro one statement, so it can stand as the body of an unbraced if or
// for.
#define CHECK(cond) \
  do {              \
    if (!(cond)) Fail(#cond); \
  } while (0)

std::string WithoutNuls(std::string_view bytes) {
  std::string out;
  for (char c : bytes)
    if (c != '\0') out.push_back(c);
  return out;
}

// Takes the bytes unfiltered, so the walks must also hold on malformed UTF-8 and on NULs. Empty
// input skips the loop and must count as 0 characters.
void CheckWalks(std::string_view bytes) {
  const Pos size = static_cast<Pos>(bytes.size());
  Pos count = 0;
  for (Pos pos = 0; pos < size; ++count) {
    CHECK(tw::IsCharStart(bytes, pos));
    const Pos next = tw::NextCharStart(bytes, pos);
    // Progress of at least one byte is what ends the loop; the upper bounds keep a truncated last
    // character from running past the end.
    CHECK(next > pos && next - pos <= 4 && next <= size);
    CHECK(tw::PrevCharStart(bytes, next) == pos);
    // From inside a character the walks must reach its edges: for E2 82 AC at 0, offsets 1 and 2
    // both give 0 backwards and 3 forwards.
    for (Pos inside = pos + 1; inside < next; ++inside) {
      CHECK(!tw::IsCharStart(bytes, inside));
      CHECK(tw::CharStartAtOrBefore(bytes, inside) == pos);
      CHECK(tw::NextCharStart(bytes, inside) == next);
      CHECK(tw::PrevCharStart(bytes, inside) == pos);
    }
    pos = next;
  }
  CHECK(tw::CountChars(bytes) == count);
}

void CheckConversions(std::string_view bytes) {
  const std::string text = WithoutNuls(bytes);  // a document never holds a NUL
  // Needs no validity test, unlike UTF-8 below: every non-NUL byte must survive the round trip.
  CHECK(tw::EncodeFromUtf32(tw::DecodeToUtf32(text, TextEncoding::Windows1252),
                            TextEncoding::Windows1252) == text);
  CHECK(tw::EncodeFromUtf16(tw::DecodeToUtf16(text, TextEncoding::Windows1252),
                            TextEncoding::Windows1252) == text);
  if (tw::IsValidUtf8(text)) {
    CHECK(tw::EncodeFromUtf32(tw::DecodeToUtf32(text, TextEncoding::Utf8), TextEncoding::Utf8) == text);
    CHECK(tw::EncodeFromUtf16(tw::DecodeToUtf16(text, TextEncoding::Utf8), TextEncoding::Utf8) == text);
  }
  // Whatever arrives from outside is stored as valid UTF-8.
  std::u16string units(bytes.size() / 2, u'\0');
  // Pairs the raw bytes low byte first, dropping an odd last one. 3D D8 becomes 0xD83D, so lone
  // surrogates occur, and 00 00 gives a NUL unit that must not reach the stored text.
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  const std::string stored = tw::EncodeFromUtf16(units, TextEncoding::Utf8);
  CHECK(tw::IsValidUtf8(stored));
  CHECK(stored.find('\0') == std::string::npos);
  // Folding must be idempotent, so folding text already folded changes nothing.
  for (char16_t u : units) CHECK(tw::FoldCase(tw::FoldCase(u)) == tw::FoldCase(u));
}

// Edits at character boundaries of valid UTF-8 leave valid UTF-8.
void CheckEditsKeepUtf8Valid(std::string_view bytes) {
  const std::string text = WithoutNuls(bytes);
  if (!tw::IsValidUtf8(text) || text.empty()) return;
  const Pos size = static_cast<Pos>(text.size());
  // The first input byte picks the offset, with size itself allowed, then it snaps back to a
  // character start: E2 82 AC gives 226 % 4 = 2, which becomes 0.
  const Pos at = tw::CharStartAtOrBefore(text, static_cast<Pos>(static_cast<unsigned char>(bytes[0])) % (size + 1));
  const Pos before = tw::PrevCharStart(text, at), after = tw::NextCharStart(text, at);
  std::string backspace = text, del = text, typed = text;
  backspace.erase(static_cast<std::size_t>(before), static_cast<std::size_t>(at - before));
  del.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(after - at));
  // Inserts characters of two, three and four bytes.
  typed.insert(static_cast<std::size_t>(at), tw::EncodeFromUtf32(U"\u00E9\u20AC\U0001F600", TextEncoding::Utf8));
  CHECK(tw::IsValidUtf8(backspace));
  CHECK(tw::IsValidUtf8(del));
  CHECK(tw::IsValidUtf8(typed));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tw::DetectedEncoding detected = tw::DetectEncoding(bytes);
  // Checked in one direction only: valid UTF-8 may be detected as something else.
  if (detected == tw::DetectedEncoding::Utf8) CHECK(tw::IsValidUtf8(bytes));
  CheckWalks(bytes);
  CheckConversions(bytes);
  CheckEditsKeepUtf8Valid(bytes);
  return 0;
}
