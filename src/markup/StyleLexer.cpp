// The CSS reader of the HtmlTokenizer: selectors, properties, values,
// strings, comments and at-rules, in a style sheet or a style attribute.
#include "markup/TokenizerRun.h"

namespace tw {

// Classes CSS code mostly a byte at a time, from the flags and braceDepth alone, while StyleCode
// hands open comments and strings to the readers shared with scripts. Braces, semicolons and
// at-signs are tested before the prelude, selector and value rules, because they change the state
// those rules depend on.
void TokenizerRun::StyleCodeByte(char quote) {
  using namespace scanflag;
  const char c = b[i];
  const char next = i + 1 < n ? b[i + 1] : '\0';
  auto clear = [&](std::uint8_t f) { s.flags &= static_cast<std::uint8_t>(~f); };
  auto one = [&](TokenKind kind) {
    Emit(kind, i, i + 1);
    ++i;
  };
  if (IsHtmlSpace(c)) return Spaces(TokenKind::Space);
  if (c == '/' && next == '*') {
    Emit(TokenKind::CssComment, i, i + 2);
    i += 2;
    s.sub = SubMode::BlockComment;
    return;
  }
  if (c == '"' || c == '\'') {
    one(TokenKind::CssString);
    s.sub = c == '"' ? SubMode::StringDouble : SubMode::StringSingle;
    return;
  }
  if (c == '{') {
    // Must run before the prelude flag is cleared and the depth raised. In "@media print { p {
    // color: red } }" the first { sets kCssRuleBlock at depth 0, so p at depth 1 is a selector and
    // color at depth 2 a property.
    if ((s.flags & kCssAtPrelude) && s.braceDepth == 0) s.flags |= kCssRuleBlock;
    clear(kCssAtPrelude | kCssInValue);
    if (s.braceDepth < 0xffff) ++s.braceDepth;
    return one(TokenKind::CssPunctuation);
  }
  if (c == '}') {
    if (s.braceDepth > 0) --s.braceDepth;
    clear(kCssAtPrelude | kCssInValue);
    if (s.braceDepth == 0) clear(kCssRuleBlock);
    return one(TokenKind::CssPunctuation);
  }
  if (c == ';') {
    clear(kCssAtPrelude | kCssInValue);
    return one(TokenKind::CssPunctuation);
  }
  if (c == '@') {
    std::size_t k = i + 1;
    while (k < n && (IsWordByte(b[k]) || b[k] == '-')) ++k;
    Emit(TokenKind::CssAtRule, i, k);
    i = k;
    s.flags |= kCssAtPrelude;
    return;
  }
  if (s.flags & kCssAtPrelude) return one(TokenKind::CssAtRule);
  const bool selectors = s.braceDepth == 0 || ((s.flags & kCssRuleBlock) && s.braceDepth == 1);
  if (selectors) return one(TokenKind::CssSelector);
  // Only a declaration's first colon separates; a later one, as in "src: url(x:y)", is part of the
  // value. The colon in "a:hover" has already gone out as selector text.
  if (c == ':' && !(s.flags & kCssInValue)) {
    s.flags |= kCssInValue;
    return one(TokenKind::CssPunctuation);
  }
  if (c == ',') return one(TokenKind::CssPunctuation);
  (void)quote;
  one((s.flags & kCssInValue) ? TokenKind::CssValue : TokenKind::CssProperty);
}

void TokenizerRun::StyleCode(char quote) {
  while (i < n && !StopsAt(i, quote)) {
    Point();
    if (i >= n) break;
    switch (s.sub) {
      case SubMode::Code: StyleCodeByte(quote); break;
      case SubMode::BlockComment: BlockComment(quote, TokenKind::CssComment); break;
      case SubMode::StringSingle: QuotedString(quote, '\'', TokenKind::CssString); break;
      case SubMode::StringDouble: QuotedString(quote, '"', TokenKind::CssString); break;
      // Style code has no templates, so this state turns into Code without using a byte, and the
      // next round reads it.
      case SubMode::Template: s.sub = SubMode::Code; break;
    }
  }
}

}  // namespace tw
