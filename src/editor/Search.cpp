// Search: the needle matcher over a document's bytes, and Replace / Replace All.
#include "editor/Search.h"

#include "editor/CaseFold.h"
#include "editor/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tw {
namespace {

unsigned char ByteAt(std::string_view s, Pos i) {
  return static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
}

Pos Size(std::string_view s) { return static_cast<Pos>(s.size()); }

// Bytes of the character at i: a well-formed sequence, or one byte standing alone.
Pos Utf8CharLength(std::string_view s, Pos i) { return std::max(1, Utf8SequenceLength(s, i)); }

// A byte standing alone gets a value outside Unicode, so it equals only itself.
constexpr char32_t kLoneByteBase = 0x110000;

// The character at i as search compares it: folded by Unicode simple case
// folding, a lone byte as itself.
struct FoldedChar {
  char32_t code;
  Pos length;  // bytes
};

FoldedChar FoldedCharAt(std::string_view s, Pos i) {
  const DecodedChar d = DecodeUtf8Char(s, i);
  if (!d.valid) return {kLoneByteBase + ByteAt(s, i), 1};
  return {FoldCase(d.codePoint), d.length};
}

constexpr Pos kWholeText = PTRDIFF_MAX;

enum class MatchKind {
  ExactBytes,   // match case on, either encoding
  FoldedBytes,  // case-blind Windows-1252: one byte, one letter
  FoldedChars,  // case-blind UTF-8: characters decoded and folded
};

TextRange Clamped(TextRange range, Pos size) {
  range.start = std::clamp<Pos>(range.start, 0, size);
  range.end = std::clamp<Pos>(range.end, 0, size);
  if (range.start > range.end) std::swap(range.start, range.end);
  return range;
}

// One needle prepared for one text; all positions are byte indices into it.
class NeedleMatcher {
 public:
  NeedleMatcher(std::string_view text, std::string_view needle, const MatchRules& rules)
      : text_(text), needle_(needle), utf8_(rules.encoding == TextEncoding::Utf8) {
    searchable_ = !needle.empty() && needle.find_first_of("\r\n") == std::string_view::npos;
    if (!searchable_) return;
    if (rules.matchCase) {
      kind_ = MatchKind::ExactBytes;
      canStartMatch_[static_cast<unsigned char>(needle[0])] = true;
    } else if (!utf8_) {
      kind_ = MatchKind::FoldedBytes;
      for (int b = 0; b < 256; ++b) fold1252_[b] = FoldWindows1252(static_cast<unsigned char>(b));
      for (char c : needle) foldedBytes_.push_back(static_cast<char>(fold1252_[static_cast<unsigned char>(c)]));
      for (int b = 0; b < 256; ++b) {
        canStartMatch_[b] = fold1252_[b] == static_cast<unsigned char>(foldedBytes_[0]);
      }
    } else {
      kind_ = MatchKind::FoldedChars;
      for (Pos i = 0; i < Size(needle);) {
        const FoldedChar c = FoldedCharAt(needle, i);
        foldedChars_.push_back(c.code);
        i += c.length;
      }
      // An ASCII byte is a whole character; any other byte may start one
      // that folds to the needle's first (the kelvin sign folds to k).
      for (int b = 0; b < 256; ++b) {
        canStartMatch_[b] = b >= 0x80 || FoldCase(static_cast<char32_t>(b)) == foldedChars_[0];
      }
    }
  }

  bool Searchable() const { return searchable_; }

  // The byte just past a match that starts at `start`, if one does.
  std::optional<Pos> MatchEndAt(Pos start) const {
    if (!searchable_ || start < 0 || start > Size(text_) || !IsCharStart(start)) return std::nullopt;
    return MatchEndAtCharStart(start);
  }

