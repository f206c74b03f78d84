// RecoveryRecord: encoding and checking the recovery file format.
#include "document/RecoveryRecord.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "platform/FileNames.h"

namespace tw {
namespace {

// Readable with `head`, so a user looking into the folder sees what it is.
constexpr std::string_view kHeader = "Tagwright recovery file 3\n";
// All three headers must stay the same length, since decoding skips kHeader.size() bytes whichever
// version it finds.
constexpr std::string_view kFirstHeader = "Tagwright recovery file 1\n";   // no identity field
constexpr std::string_view kSecondHeader = "Tagwright recovery file 2\n";  // no line-end field
constexpr std::string_view kLfLineEnds = "lf";
constexpr std::string_view kCrLfLineEnds = "crlf";
constexpr std::size_t kChecksumBytes = 32;  // SHA-256
constexpr std::size_t kMaxEncodingBytes = 32;

// IdentityBytes() and IdentityFrom() must agree on this count and on the order of the numbers; a
// change to either alters the file format.
constexpr std::size_t kIdentityNumbers = 7;
constexpr std::size_t kIdentityBytes = kIdentityNumbers * 8;

// Eight bytes, lowest first, whatever the machine's byte order: 300 becomes 2C 01 and six zero
// bytes. It also writes the identity's numbers, not only lengths.
void AppendLength(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t ReadNumber(std::string_view bytes) {
  std::uint64_t value = 0;
  // Going through unsigned char matters: where char is signed, a byte such as 0xFF would widen to
  // all ones and spoil the higher bytes.
  for (std::size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

// Empty when there is no identity; else its numbers in their field order.
std::string IdentityBytes(const std::optional<FileIdentity>& identity) {
  std::string out;
  if (!identity) return out;
  // The signed values pass through unsigned and back unchanged, so a time before 1970 survives the
  // round trip.
  const std::uint64_t numbers[kIdentityNumbers] = {
      identity->device,
      identity->inode,
      static_cast<std::uint64_t>(identity->size),
      static_cast<std::uint64_t>(identity->modifiedSeconds),
      static_cast<std::uint64_t>(identity->modifiedNanoseconds),
      static_cast<std::uint64_t>(identity->changedSeconds),
      static_cast<std::uint64_t>(identity->changedNanoseconds),
  };
  for (std::uint64_t n : numbers) AppendLength(out, n);
  return out;
}

// Reads without checking the size, so the caller must pass either nothing or exactly
// kIdentityBytes.
std::optional<FileIdentity> IdentityFrom(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  auto n = [&](std::size_t i) { return ReadNumber(bytes.substr(i * 8, 8)); };
  return FileIdentity{n(0),
                      n(1),
                      static_cast<qint64>(n(2)),
                      static_cast<qint64>(n(3)),
                      static_cast<qint64>(n(4)),
                      static_cast<qint64>(n(5)),
                      static_cast<qint64>(n(6))};
}

// SHA-256 with the processor's own instructions where it has them: a 16 MiB
// record is checksummed in a few milliseconds instead of some sixty, which
// is that much less time the writer competes with the typing. Elsewhere the
// toolkit's SHA-256 does it; the bytes are the same.
class Sha256 {
 public:
  // Whether fallback_ is set decides the path for the object's whole life; with it set, state_,
  // block_, pending_ and length_ stay unused.
  Sha256() {
    if (!HasShaInstructions()) fallback_.emplace(QCryptographicHash::Sha256);
  }

  // Takes input in pieces of any size. It first fills a partly filled block, then compresses whole
  // blocks straight from the input without copying, and keeps the tail, always under 64 bytes, for
  // the next call.
  void Add(std::string_view bytes) {
    if (fallback_) {
      fallback_->addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
      return;
    }
    length_ += bytes.size();
    if (pending_ > 0) {
      const std::size_t n = std::min(bytes.size(), kBlock - pending_);
      std::memcpy(block_.data() + pending_, bytes.data(), n);
      pending_ += n;
      bytes.remove_prefix(n);
      // The block is still not full and the input is used up. Going on would copy from the start
      // of block_ and reset pending_, losing the bytes that wait there.
      if (pending_ < kBlock) return;
      Compress(state_.data(), block_.data(), 1);
      pending_ = 0;
    }
    const std::size_t whole = bytes.size() / kBlock;
    if (whole > 0) Compress(state_.data(), reinterpret_cast<const unsigned char*>(bytes.data()), whole);
    bytes.remove_prefix(whole * kBlock);
    std::memcpy(block_.data(), bytes.data(), bytes.size());
    pending_ = bytes.size();
  }

  // Call it once, after the last Add(): on the processor path the padding goes into the state
  // itself, so a second call would give another digest.
  std::string Result() {
    if (fallback_) return fallback_->result().toStdString();
    // Taken before the padding is added, because Add() counts the padding into length_ as well.
    const std::uint64_t bits = length_ * 8;
    std::string padding(1, '\x80');
    // Sizes the 0x80 byte and its zeros so that the 8 length bytes end exactly on a block. With 55
    // bytes pending it is 1 byte (55 + 1 + 8 = 64); with 56 it is 64 bytes, which spills into a
    // second block (56 + 64 + 8 = 128).
    padding.resize(((pending_ + 1 + 8 + kBlock - 1) / kBlock) * kBlock - pending_ - 8, '\0');
    // SHA-256 wants the bit count highest byte first, the opposite of the record's own numbers.
    for (int i = 7; i >= 0; --i) padding.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    Add(padding);
    std::string digest;
    for (std::uint32_t word : state_)
      for (int i = 3; i >= 0; --i) digest.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
    return digest;
  }

 private:
  static constexpr std::size_t kBlock = 64;

#if defined(__x86_64__)
  static bool HasShaInstructions() {
    // Asked once per process. The SSE bits are read from c before the second query overwrites it.
    static const bool has = [] {
      unsigned a = 0, b = 0, c = 0, d = 0;
      if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
      const bool ssse3 = (c & bit_SSSE3) != 0, sse41 = (c & bit_SSE4_1) != 0;
      if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
      return ssse3 && sse41 && (b & bit_SHA) != 0;
    }();
    return has;
  }

  // May run only after HasShaInstructions() said yes, as the target attribute lets the compiler
  // use these instructions without any check of its own.
  __attribute__((target("sha,sse4.1,ssse3"))) static void Compress(std::uint32_t* state, const unsigned char* data,
                                                                  std::size_t blocks) {
    // The 16-byte alignment is required by the aligned load in the round loop.
    alignas(16) static constexpr std::uint32_t kRound[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
    };
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // The instructions keep the state as ABEF and CDGH.
    __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
    // The two shuffles, the align and the blend only reorder the eight words; the end of the
    // function undoes this, so state_ stays in plain a to h order between calls.
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);
    for (; blocks > 0; --blocks, data += kBlock) {
      const __m128i savedAbef = abef, savedCdgh = cdgh;
      __m128i w[4];
      for (int i = 0; i < 4; ++i)
        w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), byteSwap);
      for (int group = 0; group < 16; ++group) {
        // w is a ring of the last 16 schedule words, four to a vector. The first four groups use
        // the message as loaded; from group 4 on, the oldest vector is replaced by the next four
        // words.
        __m128i& x = w[group % 4];
        if (group >= 4) {
          const __m128i& last = w[(group + 3) % 4];
          const __m128i seventh = _mm_alignr_epi8(last, w[(group + 2) % 4], 4);
          x = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(x, w[(group + 1) % 4]), seventh), last);
        }
        __m128i k = _mm_add_epi32(x, _mm_load_si128(reinterpret_cast<const __m128i*>(kRound + 4 * group)));
        // Each instruction does two rounds with the low two words of k, and its result takes the
        // other half's role. After the pair, abef and cdgh hold what their names say again.
        cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
        k = _mm_shuffle_epi32(k, 0x0E);
        abef = _mm_sha256rnds2_epu32(abef, cdgh, k);
      }
      abef = _mm_add_epi32(abef, savedAbef);
      cdgh = _mm_add_epi32(cdgh, savedCdgh);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
  }
#else
  static bool HasShaInstructions() { return false; }
  // Never reached: without the instructions the constructor always sets fallback_.
  static void Compress(std::uint32_t*, const unsigned char*, std::size_t) {}
#endif

