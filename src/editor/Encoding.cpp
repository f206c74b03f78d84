// Encoding: UTF-8 validity, character boundaries, one-character decoding.
#include "editor/Encoding.h"

#include <algorithm>

#include "editor/ByteScan.h"

namespace tw {

namespace {

unsigned char ByteAt(std::string_view bytes, Pos pos) {
  // The cast matters where char is signed: a byte such as 0xE2 would come out negative and pass
  // the `< 0x80` test for ASCII. The index is not checked here, so callers test the range first.
  return static_cast<unsigned char>(bytes[static_cast<std::size_t>(pos)]);
}

Pos Size(std::string_view bytes) { return static_cast<Pos>(bytes.size()); }

Pos Clamp(std::string_view bytes, Pos pos) { return std::clamp<Pos>(pos, 0, Size(bytes)); }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string_view EncodingName(TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

// Gives 0 for a position outside the bytes and for whatever starts no well-formed sequence.
// Callers that walk the text must turn that 0 into a step of one byte, or they would stand still.
int Utf8SequenceLength(std::string_view bytes, Pos pos) {
  if (pos < 0 || pos >= Size(bytes)) return 0;
  const unsigned char lead = ByteAt(bytes, pos);
  if (lead < 0x80) return 1;
  int length = 0;
  // The second byte's range also rules out overlong forms (E0, F0),
  // surrogates (ED) and code points past U+10FFFF (F4).
  unsigned char low = 0x80, high = 0xBF;
  // 0xC0 and 0xC1 could only begin overlong forms, so like a stray continuation byte they fall
  // through to the final 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the bytes is malformed, and this test must precede the reads
  // of its later bytes.
  if (pos + length > Size(bytes)) return 0;
  const unsigned char second = ByteAt(bytes, pos + 1);
  if (second < low || second > high) return 0;
  for (int i = 2; i < length; ++i)
    if (!IsContinuation(ByteAt(bytes, pos + i))) return 0;
  return length;
}

bool IsValidUtf8(std::string_view bytes) {
  Pos pos = 0;
  while (pos < Size(bytes)) {
    // Plain ASCII runs are the common case; skip them a word at a time.
    if (ByteAt(bytes, pos) < 0x80) {
      pos += static_cast<Pos>(FirstHighByte(bytes.data() + pos, bytes.size() - static_cast<std::size_t>(pos)));
      continue;
    }
    const int length = Utf8SequenceLength(bytes, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

// Position 0 and the end of the bytes count as starts, which also stops the backward walk in
// CharStartAtOrBefore.
bool IsCharStart(std::string_view bytes, Pos pos) {
  if (pos <= 0 || pos >= Size(bytes)) return true;
  if (!IsContinuation(ByteAt(bytes, pos))) return true;
  // Inside a character only if a well-formed sequence starting up to three
  // bytes back reaches over pos. Sequences never overlap (their later bytes
  // are continuation bytes, their first byte is not), so this local test
  // agrees with a walk from the start.
  for (Pos back = 1; back <= 3 && pos - back >= 0; ++back) {
    const unsigned char b = ByteAt(bytes, pos - back);
    if (IsContinuation(b)) continue;
    // In E2 82 AC, position 2 finds E2 two back with length 3, so it lies inside. After a
    // malformed lead the length is 0, so the stray byte counts as its own character.
    return Utf8SequenceLength(bytes, pos - back) <= back;
  }
  return true;
}

Pos CharStartAtOrBefore(std::string_view bytes, Pos pos) {
  pos = Clamp(bytes, pos);
  while (!IsCharStart(bytes, pos)) --pos;
  return pos;
}

Pos NextCharStart(std::string_view bytes, Pos pos) {
  if (pos < 0) return 0;
  if (pos >= Size(bytes)) return Size(bytes);
  const Pos start = CharStartAtOrBefore(bytes, pos);
  // A position inside a character moves to that character's end; a malformed byte is stepped over
  // alone.
  return start + std::max(1, Utf8SequenceLength(bytes, start));
}

Pos PrevCharStart(std::string_view bytes, Pos pos) {
  pos = Clamp(bytes, pos);
  if (pos == 0) return 0;
  // The byte before pos belongs to the previous character, or to the same one when pos is inside
  // it; either way its start is the answer.
  return CharStartAtOrBefore(bytes, pos - 1);
}

// Each malformed byte counts as one character: 41 E2 82 gives 3.
Pos CountChars(std::string_view bytes) {
  Pos count = 0;
  for (Pos pos = 0; pos < Size(bytes); ++count)
    pos += std::max(1, Utf8SequenceLength(bytes, pos));
  return count;
}

Pos NextCharStart(std::string_view bytes, Pos pos, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return NextCharStart(bytes, pos);
  return std::clamp<Pos>(pos + 1, 0, Size(bytes));
}

Pos PrevCharStart(std::string_view bytes, Pos pos, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return PrevCharStart(bytes, pos);
  return std::max<Pos>(Clamp(bytes, pos) - 1, 0);
}

Pos CharStartAtOrBefore(std::string_view bytes, Pos pos, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return CharStartAtOrBefore(bytes, pos);
  return Clamp(bytes, pos);
}

Pos CountChars(std::string_view bytes, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? CountChars(bytes) : Size(bytes);
}

DecodedChar DecodeUtf8Char(std::string_view bytes, Pos pos) {
  if (pos < 0 || pos >= Size(bytes)) return {};
  const int length = Utf8SequenceLength(bytes, pos);
  // The length of 1 lets a decoding loop move past the bad byte.
  if (length == 0) return {kReplacementCharacter, 1, false};
  const unsigned char lead = ByteAt(bytes, pos);
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = lead & kLeadMask[length];
  // E2 82 AC: the mask leaves 2, then 0x82, then 0x20AC.
  for (int i = 1; i < length; ++i) cp = (cp << 6) | (ByteAt(bytes, pos + i) & 0x3F);
  return {cp, length, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Neither range has a well-formed encoding; written as they are, they would make bytes
  // IsValidUtf8 rejects.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
  auto put = [&out](char32_t b) { out.push_back(static_cast<char>(b)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    // 0xE9 becomes C3 A9.
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

Pos Utf8BomLength(std::string_view bytes) {
  // substr clips to what is there, so shorter text simply compares unequal.
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

}  // namespace tw