  // The first match starting at or after `from` and before `startsBefore`.
  std::optional<TextRange> FirstStartingFrom(Pos from, Pos startsBefore = kWholeText) const {
    if (!searchable_) return std::nullopt;
    const Pos size = std::min(startsBefore, Size(text_));
    if (kind_ == MatchKind::ExactBytes) {
      const Pos length = Size(needle_);
      const Pos windowEnd = std::min(size + length - 1, Size(text_));  // room for a match starting last
      const std::string_view window = text_.substr(0, static_cast<std::size_t>(windowEnd));
      for (auto at = window.find(needle_, static_cast<std::size_t>(from)); at != std::string_view::npos;
           at = window.find(needle_, at + 1)) {
        const Pos start = static_cast<Pos>(at);
        if (IsCharStart(start) && IsCharStart(start + length)) return TextRange{start, start + length};
      }
      return std::nullopt;
    }
    Pos start = from;
    if (!utf8_) {
      // Every byte a character: a loop of its own, kept free of the UTF-8
      // walk's calls so the scan stays as tight as the bytes allow.
      for (; start < size; ++start) {
        if (!canStartMatch_[ByteAt(text_, start)]) continue;
        if (auto end = MatchEndAtCharStart(start)) return TextRange{start, *end};
      }
      return std::nullopt;
    }
    while (start < size && !IsCharStart(start)) ++start;
    // Local copies: the UTF-8 walk is a call the compiler cannot see into,
    // and members would be read again after each one.
    const std::string_view text = text_;
    const std::array<bool, 256> canStart = canStartMatch_;
    while (start < size) {
      const unsigned char b = ByteAt(text, start);
      if (canStart[b]) {
        if (auto end = MatchEndAtCharStart(start)) return TextRange{start, *end};
      }
      start += b >= 0x80 ? Utf8CharLength(text, start) : 1;
    }
    return std::nullopt;
  }

  // Among the matches that end at or before `limit` (and start at or after
  // `startsFrom`), the one starting last.
  std::optional<TextRange> LastEndingBy(Pos limit, Pos startsFrom = 0) const {
    if (!searchable_) return std::nullopt;
    limit = std::min(limit, Size(text_));
    for (Pos start = limit - 1; start >= std::max<Pos>(startsFrom, 0); --start) {
      if (!canStartMatch_[ByteAt(text_, start)] || !IsCharStart(start)) continue;
      if (auto end = MatchEndAtCharStart(start); end && *end <= limit) return TextRange{start, *end};
    }
    return std::nullopt;
  }

  // No match is longer: each needle character matches one of at most four bytes.
  Pos LongestMatch() const {
    return kind_ == MatchKind::FoldedChars ? 4 * static_cast<Pos>(foldedChars_.size()) : Size(needle_);
  }

  Pos NextCharStart(Pos p) const {
    return utf8_ ? p + Utf8CharLength(text_, p) : p + 1;
  }

 private:
  bool IsCharStart(Pos p) const { return !utf8_ || tw::IsCharStart(text_, p); }

  bool FoldedBytesEqualAt(Pos start) const {
    for (Pos k = 0; k < Size(foldedBytes_); ++k) {
      if (fold1252_[ByteAt(text_, start + k)] != static_cast<unsigned char>(foldedBytes_[k])) return false;
    }
    return true;
  }

  std::optional<Pos> MatchEndAtCharStart(Pos start) const {
    const Pos size = Size(text_);
    switch (kind_) {
      case MatchKind::ExactBytes: {
        const Pos end = start + Size(needle_);
        if (end > size || text_.compare(static_cast<std::size_t>(start), needle_.size(), needle_) != 0) {
          return std::nullopt;
        }
        if (!IsCharStart(end)) return std::nullopt;
        return end;
      }
      case MatchKind::FoldedBytes: {
        const Pos end = start + Size(foldedBytes_);
        if (end > size || !FoldedBytesEqualAt(start)) return std::nullopt;
        return end;
      }
      case MatchKind::FoldedChars: {
        Pos at = start;
        for (char32_t wanted : foldedChars_) {
          if (at >= size) return std::nullopt;
          const unsigned char b = ByteAt(text_, at);
          if (b < 0x80) {  // most of an HTML page: no decoding needed
            if (static_cast<char32_t>(b >= 'A' && b <= 'Z' ? b + 32 : b) != wanted) return std::nullopt;
            ++at;
            continue;
          }
          const FoldedChar c = FoldedCharAt(text_, at);
          if (c.code != wanted) return std::nullopt;
          at += c.length;
        }
        return at;
      }
    }
    return std::nullopt;
  }

