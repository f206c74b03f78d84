// ByteScan: the passes that read every byte of a whole page (opening it,
// counting its characters) done eight bytes at a time, so a 16 MiB page
// costs a few milliseconds rather than tens.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tw {

static_assert(std::endian::native == std::endian::little, "the scans read byte i at bits 8i..8i+7 of a word");

namespace bytescan {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;

inline std::uint64_t Load(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// How many bytes of a mask from BytesEqual are set: a multiply, since the
// target's baseline has no population-count instruction.
inline std::size_t CountMarked(std::uint64_t mask) {
  return static_cast<std::size_t>(((mask >> 7) * kOnes) >> 56);
}

// 0x80 in each byte of w equal to b and 0 in every other: exact, since no
// byte's sum carries into the next.
inline std::uint64_t BytesEqual(std::uint64_t w, unsigned char b) {
  const std::uint64_t t = w ^ (kOnes * b);
  return ~(((t & ~kHigh) + ~kHigh) | t) & kHigh;
}

}  // namespace bytescan

// The index of the first byte over 7F in [p, p + n), or n.
inline std::size_t FirstHighByte(const char* p, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8)
    if (const std::uint64_t high = bytescan::Load(p + i) & bytescan::kHigh)
      return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) > 0x7F) return i;
  return n;
}

// The index of the first CR or LF in [p, p + n), or n.
inline std::size_t FirstLineEndByte(const char* p, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t w = bytescan::Load(p + i);
    if (const std::uint64_t m = bytescan::BytesEqual(w, '\r') | bytescan::BytesEqual(w, '\n'))
      return i + static_cast<std::size_t>(std::countr_zero(m)) / 8;
  }
  for (; i < n; ++i)
    if (p[i] == '\r' || p[i] == '\n') return i;
  return n;
}

struct LineEndCounts {
  std::size_t cr = 0;    // CR bytes, those of CR LF pairs included
  std::size_t lf = 0;    // LF bytes, likewise
  std::size_t pairs = 0; // CR LF pairs
};

// The line-end bytes of [p, p + n), read after a CR when `afterCr` (a pair
// whose CR came before p counts).
inline LineEndCounts CountLineEnds(const char* p, std::size_t n, bool afterCr = false) {
  LineEndCounts c;
  std::size_t i = 0;
  std::uint64_t carry = afterCr ? 1 : 0;  // 1 when the byte before i is a CR
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t w = bytescan::Load(p + i);
    const std::uint64_t cr = bytescan::BytesEqual(w, '\r');
    const std::uint64_t lf = bytescan::BytesEqual(w, '\n');
    if ((cr | lf | carry) == 0) continue;
    c.cr += bytescan::CountMarked(cr);
    c.lf += bytescan::CountMarked(lf);
    c.pairs += bytescan::CountMarked(((cr << 8) | (carry << 7)) & lf);
    carry = cr >> 63;
  }
  for (; i < n; ++i) {
    const char b = p[i];
    if (b == '\r') ++c.cr;
    if (b == '\n') {
      ++c.lf;
      if (carry) ++c.pairs;
    }
    carry = b == '\r' ? 1 : 0;
  }
  return c;
}

// UTF-8 bytes of [p, p + n) that start a character (all but continuation
// bytes 80..BF), and of those the ones that start a four-byte sequence
// (F0..FF), which are two UTF-16 units.
struct Utf8Starts {
  std::size_t starts = 0;
  std::size_t fourByte = 0;
};

inline Utf8Starts CountUtf8Starts(const char* p, std::size_t n) {
  Utf8Starts s;
  std::size_t i = 0;
  std::size_t continuations = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t w = bytescan::Load(p + i);
    if ((w & bytescan::kHigh) == 0) continue;
    // Bit 7 of each byte, with bits 6, 5 and 4 shifted up beside it.
    continuations += bytescan::CountMarked(w & ~(w << 1) & bytescan::kHigh);
    s.fourByte += bytescan::CountMarked(w & (w << 1) & (w << 2) & (w << 3) & bytescan::kHigh);
  }
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if ((c & 0xC0) == 0x80) ++continuations;
    if (c >= 0xF0) ++s.fourByte;
  }
  s.starts = n - continuations;
  return s;
}

}  // namespace tw
