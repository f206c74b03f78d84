// The JavaScript reader of the HtmlTokenizer: keywords, strings, template
// literals, numbers, comments, and regular expressions where a slash can
// start one.
#include <algorithm>
#include <array>

#include "markup/TokenizerRun.h"

namespace tw {

namespace {

// Reads script bytes into tokens: ScriptCode picks a reader by s.sub, and that reader emits from
// i, moves i on and leaves s.sub naming what comes next. A scan can therefore break off inside a
// comment, string or template and go on later from s alone. StyleCode shares BlockComment and
// QuotedString, so a change to either also changes how CSS reads.
constexpr std::array<std::string_view, 44> kKeywords = {
    "async", "await", "break", "case", "catch", "class", "const", "continue", "debugger",
    "default", "delete", "do", "else", "enum", "export", "extends", "false", "finally",
    "for", "function", "if", "import", "in", "instanceof", "let", "new", "null", "of",
    "return", "static", "super", "switch", "this", "throw", "true", "try", "typeof",
    "undefined", "var", "void", "while", "with", "yield", "get"};

// After these a slash starts a regular expression, not a division.
constexpr std::array<std::string_view, 14> kBeforeExpression = {
    "await", "case", "delete", "do", "else", "in", "instanceof", "new", "of",
    "return", "throw", "typeof", "void", "yield"};

// The words need not be sorted, and kKeywords is not: "get" stands after "yield", where a binary
// search could miss it.
template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& words, std::string_view w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

}  // namespace

void TokenizerRun::BlockComment(char quote, TokenKind kind) {
  std::size_t k = i;
  while (k < n && !StopsAt(k, quote)) {
    if (b[k] == '*' && k + 1 < n && b[k + 1] == '/') {
      k += 2;
      s.sub = SubMode::Code;
      break;
    }
    ++k;
  }
  Emit(kind, i, k);
  i = k;
}

void TokenizerRun::QuotedString(char quote, char delimiter, TokenKind kind) {
  std::size_t k = i;
  while (k < n && !StopsAt(k, quote)) {
    const char c = b[k];
    if (c == delimiter) {
      ++k;
      s.sub = SubMode::Code;
      s.flags &= static_cast<std::uint8_t>(~scanflag::kRegexAllowed);
      break;
    }
    if (c == '\\') {
      // A backslash before a line break carries the string on to the next line.
      if (k + 1 < n && !StopsAt(k + 1, quote))
        k += (b[k + 1] == '\r' && k + 2 < n && b[k + 2] == '\n') ? 3 : 2;
      else ++k;
      continue;
    }
    if (IsLineBreak(c)) {  // an unended string ends with its line
      // The break itself is left for the code reader. When it is the first byte here, i does not
      // move, and only the change of s.sub keeps the caller's loop going.
      s.sub = SubMode::Code;
      break;
    }
    ++k;
  }
  Emit(kind, i, k);
  i = k;
}

void TokenizerRun::ScriptTemplate(char quote) {
  std::size_t k = i;
  while (k < n && !StopsAt(k, quote)) {
    const char c = b[k];
    if (c == '`') {
      Emit(TokenKind::JsTemplate, i, k + 1);
      i = k + 1;
      s.sub = SubMode::Code;
      s.flags &= static_cast<std::uint8_t>(~scanflag::kRegexAllowed);
      return;
    }
    if (c == '$' && k + 1 < n && b[k + 1] == '{') {
      Emit(TokenKind::JsTemplate, i, k);
      Emit(TokenKind::JsPunctuation, k, k + 2);
      i = k + 2;
      if (s.templateDepth < 255) {
        // Saves the outer brace count as the lowest byte, for the matching } to take back: with
        // braceDepth 2 and outerBraces 0x01 this gives 0x0102, and the } restores 2 and 0x01. A
        // fifth level shifts the oldest byte out.
        s.outerBraces = (s.outerBraces << 8) | std::min<std::uint32_t>(s.braceDepth, 255);
        s.braceDepth = 0;
        ++s.templateDepth;
      }
      s.sub = SubMode::Code;
      s.flags |= scanflag::kRegexAllowed;
      return;
    }
    // An escape is stepped over as a pair, so neither \` ends the template nor \${ opens code.
    k += (c == '\\' && k + 1 < n && !StopsAt(k + 1, quote)) ? 2 : 1;
  }
  Emit(TokenKind::JsTemplate, i, k);
  i = k;
}

void TokenizerRun::ScriptCodeToken(char quote) {
  const char c = b[i];
  const char next = i + 1 < n ? b[i + 1] : '\0';
  auto regexAllowed = [&](bool on) {
    if (on) s.flags |= scanflag::kRegexAllowed;
    else s.flags &= static_cast<std::uint8_t>(~scanflag::kRegexAllowed);
  };
  auto punctuation = [&](bool regexAfter) {
    Emit(TokenKind::JsPunctuation, i, i + 1);
    ++i;
    regexAllowed(regexAfter);
  };
  if (IsHtmlSpace(c)) return Spaces(TokenKind::Space);
  if (c == '/') {
    if (next == '/') {
      std::size_t k = i;
      while (k < n && !IsLineBreak(b[k]) && !StopsAt(k, quote)) ++k;
      // Comments leave the regex flag alone, so the token before them still decides what a later
      // slash means.
      Emit(TokenKind::JsComment, i, k);
      i = k;
      return;
    }
    if (next == '*') {
      Emit(TokenKind::JsComment, i, i + 2);
      i += 2;
      s.sub = SubMode::BlockComment;
      return;
    }
    // Tested after both comment forms, so "//" is never an empty regular expression.
    if (s.flags & scanflag::kRegexAllowed) {
      std::size_t k = i + 1;
      bool inClass = false;
      while (k < n && !IsLineBreak(b[k]) && !StopsAt(k, quote)) {
        const char r = b[k];
        if (r == '\\') {
          k += (k + 1 < n && !IsLineBreak(b[k + 1]) && !StopsAt(k + 1, quote)) ? 2 : 1;
          continue;
        }
        ++k;
        // A slash inside brackets does not end the expression: /[/]/g is one token of six bytes,
        // flag included.
        if (r == '[') inClass = true;
        else if (r == ']') inClass = false;
        else if (r == '/' && !inClass) {
          while (k < n && IsWordByte(b[k])) ++k;  // its flags
          break;
        }
      }
      Emit(TokenKind::JsRegex, i, k);
      i = k;
      regexAllowed(false);
      return;
    }
    return punctuation(true);
  }
  if (c == '\'' || c == '"') {
    Emit(TokenKind::JsString, i, i + 1);
    ++i;
    s.sub = c == '"' ? SubMode::StringDouble : SubMode::StringSingle;
    return;
  }
  if (c == '`') {
    Emit(TokenKind::JsTemplate, i, i + 1);
    ++i;
    s.sub = SubMode::Template;
    return;
  }
  if (IsDigit(c) || (c == '.' && IsDigit(next))) {
    const bool hex = c == '0' && (next == 'x' || next == 'X');
    std::size_t k = i + 1;
    while (k < n) {
      const char d = b[k];
      if (IsWordByte(d) || d == '.') ++k;
      else if ((d == '+' || d == '-') && !hex && (b[k - 1] == 'e' || b[k - 1] == 'E')) ++k;
      else break;
    }
    Emit(TokenKind::JsNumber, i, k);
    i = k;
    regexAllowed(false);
    return;
  }
  if (IsWordByte(c)) {
    std::size_t k = i + 1;
    while (k < n && IsWordByte(b[k])) ++k;
    const std::string_view word(b + i, k - i);
    const bool keyword = Holds(kKeywords, word);
    Emit(keyword ? TokenKind::JsKeyword : TokenKind::JsIdentifier, i, k);
    i = k;
    // A word must be in both lists to allow a regular expression: after "return" a slash starts
    // one, after "this" or a plain name it divides.
    regexAllowed(keyword && Holds(kBeforeExpression, word));
    return;
  }
  // Braces are counted only inside ${ }, where they decide where the
  // template goes on; counting them elsewhere would only make line states
  // differ that read the same.
  if (c == '{') {
    if (s.templateDepth > 0 && s.braceDepth < 0xffff) ++s.braceDepth;
    return punctuation(true);
  }
  if (c == '}') {
    // A } with no brace open since the last ${ closes that ${ }. In `${ {a} }` the inner brace
    // raises the count to 1, the first } lowers it to 0, and the second goes back to the
    // template's literal part.
    if (s.templateDepth > 0 && s.braceDepth == 0) {
      Emit(TokenKind::JsPunctuation, i, i + 1);
      ++i;
      s.braceDepth = static_cast<std::uint16_t>(s.outerBraces & 0xff);
      s.outerBraces >>= 8;
      --s.templateDepth;
      s.sub = SubMode::Template;
      return;
    }
    if (s.braceDepth > 0) --s.braceDepth;
    return punctuation(true);
  }
  if (c == ')' || c == ']') return punctuation(false);
  return punctuation(true);
}

void TokenizerRun::ScriptCode(char quote) {
  while (i < n && !StopsAt(i, quote)) {
    Point();
    // Tested again after Point(), because ScriptCodeToken reads b[i] without a check of its own.
    if (i >= n) break;
    switch (s.sub) {
      case SubMode::Code: ScriptCodeToken(quote); break;
      case SubMode::BlockComment: BlockComment(quote, TokenKind::JsComment); break;
      case SubMode::StringSingle: QuotedString(quote, '\'', TokenKind::JsString); break;
      case SubMode::StringDouble: QuotedString(quote, '"', TokenKind::JsString); break;
      case SubMode::Template: ScriptTemplate(quote); break;
    }
  }
}

}  // namespace tw