  std::optional<QCryptographicHash> fallback_;
  std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<unsigned char, kBlock> block_{};
  std::size_t pending_ = 0;     // bytes waiting in block_
  std::uint64_t length_ = 0;    // bytes added
};

std::string Checksum(std::string_view bytes) {
  Sha256 sha;
  sha.Add(bytes);
  return sha.Result();
}

// Reads length-prefixed fields from the front, refusing anything that runs
// past the end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  // The length is compared as 64 bits before it is narrowed, so a huge value cannot wrap. After a
  // refusal the length is already consumed, so the reader must not be used further. The view
  // returned points into the caller's bytes.
  std::optional<std::string_view> Field(std::size_t maxLength) {
    if (rest_.size() < 8) return std::nullopt;
    std::uint64_t length = 0;
    for (int i = 0; i < 8; ++i)
      length |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
    rest_.remove_prefix(8);
    if (length > maxLength || length > rest_.size()) return std::nullopt;
    const std::string_view field = rest_.substr(0, static_cast<std::size_t>(length));
    rest_.remove_prefix(static_cast<std::size_t>(length));
    return field;
  }

  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace

// An exact, case-sensitive match. RecoveryStore::Save() asks it before writing and decoding asks
// it again, so Save() writes no record that would be refused for its encoding.
bool IsKnownRecoveryEncoding(std::string_view encoding) {
  return encoding == kRecoveryWindows1252 || encoding == kRecoveryUtf8;
}

std::string EncodeRecoveryRecord(const RecoveryRecord& record) {
  std::string out;
  // Enough to avoid regrowth: the fixed parts come to at most 170 bytes with a known encoding, and
  // a UTF-16 unit takes at most three bytes in UTF-8.
  out.reserve(record.text.size() + 256 + static_cast<std::size_t>(record.fileName.size()) * 3);
  const std::string_view text[] = {record.text};
  EncodeRecoveryRecord(record, text, [&out](std::string_view bytes) {
    out += bytes;
    return true;
  });
  return out;
}

bool EncodeRecoveryRecord(const RecoveryRecord& fields, std::span<const std::string_view> text,
                          const RecoveryByteSink& sink) {
  Sha256 checksum;
  const auto give = [&](std::string_view bytes) {
    checksum.Add(bytes);
    return sink(bytes);
  };
  // The length stands before the text in the record, so it must be summed before any piece is
  // sent.
  std::uint64_t textLength = 0;
  for (std::string_view piece : text) textLength += piece.size();

  // The name's own bytes: UTF-8 for any name that is, as the first records had it.
  const QByteArray name = FileNameBytes(fields.fileName);
  std::string before(kHeader);
  AppendLength(before, fields.encoding.size());
  before += fields.encoding;
  AppendLength(before, static_cast<std::uint64_t>(name.size()));
  before.append(name.constData(), static_cast<std::size_t>(name.size()));
  AppendLength(before, textLength);
  if (!give(before)) return false;

  for (std::string_view piece : text) {
    while (!piece.empty()) {
      // A piece of 2.5 MiB goes out as 1, 1 and 0.5 MiB. The store's sink asks whether to go on at
      // each call, so this also bounds how long giving up takes.
      const std::string_view chunk = piece.substr(0, kRecoveryTextChunk);
      if (!give(chunk)) return false;
      piece.remove_prefix(chunk.size());
    }
  }

  const std::string identity = IdentityBytes(fields.identity);
  std::string after;
  AppendLength(after, identity.size());
  after += identity;
  const std::string_view lineEnds = fields.lfLineEnds ? kLfLineEnds : kCrLfLineEnds;
  AppendLength(after, lineEnds.size());
  after += lineEnds;
  // Not through give(): the digest covers these last fields but not itself, and both leave in one
  // call. A record stopped earlier has no digest and does not decode.
  checksum.Add(after);
  after += checksum.Result();
  return sink(after);
}

std::optional<RecoveryRecord> DecodeRecoveryRecord(std::string_view bytes) {
  const bool first = bytes.substr(0, kFirstHeader.size()) == kFirstHeader;
  const bool second = bytes.substr(0, kSecondHeader.size()) == kSecondHeader;
  // This size check comes before the subtraction below, which would wrap on shorter input.
  if (bytes.size() < kHeader.size() + kChecksumBytes ||
      (!first && !second && bytes.substr(0, kHeader.size()) != kHeader))
    return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  // Checked before any field is parsed, so damage is caught here; the later checks catch records
  // that are whole but not well formed.
  if (Checksum(body) != bytes.substr(body.size())) return std::nullopt;

  FieldReader reader(body.substr(kHeader.size()));
  const auto encoding = reader.Field(kMaxEncodingBytes);
  // Each field is read only if the one before it was, because a refused field leaves the reader at
  // no meaningful place.
  const auto name = encoding ? reader.Field(body.size()) : std::nullopt;
  const auto text = name ? reader.Field(body.size()) : std::nullopt;
  // Version 1 gets an empty identity here, which IdentityFrom() turns into none.
  const auto identity = first ? std::optional<std::string_view>(std::string_view())
                              : text ? reader.Field(kIdentityBytes) : std::nullopt;
  const auto lineEnds = first || second ? std::optional<std::string_view>(kCrLfLineEnds)
                        : identity        ? reader.Field(kCrLfLineEnds.size())
                                          : std::nullopt;
  // The order matters: text is set only when encoding is, so encoding may be dereferenced last.
  // Bytes left over after the final field also refuse the record.
  if (!text || !identity || !lineEnds || !reader.AtEnd() || !IsKnownRecoveryEncoding(*encoding))
    return std::nullopt;
  // The reader only capped the length at 56, so a shorter, non-empty identity must be refused
  // before its seven numbers are read.
  if (!identity->empty() && identity->size() != kIdentityBytes) return std::nullopt;
  if (*lineEnds != kLfLineEnds && *lineEnds != kCrLfLineEnds) return std::nullopt;

  const QByteArray nameBytes(name->data(), static_cast<qsizetype>(name->size()));
  // Text and encoding are copied out of the views, so the record does not depend on the caller's
  // bytes.
  RecoveryRecord record{std::string(*text), std::string(*encoding), FileNameFromBytes(nameBytes),
                        IdentityFrom(*identity)};
  record.lfLineEnds = *lineEnds == kLfLineEnds;
  return record;
}

}  // namespace tw
