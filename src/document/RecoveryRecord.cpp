// RecoveryRecord: encoding and checking the recovery file format.
#include "document/RecoveryRecord.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <cstdint>

#include "platform/FileNames.h"

namespace tw {
namespace {

// Readable with `head`, so a user looking into the folder sees what it is.
constexpr std::string_view kHeader = "Tagwright recovery file 3\n";
constexpr std::string_view kFirstHeader = "Tagwright recovery file 1\n";   // no identity field
constexpr std::string_view kSecondHeader = "Tagwright recovery file 2\n";  // no line-end field
constexpr std::string_view kLfLineEnds = "lf";
constexpr std::string_view kCrLfLineEnds = "crlf";
constexpr std::size_t kChecksumBytes = 32;  // SHA-256
constexpr std::size_t kMaxEncodingBytes = 32;

constexpr std::size_t kIdentityNumbers = 7;
constexpr std::size_t kIdentityBytes = kIdentityNumbers * 8;

void AppendLength(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t ReadNumber(std::string_view bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

// Empty when there is no identity; else its numbers in their field order.
std::string IdentityBytes(const std::optional<FileIdentity>& identity) {
  std::string out;
  if (!identity) return out;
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

std::string Checksum(std::string_view bytes) {
  const QByteArray hash = QCryptographicHash::hash(
      QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
  return hash.toStdString();
}

// Reads length-prefixed fields from the front, refusing anything that runs
// past the end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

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

bool IsKnownRecoveryEncoding(std::string_view encoding) {
  return encoding == kRecoveryWindows1252 || encoding == kRecoveryUtf8;
}

std::string EncodeRecoveryRecord(const RecoveryRecord& record) {
  std::string out;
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
  QCryptographicHash checksum(QCryptographicHash::Sha256);
  const auto give = [&](std::string_view bytes) {
    checksum.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return sink(bytes);
  };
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
  checksum.addData(QByteArrayView(after.data(), static_cast<qsizetype>(after.size())));
  after += checksum.result().toStdString();
  return sink(after);
}

std::optional<RecoveryRecord> DecodeRecoveryRecord(std::string_view bytes) {
  const bool first = bytes.substr(0, kFirstHeader.size()) == kFirstHeader;
  const bool second = bytes.substr(0, kSecondHeader.size()) == kSecondHeader;
  if (bytes.size() < kHeader.size() + kChecksumBytes ||
      (!first && !second && bytes.substr(0, kHeader.size()) != kHeader))
    return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  if (Checksum(body) != bytes.substr(body.size())) return std::nullopt;

  FieldReader reader(body.substr(kHeader.size()));
  const auto encoding = reader.Field(kMaxEncodingBytes);
  const auto name = encoding ? reader.Field(body.size()) : std::nullopt;
  const auto text = name ? reader.Field(body.size()) : std::nullopt;
  const auto identity = first ? std::optional<std::string_view>(std::string_view())
                              : text ? reader.Field(kIdentityBytes) : std::nullopt;
  const auto lineEnds = first || second ? std::optional<std::string_view>(kCrLfLineEnds)
                        : identity        ? reader.Field(kCrLfLineEnds.size())
                                          : std::nullopt;
  if (!text || !identity || !lineEnds || !reader.AtEnd() || !IsKnownRecoveryEncoding(*encoding))
    return std::nullopt;
  if (!identity->empty() && identity->size() != kIdentityBytes) return std::nullopt;
  if (*lineEnds != kLfLineEnds && *lineEnds != kCrLfLineEnds) return std::nullopt;

  const QByteArray nameBytes(name->data(), static_cast<qsizetype>(name->size()));
  RecoveryRecord record{std::string(*text), std::string(*encoding), FileNameFromBytes(nameBytes),
                        IdentityFrom(*identity)};
  record.lfLineEnds = *lineEnds == kLfLineEnds;
  return record;
}

}  // namespace tw
