// HtmlTokenizer: the HTML modes here; the script and style sheet lexers in
// ScriptLexer.cpp and StyleLexer.cpp read through the same run.
#include "markup/HtmlTokenizer.h"

#include <cstring>

#include "markup/TokenizerRun.h"

namespace tw {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

namespace {

// Any name but these four gives None, and the content of such an element is read as ordinary
// markup.
RawElement RawElementNamed(std::string_view name) {
  if (SameNameIgnoringCase(name, "script")) return RawElement::Script;
  if (SameNameIgnoringCase(name, "style")) return RawElement::Style;
  if (SameNameIgnoringCase(name, "textarea")) return RawElement::Textarea;
  if (SameNameIgnoringCase(name, "title")) return RawElement::Title;
  return RawElement::None;
}

// Anything longer than two bytes that starts with "on" counts as an event attribute: "onclick"
// does, a bare "on" does not.
AttrLanguage AttrLanguageNamed(std::string_view name) {
  if (SameNameIgnoringCase(name, "style")) return AttrLanguage::Css;
  if (name.size() > 2 && AsciiLower(name[0]) == 'o' && AsciiLower(name[1]) == 'n') return AttrLanguage::Js;
  return AttrLanguage::Plain;
}

}  // namespace

// None gives an empty name, which RawEndAt takes to mean that no end tag can match.
std::string_view RawElementName(RawElement e) {
  switch (e) {
    case RawElement::Script: return "script";
    case RawElement::Style: return "style";
    case RawElement::Textarea: return "textarea";
    case RawElement::Title: return "title";
    case RawElement::None: break;
  }
  return {};
}

// The name must be followed by a space, '/' or '>', and that byte must lie in the piece:
// "</title>" ends a title, but "</titles>" does not, nor does "</title" as the last bytes.
bool TokenizerRun::RawEndAt(std::size_t k) const {
  const std::string_view name = RawElementName(s.element);
  if (name.empty() || k + 2 + name.size() >= n || b[k] != '<' || b[k + 1] != '/') return false;
  if (!SameNameIgnoringCase(std::string_view(b + k + 2, name.size()), name)) return false;
  const char after = b[k + 2 + name.size()];
  return IsHtmlSpace(after) || after == '/' || after == '>';
}

// Gives the length from the '&' on, or 0 when no reference starts there. A numeric one may lack
// its semicolon, so "&#65" gives 4 and "&#x41;" gives 6, while a named one needs it: "&amp;" gives
// 5 and "&amp " gives 0. Names are not checked against a list.
std::size_t TokenizerRun::CharRefLength(std::size_t j) const {
  std::size_t k = j + 1;
  if (k < n && b[k] == '#') {
    ++k;
    const bool hex = k < n && (b[k] == 'x' || b[k] == 'X');
    if (hex) ++k;
    const std::size_t digits = k;
    while (k < n && (hex ? IsHexDigit(b[k]) : IsDigit(b[k]))) ++k;
    // "&#" or "&#x" without a digit is plain text.
    if (k == digits) return 0;
    if (k < n && b[k] == ';') ++k;
    return k - j;
  }
  if (k >= n || !IsAsciiLetter(b[k])) return 0;
  while (k < n && (IsAsciiLetter(b[k]) || IsDigit(b[k]))) ++k;
  return k < n && b[k] == ';' ? k + 1 - j : 0;
}

void TokenizerRun::TextWithRefs(std::size_t to, TokenKind kind) {
  while (i < to) {
    // References matter only to tokens, so without them the whole range is passed in one step.
    // Text that starts with '&' makes the next Emit an empty range.
    const void* amp = tokens ? std::memchr(b + i, '&', to - i) : nullptr;
    const std::size_t j = amp ? static_cast<std::size_t>(static_cast<const char*>(amp) - b) : to;
    Emit(kind, i, j);
    i = j;
    if (i >= to) break;
    const std::size_t ref = CharRefLength(i);
    // A '&' that starts no reference is passed as one plain byte, which keeps the loop moving.
    const std::size_t len = ref > 0 && i + ref <= to ? ref : 1;
    Emit(ref > 0 ? TokenKind::CharRef : kind, i, i + len);
    i += len;
  }
}

// Reads up to the end of the name and leaves the rest to TagBody. Callers have checked that the
// name starts with a letter, so it is never empty.
void TokenizerRun::BeginTag(std::size_t open, std::size_t nameFrom, bool end) {
  std::size_t k = nameFrom;
  while (k < n && !IsHtmlSpace(b[k]) && b[k] != '/' && b[k] != '>') ++k;
  Emit(TokenKind::TagDelimiter, open, nameFrom);
  Emit(TokenKind::TagName, nameFrom, k);
  const std::string_view name(b + nameFrom, k - nameFrom);
  // The element is only noted here; its raw content begins once EndTag has read the '>'.
  s.element = end ? RawElement::None : RawElementNamed(name);
  s.flags = end ? scanflag::kEndTag : 0;
  s.attr = AttrLanguage::Plain;
  s.html = HtmlMode::TagBody;
  if (tags) {
    // Kept in the tokenizer, not in this run, because the '>' may come in a later piece. The
    // closing position stays 0 until EndTag fills it in.
    self.pending_ = TagRecord{base + static_cast<Pos>(open), base + static_cast<Pos>(nameFrom),
                              base + static_cast<Pos>(k), 0, end};
    self.pendingValid_ = true;
  }
  i = k;
}

// The length is 1 for ">" and 2 for "/>". Both are treated alike, so <script/> still starts raw
// text.
void TokenizerRun::EndTag(std::size_t delimiterLength) {
  Emit(TokenKind::TagDelimiter, i, i + delimiterLength);
  i += delimiterLength;
  // Read before the state is reset below, which wipes the flag.
  const bool endTag = (s.flags & scanflag::kEndTag) != 0;
  if (tags && self.pendingValid_) {
    self.pending_.close = base + static_cast<Pos>(i);
    tags->push_back(self.pending_);
  }
  self.pendingValid_ = false;
  // The element outlives the reset because RawEndAt needs its name to find the matching end tag.
  const RawElement element = endTag ? RawElement::None : s.element;
  s = ScanState{};
  s.element = element;
  if (element == RawElement::Script || element == RawElement::Style) s.html = HtmlMode::RawText;
  else if (element != RawElement::None) s.html = HtmlMode::Rcdata;
}

// Sorts out what a '<' begins. Every branch takes at least that byte, and a '<' that begins
// nothing, as in "a < b", becomes text. Past the end the next byte counts as '\0', which matches
// no branch.
void TokenizerRun::Markup() {
  const std::size_t j = i;  // at '<'
  const char next = j + 1 < n ? b[j + 1] : '\0';
  if (IsAsciiLetter(next)) return BeginTag(j, j + 1, false);
  if (next == '/') {
    const char after = j + 2 < n ? b[j + 2] : '\0';
    if (IsAsciiLetter(after)) return BeginTag(j, j + 2, true);
    if (after == '>') {  // </> is dropped whole
      Emit(TokenKind::Declaration, j, j + 3);
      i = j + 3;
      return;
    }
    // "</" before anything else, such as "</3", starts a declaration that runs to the next '>'.
    Emit(TokenKind::Declaration, j, j + 2);
    s.html = HtmlMode::Declaration;
    i = j + 2;
    return;
  }
  if (next == '!') {
    if (j + 3 < n && b[j + 2] == '-' && b[j + 3] == '-') {
      i = j + 4;
      // <!--> and <!---> are whole (empty) comments.
      std::size_t shut = 0;
      // CommentBody starts after the opening dashes and would look for a fresh "-->", so these two
      // short forms have to be caught here.
      if (i < n && b[i] == '>') shut = 1;
      else if (i + 1 < n && b[i] == '-' && b[i + 1] == '>') shut = 2;
      Emit(TokenKind::Comment, j, i + shut);
      i += shut;
      s.html = shut ? HtmlMode::Data : HtmlMode::Comment;
      return;
    }
    // Nine bytes are "<!" and the seven letters. Only the first two are taken now; UpToGreater
    // reads the word with the rest.
    const bool doctype = j + 9 <= n && SameNameIgnoringCase(std::string_view(b + j + 2, 7), "doctype");
    Emit(doctype ? TokenKind::Doctype : TokenKind::Declaration, j, j + 2);
    s.html = doctype ? HtmlMode::Doctype : HtmlMode::Declaration;
    i = j + 2;
    return;
  }
  if (next == '?') {
    Emit(TokenKind::Instruction, j, j + 1);
    s.html = HtmlMode::Instruction;
    i = j + 1;
    return;
  }
  Emit(TokenKind::Text, j, j + 1);
  i = j + 1;
}

// Without a '>' in the piece the rest is taken and the mode stays, so the next piece goes on.
// Quotes are not heeded: a '>' inside a quoted doctype string ends it too.
void TokenizerRun::UpToGreater(TokenKind kind) {
  const void* gt = std::memchr(b + i, '>', n - i);
  const std::size_t k = gt ? static_cast<std::size_t>(static_cast<const char*>(gt) - b) + 1 : n;
  Emit(kind, i, k);
  i = k;
  if (gt) s.html = HtmlMode::Data;
}

// Both "-->" and "--!>" end a comment. If neither comes, the mode stays Comment for the next
// piece. Neither holds a line feed, so a piece cut after one never splits them.
void TokenizerRun::CommentBody() {
  std::size_t k = i;
  while (k < n) {
    const void* dash = std::memchr(b + k, '-', n - k);
    if (!dash) {
      k = n;
      break;
    }
    k = static_cast<std::size_t>(static_cast<const char*>(dash) - b);
    if (k + 2 < n && b[k + 1] == '-' && b[k + 2] == '>') {
      Emit(TokenKind::Comment, i, k + 3);
      i = k + 3;
      s.html = HtmlMode::Data;
      return;
    }
    if (k + 3 < n && b[k + 1] == '-' && b[k + 2] == '!' && b[k + 3] == '>') {
      Emit(TokenKind::Comment, i, k + 4);
      i = k + 4;
      s.html = HtmlMode::Data;
      return;
    }
    // One dash at a time, so that in "--->" the match beginning at the second dash is found.
    ++k;
  }
  Emit(TokenKind::Comment, i, n);
  i = n;
}

// The mode is left as it is, so spaces may stand around the '=' of an attribute, even across
// lines.
void TokenizerRun::Spaces(TokenKind kind) {
  std::size_t k = i;
  while (k < n && IsHtmlSpace(b[k])) ++k;
  Emit(kind, i, k);
  i = k;
}

// Takes one item of a tag per call and always at least one byte; AfterAttrName and BeforeAttrValue
// rely on that when they hand over without reading.
void TokenizerRun::TagBody() {
  const char c = b[i];
  if (IsHtmlSpace(c)) return Spaces(TokenKind::Space);
  if (c == '>') return EndTag(1);
  if (c == '/') {
    if (i + 1 < n && b[i + 1] == '>') return EndTag(2);
    Emit(TokenKind::TagDelimiter, i, i + 1);
    ++i;
    return;
  }
  // An attribute name: its first byte may be anything, '=' included.
  std::size_t k = i + 1;
  while (k < n && !IsHtmlSpace(b[k]) && b[k] != '/' && b[k] != '>' && b[k] != '=') ++k;
  Emit(TokenKind::AttrName, i, k);
  // Attributes of an end tag are always plain, so their values are never read as CSS or
  // JavaScript.
  s.attr = (s.flags & scanflag::kEndTag) ? AttrLanguage::Plain
                                          : AttrLanguageNamed(std::string_view(b + i, k - i));
  s.html = HtmlMode::AfterAttrName;
  i = k;
}

void TokenizerRun::AfterAttrName() {
  const char c = b[i];
  if (IsHtmlSpace(c)) return Spaces(TokenKind::Space);
  if (c == '=') {
    Emit(TokenKind::AttrEquals, i, i + 1);
    ++i;
    s.html = HtmlMode::BeforeAttrValue;
    return;
  }
  s.html = HtmlMode::TagBody;  // the next attribute, or the tag's end
}

void TokenizerRun::BeforeAttrValue() {
  const char c = b[i];
  if (IsHtmlSpace(c)) return Spaces(TokenKind::Space);
  // In <a href=> the value is missing, and the '>' is left for TagBody to end the tag.
  if (c == '>') {
    s.html = HtmlMode::TagBody;
    return;
  }
  if (c == '"' || c == '\'') {
    Emit(TokenKind::AttrValue, i, i + 1);
    ++i;
    s.html = c == '"' ? HtmlMode::AttrValueDouble : HtmlMode::AttrValueSingle;
    s.sub = SubMode::Code;
    // Of the old flags only the end tag mark is kept, since EndTag still needs it. The rest of the
    // nested state starts afresh for each value.
    s.flags = static_cast<std::uint8_t>((s.flags & scanflag::kEndTag) | scanflag::kRegexAllowed);
    s.templateDepth = 0;
    s.outerBraces = 0;
    s.braceDepth = s.attr == AttrLanguage::Css ? 1 : 0;  // a style attribute is a block's inside
    return;
  }
  std::size_t k = i;
  while (k < n && !IsHtmlSpace(b[k]) && b[k] != '>') ++k;
  // A '/' does not end an unquoted value: <a href=/x/> has the value "/x/" and closes with a plain
  // '>'. Such values are not read as CSS or JavaScript, even for style or event attributes.
  TextWithRefs(k, TokenKind::AttrValue);
  s.html = HtmlMode::TagBody;
}

void TokenizerRun::QuotedValue(char quote) {
  if (languages && s.attr == AttrLanguage::Css) StyleCode(quote);
  else if (languages && s.attr == AttrLanguage::Js) ScriptCode(quote);
  else {
    const void* q = std::memchr(b + i, quote, n - i);
    const std::size_t k = q ? static_cast<std::size_t>(static_cast<const char*>(q) - b) : n;
    TextWithRefs(k, TokenKind::AttrValue);
  }
  // If the closing quote is not in this piece, mode and nested state stay, and the next piece
  // reads on inside the value.
  if (i < n && b[i] == quote) {
    Emit(TokenKind::AttrValue, i, i + 1);
    ++i;
    s.html = HtmlMode::TagBody;
    // Leftovers of the value are cleared because states are compared whole: the same place in a
    // tag must give the same state whatever value came before.
    s.attr = AttrLanguage::Plain;
    s.sub = SubMode::Code;
    s.flags &= scanflag::kEndTag;
    s.braceDepth = 0;
    s.templateDepth = 0;
    s.outerBraces = 0;
  }
}

// Call only where RawEndAt holds; the name is taken to start two bytes on, after the "</".
void TokenizerRun::RawEndTag() {
  BeginTag(i, i + 2, true);
}

// Where the element's own end tag starts, at or after k; the end when none.
std::size_t TokenizerRun::RawEndFrom(std::size_t k) const {
  while (k < n) {
    const void* lt = std::memchr(b + k, '<', n - k);
    if (!lt) return n;
    k = static_cast<std::size_t>(static_cast<const char*>(lt) - b);
    // Any other '<' is content, such as the one in "if (a<b)" or in another element's tag.
    if (RawEndAt(k)) return k;
    ++k;
  }
  return n;
}

void TokenizerRun::RawText() {
  // A '\0' for the quote says that the code is not inside an attribute value.
  if (languages && s.element == RawElement::Script) ScriptCode('\0');
  else if (languages && s.element == RawElement::Style) StyleCode('\0');
  else {
    const std::size_t k = RawEndFrom(i);
    Emit(TokenKind::Space, i, k);  // unread, and so shown plain
    i = k;
  }
  if (i < n) RawEndTag();
}

// Unlike raw text, the content of textarea and title has its character references read, but no tag
// other than its own end tag counts.
void TokenizerRun::Rcdata() {
  TextWithRefs(RawEndFrom(i), TokenKind::Text);
  if (i < n) RawEndTag();
}

void TokenizerRun::Data() {
  const void* lt = std::memchr(b + i, '<', n - i);
  const std::size_t k = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - b) : n;
  TextWithRefs(k, TokenKind::Text);
  // Bytes are left only if a '<' was found, and the position is then on it.
  if (i < n) Markup();
}