  std::string_view text_;
  std::string_view needle_;
  bool utf8_;
  bool searchable_ = false;
  MatchKind kind_ = MatchKind::ExactBytes;
  std::array<unsigned char, 256> fold1252_{};  // CaseFold's Windows-1252 fold, at hand
  std::string foldedBytes_;              // the needle, Windows-1252 folded
  std::vector<char32_t> foldedChars_;    // the needle's characters, folded
  std::array<bool, 256> canStartMatch_{};  // byte values a match may begin with
};

}  // namespace

std::optional<TextRange> FindMatch(std::string_view text, std::string_view needle,
                                   TextRange selection, const SearchOptions& options) {
  const NeedleMatcher matcher(text, needle, options.rules);
  if (!matcher.Searchable()) return std::nullopt;
  const TextRange sel = Clamped(selection, Size(text));
  // Wrapping round, only what the first pass did not cover is searched again.
  if (!options.backwards) {
    if (auto match = matcher.FirstStartingFrom(sel.end)) return match;
    if (!options.wrapAround) return std::nullopt;
    auto fromTop = matcher.FirstStartingFrom(0, sel.end);
    // Back to the selection: prefer any other match, e.g. one overlapping it.
    if (fromTop && *fromTop == sel) {
      if (auto other = matcher.FirstStartingFrom(matcher.NextCharStart(sel.start), sel.end)) return other;
    }
    return fromTop;
  }
  if (auto match = matcher.LastEndingBy(sel.start)) return match;
  if (!options.wrapAround) return std::nullopt;
  const Pos notYetSearched = sel.start - matcher.LongestMatch() + 1;
  auto fromBottom = matcher.LastEndingBy(Size(text), notYetSearched);
  if (fromBottom && *fromBottom == sel) {
    if (auto other = matcher.LastEndingBy(sel.end - 1, notYetSearched)) return other;
  }
  return fromBottom;
}

bool IsMatch(std::string_view text, std::string_view needle, TextRange range, const MatchRules& rules) {
  const NeedleMatcher matcher(text, needle, rules);
  const auto end = matcher.MatchEndAt(range.start);
  return end && *end == range.end;
}

ReplaceAllResult ReplaceAll(std::string_view text, std::string_view needle, std::string_view replacement,
                            const MatchRules& rules, Pos capacity) {
  const NeedleMatcher matcher(text, needle, rules);
  ReplaceAllResult result;
  result.text.reserve(std::min(text.size(), static_cast<std::size_t>(std::max<Pos>(capacity, 0))));
  Pos copiedUpTo = 0;
  // Once the text built so far passes the capacity the result can only be
  // longer; stop building but go on counting.
  auto append = [&](std::string_view piece) {
    if (!result.fits) return;
    result.text.append(piece);
    if (Size(result.text) > capacity) {
      result.fits = false;
      std::string().swap(result.text);
    }
  };
  while (auto match = matcher.FirstStartingFrom(copiedUpTo)) {
    ++result.count;
    append(text.substr(static_cast<std::size_t>(copiedUpTo), static_cast<std::size_t>(match->start - copiedUpTo)));
    append(replacement);
    copiedUpTo = match->end;
  }
  append(text.substr(static_cast<std::size_t>(copiedUpTo)));
  return result;
}

}  // namespace tw
