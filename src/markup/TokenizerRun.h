// TokenizerRun: one pass of the HtmlTokenizer over a piece of bytes, the
// cursor its HTML, CSS and JavaScript readers share.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "markup/HtmlTokenizer.h"

namespace tw {

constexpr bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
constexpr bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
// Letters, digits, _ and $, and every byte of a non-ASCII character, so a
// UTF-8 sequence never splits between two tokens.
constexpr bool IsWordByte(char c) {
  return IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// "script", "style", "textarea", "title"; empty for None.
std::string_view RawElementName(RawElement e);

class TokenizerRun {
 public:
  TokenizerRun(HtmlTokenizer& tokenizer, std::string_view bytes, Pos basePos, std::vector<Token>* out,
               std::vector<TagRecord>* tagsOut, bool withLanguages)
      : self(tokenizer), s(tokenizer.state), b(bytes.data()), n(bytes.size()), base(basePos),
        tokens(out), tags(tagsOut), languages(withLanguages) {}

  void Run();
  void TellMarker(ScanMarker* m) {
    marker = m;
    markAt = 0;
  }

 private:
  // A point where the scan could start afresh: told to the marker when it
  // asked for it; it may stop the scan here.
  void Point() {
    if (i < markAt || !marker) return;
    const Pos next = marker->At(base + static_cast<Pos>(i), s);
    if (next < 0) n = i;
    else markAt = next - base > static_cast<Pos>(i) ? static_cast<std::size_t>(next - base) : i + 1;
  }

  void Emit(TokenKind kind, std::size_t from, std::size_t to) {
    if (!tokens || to <= from) return;
    const Pos f = base + static_cast<Pos>(from), t = base + static_cast<Pos>(to);
    if (!tokens->empty() && tokens->back().kind == kind && tokens->back().to == f) tokens->back().to = t;
    else tokens->push_back({f, t, kind});
  }

  // HTML (HtmlTokenizer.cpp).
  void Data();
  void Markup();
  void BeginTag(std::size_t open, std::size_t nameFrom, bool end);
  void EndTag(std::size_t delimiterLength);
  void TagBody();
  void AfterAttrName();
  void BeforeAttrValue();
  void QuotedValue(char quote);
  void CommentBody();
  void UpToGreater(TokenKind kind);
  void RawText();
  void Rcdata();
  void RawEndTag();
  void Spaces(TokenKind kind);
  void TextWithRefs(std::size_t to, TokenKind kind);
  std::size_t CharRefLength(std::size_t j) const;
  // Whether the end tag of the raw text's element starts at k.
  bool RawEndAt(std::size_t k) const;
  std::size_t RawEndFrom(std::size_t k) const;
  // Where a script or style sheet stops: the attribute's quote, or (quote
  // '\0') its element's end tag.
  bool StopsAt(std::size_t k, char quote) const {
    return quote ? b[k] == quote : b[k] == '<' && RawEndAt(k);
  }

  // JavaScript (ScriptLexer.cpp) and CSS (StyleLexer.cpp): read up to the
  // stop (left unread) or the end of the piece.
  void ScriptCode(char quote);
  void ScriptCodeToken(char quote);
  void ScriptTemplate(char quote);
  void StyleCode(char quote);
  void StyleCodeByte(char quote);
  // Shared by both: a string up to its delimiter (or an unescaped line
  // break), and a /* */ comment.
  void QuotedString(char quote, char delimiter, TokenKind kind);
  void BlockComment(char quote, TokenKind kind);

  HtmlTokenizer& self;
  ScanState& s;
  const char* b;
  std::size_t n;
  std::size_t i = 0;
  Pos base;
  std::vector<Token>* tokens;
  std::vector<TagRecord>* tags;
  bool languages;
  ScanMarker* marker = nullptr;
  std::size_t markAt = static_cast<std::size_t>(-1);
};

}  // namespace tw
