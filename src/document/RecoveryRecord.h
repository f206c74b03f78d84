// RecoveryRecord: what a recovery file keeps of an unsaved document, and the
// byte format that detects a damaged file instead of loading part of it.
#pragma once

#include <QString>

#include "document/FileIdentity.h"
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

// The encodings a record may name; anything else makes the file unreadable,
// so whoever restores a record never meets a name it cannot map.
inline constexpr std::string_view kRecoveryWindows1252 = "windows-1252";
inline constexpr std::string_view kRecoveryUtf8 = "utf-8";

struct RecoveryRecord {
  RecoveryRecord() = default;
  RecoveryRecord(std::string text, std::string encoding, QString fileName,
                 std::optional<FileIdentity> identity = std::nullopt)
      : text(std::move(text)), encoding(std::move(encoding)), fileName(std::move(fileName)), identity(identity) {}

  std::string text;      // the document's bytes exactly as the editor holds them
  std::string encoding;  // kRecoveryWindows1252 or kRecoveryUtf8
  QString fileName;      // full path; empty for a document never saved
  // The named file as it was when the text was last loaded from or saved to
  // it, so a Save after the restore still sees another program's change.
  std::optional<FileIdentity> identity;
  bool lfLineEnds = false;  // the document's file ends its lines with LF, not CR LF

  bool operator==(const RecoveryRecord&) const = default;
};

// Files larger than this are taken as damaged rather than read into memory;
// it is far above anything the editor can hold.
inline constexpr std::size_t kMaxRecoveryFileBytes = 256u * 1024 * 1024;

bool IsKnownRecoveryEncoding(std::string_view encoding);

// A header line with the format version, the four fields with their
// lengths (the identity empty or six 64-bit numbers), and a SHA-256 of
// everything before it, then the line-end style. Records of the earlier
// versions, without the identity or the line ends (CR LF), are still read.
std::string EncodeRecoveryRecord(const RecoveryRecord& record);

// The text's bytes go to a sink in ranges of at most this, each checksummed
// just before it goes, so a writer reads them once, from cache.
inline constexpr std::size_t kRecoveryTextChunk = std::size_t{1} << 20;

// Takes the record's bytes in order; false stops the encoding.
using RecoveryByteSink = std::function<bool(std::string_view bytes)>;

// The same bytes as EncodeRecoveryRecord(), given to `sink` as they are made,
// with the text taken from `text` (its pieces in order; `fields.text` is not
// read), so a 16 MiB text is never joined into one more copy. False when
// the sink stopped it.
bool EncodeRecoveryRecord(const RecoveryRecord& fields, std::span<const std::string_view> text,
                          const RecoveryByteSink& sink);

// Nothing unless the bytes are one whole, undamaged record of this version.
std::optional<RecoveryRecord> DecodeRecoveryRecord(std::string_view bytes);

}  // namespace tw
