// EncodingDetection: byte-order marks, the NUL pattern of wide text, the
// declared charset and the bytes' own validity.
#include "editor/EncodingDetection.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/ByteScan.h"

namespace tw {

namespace {

constexpr std::size_t kDeclarationWindow = 1024;  // bytes searched for a charset
constexpr std::size_t kWideTextWindow = 512;      // bytes searched for the NUL pattern

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
  return out;
}

bool StartsWithNoCase(std::string_view bytes, std::string_view lowerPrefix) {
  return bytes.size() >= lowerPrefix.size() && Lower(bytes.substr(0, lowerPrefix.size())) == lowerPrefix;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<TextEncoding> EncodingForCharsetName(std::string_view name) {
  const std::string lower = Lower(Trim(name));
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::Utf8;
  for (std::string_view latin : {"windows-1252", "iso-8859-1", "latin1", "us-ascii", "ascii"})
    if (lower == latin) return TextEncoding::Windows1252;
  return std::nullopt;
}

// Positions in `head` whose every byte at (position mod step) == residue is
// NUL; an empty class does not count.
bool AllNulAt(std::string_view head, std::size_t step, std::size_t residue) {
  if (head.size() <= residue) return false;
  for (std::size_t i = residue; i < head.size(); i += step)
    if (head[i] != '\0') return false;
  return true;
}

// Wide text without a mark, seen by where its NULs fall: UTF-32 has a NUL
// in its top byte always and in the next one for every BMP character;
// UTF-16 in every other byte for Latin text. Two code units at least, so a
// short file that merely ends in a NUL is not taken for either.
std::optional<DetectedEncoding> WideTextByNuls(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, kWideTextWindow);
  std::array<bool, 4> nul4{};
  for (std::size_t r = 0; r < 4; ++r) nul4[r] = AllNulAt(head, 4, r);
  if (head.size() >= 8) {
    // Little-endian: byte 3 always NUL; UTF-16LE would show NULs at 1 and 3
    // but text at 2.
    if (nul4[3] && !nul4[0] && (nul4[2] || !nul4[1])) return DetectedEncoding::Utf32;
    if (nul4[0] && !nul4[3] && (nul4[1] || !nul4[2])) return DetectedEncoding::Utf32;
  }
  if (head.size() >= 4) {
    const bool evenNul = AllNulAt(head, 2, 0), oddNul = AllNulAt(head, 2, 1);
    if (evenNul != oddNul) return DetectedEncoding::Utf16;
  }
  return std::nullopt;
}

struct Attribute {
  std::string name;  // lower case
  std::string value;
};

// Reads the attributes of the tag whose name ends at `pos`, up to its '>'
// (or "?>") or the end of `head`; an attribute cut off by the end is dropped.
std::vector<Attribute> ReadAttributes(std::string_view head, std::size_t pos) {
  std::vector<Attribute> attributes;
  auto skipSpace = [&] {
    while (pos < head.size() && IsSpace(head[pos])) ++pos;
  };
  while (true) {
    while (pos < head.size() && (IsSpace(head[pos]) || head[pos] == '/')) ++pos;
    if (pos >= head.size() || head[pos] == '>' || StartsWith(head.substr(pos), "?>")) break;
    Attribute attribute;
    const std::size_t nameStart = pos;
    while (pos < head.size() && !IsSpace(head[pos]) && head[pos] != '=' && head[pos] != '>' &&
           head[pos] != '/' && !StartsWith(head.substr(pos), "?>"))
      ++pos;
    attribute.name = Lower(head.substr(nameStart, pos - nameStart));
    skipSpace();
    if (pos < head.size() && head[pos] == '=') {
      ++pos;
      skipSpace();
      if (pos >= head.size()) break;
      if (head[pos] == '"' || head[pos] == '\'') {
        const std::size_t close = head.find(head[pos], pos + 1);
        if (close == std::string_view::npos) break;
        attribute.value = head.substr(pos + 1, close - pos - 1);
        pos = close + 1;
      } else {
        const std::size_t valueStart = pos;
        while (pos < head.size() && !IsSpace(head[pos]) && head[pos] != '>' &&
               !StartsWith(head.substr(pos), "?>") && !StartsWith(head.substr(pos), "/>"))
          ++pos;
        if (pos >= head.size()) break;
        attribute.value = head.substr(valueStart, pos - valueStart);
      }
    }
    attributes.push_back(std::move(attribute));
  }
  return attributes;
}

const std::string* FindAttribute(const std::vector<Attribute>& attributes, std::string_view name) {
  for (const Attribute& a : attributes)
    if (a.name == name) return &a.value;
  return nullptr;
}

// The charset in a content-type value: "text/html; charset=utf-8".
std::optional<std::string> CharsetInContentType(std::string_view content) {
  const std::string lower = Lower(content);
  for (std::size_t at = lower.find("charset"); at != std::string::npos;
       at = lower.find("charset", at + 1)) {
    std::size_t pos = at + 7;
    while (pos < content.size() && IsSpace(content[pos])) ++pos;
    if (pos >= content.size() || content[pos] != '=') continue;
    ++pos;
    while (pos < content.size() && IsSpace(content[pos])) ++pos;
    if (pos >= content.size()) return std::nullopt;
    if (content[pos] == '"' || content[pos] == '\'') {
      const std::size_t close = content.find(content[pos], pos + 1);
      if (close == std::string_view::npos) return std::nullopt;
      return std::string(content.substr(pos + 1, close - pos - 1));
    }
    std::size_t end = pos;
    while (end < content.size() && !IsSpace(content[end]) && content[end] != ';') ++end;
    return std::string(content.substr(pos, end - pos));
  }
  return std::nullopt;
}

// The charset one <meta> or <?xml?> tag names, if any.
std::optional<std::string> CharsetOfTag(const std::vector<Attribute>& attributes, bool xml) {
  if (xml) {
    if (const std::string* encoding = FindAttribute(attributes, "encoding")) return *encoding;
    return std::nullopt;
  }
  if (const std::string* charset = FindAttribute(attributes, "charset")) return *charset;
  const std::string* httpEquiv = FindAttribute(attributes, "http-equiv");
  const std::string* content = FindAttribute(attributes, "content");
  if (httpEquiv && content && Lower(Trim(*httpEquiv)) == "content-type")
    return CharsetInContentType(*content);
  return std::nullopt;
}

}  // namespace