// Each turn handles one step of the current mode. A handler either takes bytes or switches to a
// mode that does, and a new one must do the same or the loop never ends.
void TokenizerRun::Run() {
  while (i < n) {
    Point();
    // Tested again after Point(), since the handlers read the current byte without a check of
    // their own.
    if (i >= n) break;
    switch (s.html) {
      case HtmlMode::Data: Data(); break;
      case HtmlMode::RawText: RawText(); break;
      case HtmlMode::Rcdata: Rcdata(); break;
      case HtmlMode::TagBody: TagBody(); break;
      case HtmlMode::AfterAttrName: AfterAttrName(); break;
      case HtmlMode::BeforeAttrValue: BeforeAttrValue(); break;
      case HtmlMode::AttrValueDouble: QuotedValue('"'); break;
      case HtmlMode::AttrValueSingle: QuotedValue('\''); break;
      case HtmlMode::Comment: CommentBody(); break;
      case HtmlMode::Doctype: UpToGreater(TokenKind::Doctype); break;
      case HtmlMode::Declaration: UpToGreater(TokenKind::Declaration); break;
      case HtmlMode::Instruction: UpToGreater(TokenKind::Instruction); break;
    }
  }
}

void HtmlTokenizer::Scan(std::string_view bytes, Pos base, std::vector<Token>* tokens,
                         std::vector<TagRecord>* tags, bool languages) {
  TokenizerRun run(*this, bytes, base, tokens, tags, languages);
  run.Run();
}

// The marker is set before the run starts, so it hears of the first point too. No tags are
// collected on this path, and scripts and style sheets are read in full.
void HtmlTokenizer::Scan(std::string_view bytes, Pos base, std::vector<Token>* tokens, ScanMarker& marker) {
  TokenizerRun run(*this, bytes, base, tokens, nullptr, true);
  run.TellMarker(&marker);
  run.Run();
}

}  // namespace tw
