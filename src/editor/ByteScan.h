// ByteScan: the passes that read every byte of a whole page (opening it,
// counting its characters) done sixteen bytes at a time where the processor
// has SSE2 (every x86-64) and eight at a time elsewhere, so a 16 MiB page
// costs a millisecond or two rather than tens.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16)
    if (const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))))
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
#endif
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
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    if (const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, cr), _mm_cmpeq_epi8(w, lf))))
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(m)));
  }
#endif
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
#if defined(__SSE2__)
  {
    const __m128i crByte = _mm_set1_epi8('\r'), lfByte = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
    __m128i crBefore = _mm_cvtsi32_si128(afterCr ? 0xFF : 0);  // byte 0: the byte before the block is a CR
    auto sum = [&zero](__m128i bytes) {
      const __m128i halves = _mm_sad_epu8(bytes, zero);
      return static_cast<std::size_t>(_mm_cvtsi128_si32(halves) + _mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
    };
    while (i + 16 <= n) {
      // Byte counters, summed before any can pass 255.
      __m128i crs = zero, lfs = zero, pairs = zero;
      const std::size_t end = i + 16 * std::min<std::size_t>((n - i) / 16, 255);
      for (; i < end; i += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i cr = _mm_cmpeq_epi8(w, crByte);
        const __m128i lf = _mm_cmpeq_epi8(w, lfByte);
        const __m128i afterCrs = _mm_or_si128(_mm_slli_si128(cr, 1), crBefore);
        crBefore = _mm_srli_si128(cr, 15);
        crs = _mm_sub_epi8(crs, cr);  // a match is -1
        lfs = _mm_sub_epi8(lfs, lf);
        pairs = _mm_sub_epi8(pairs, _mm_and_si128(afterCrs, lf));
      }
      c.cr += sum(crs);
      c.lf += sum(lfs);
      c.pairs += sum(pairs);
    }
  }
  if (i > 0) afterCr = p[i - 1] == '\r';
#endif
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

// Calls found(i) for each CR LF in [p, p + n), i being its CR's index, in
// order.
template <class Found>
void ForEachCrLf(const char* p, std::size_t n, Found found) {
  std::size_t i = 1;  // where the LF of a pair may stand
#if defined(__SSE2__)
  const __m128i crByte = _mm_set1_epi8('\r'), lfByte = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i lf = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), lfByte);
    const __m128i cr = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1)), crByte);
    for (auto pairs = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(cr, lf))); pairs != 0; pairs &= pairs - 1)
      found(i + static_cast<std::size_t>(std::countr_zero(pairs)) - 1);
  }
#endif
  for (; i < n; ++i)
    if (p[i] == '\n' && p[i - 1] == '\r') found(i - 1);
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