std::optional<TextEncoding> DeclaredEncoding(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, kDeclarationWindow);
  std::size_t pos = 0;
  while ((pos = head.find('<', pos)) != std::string_view::npos) {
    const std::string_view rest = head.substr(pos);
    if (StartsWith(rest, "<!--")) {
      // A declaration inside a comment declares nothing.
      const std::size_t end = head.find("-->", pos + 4);
      if (end == std::string_view::npos) break;
      pos = end + 3;
      continue;
    }
    const bool xml = StartsWithNoCase(rest, "<?xml");
    const bool meta = StartsWithNoCase(rest, "<meta");
    const std::size_t nameEnd = pos + 5;
    if ((xml || meta) && nameEnd < head.size() &&
        (IsSpace(head[nameEnd]) || (meta && head[nameEnd] == '/'))) {
      if (auto charset = CharsetOfTag(ReadAttributes(head, nameEnd), xml))
        if (auto encoding = EncodingForCharsetName(*charset)) return encoding;
    }
    ++pos;
  }
  return std::nullopt;
}

DetectedEncoding DetectEncoding(std::string_view bytes) {
  // UTF-32LE's mark begins with UTF-16LE's, so it is tested first.
  if (StartsWith(bytes, std::string_view("\xFF\xFE\x00\x00", 4)) ||
      StartsWith(bytes, std::string_view("\x00\x00\xFE\xFF", 4)))
    return DetectedEncoding::Utf32;
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) return DetectedEncoding::Utf16;
  // One pass for the common page, all ASCII: the bytes before the first
  // high one are valid UTF-8 whatever they are.
  const std::size_t firstHigh = FirstHighByte(bytes.data(), bytes.size());
  const bool anyHighByte = firstHigh < bytes.size();
  const bool valid = !anyHighByte || IsValidUtf8(bytes.substr(firstHigh));
  if (Utf8BomLength(bytes) > 0)
    return valid ? DetectedEncoding::Utf8 : DetectedEncoding::Windows1252;
  if (auto wide = WideTextByNuls(bytes)) return *wide;
  if (auto declared = DeclaredEncoding(bytes)) {
    if (*declared == TextEncoding::Utf8 && valid) return DetectedEncoding::Utf8;
    return DetectedEncoding::Windows1252;
  }
  return valid && anyHighByte ? DetectedEncoding::Utf8 : DetectedEncoding::Windows1252;
}

std::optional<TextEncoding> SupportedEncoding(DetectedEncoding detected) {
  switch (detected) {
    case DetectedEncoding::Windows1252: return TextEncoding::Windows1252;
    case DetectedEncoding::Utf8: return TextEncoding::Utf8;
    case DetectedEncoding::Utf16:
    case DetectedEncoding::Utf32: break;
  }
  return std::nullopt;
}

std::string_view EncodingName(DetectedEncoding detected) {
  switch (detected) {
    case DetectedEncoding::Windows1252: return EncodingName(TextEncoding::Windows1252);
    case DetectedEncoding::Utf8: return EncodingName(TextEncoding::Utf8);
    case DetectedEncoding::Utf16: return "UTF-16";
    case DetectedEncoding::Utf32: return "UTF-32";
  }
  return {};
}

}  // namespace tw
