// MarkupTokens: what the HTML scanner tells apart (token kinds by byte
// range) and the state it is in between two bytes, small enough to keep one
// per hard line.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/Encoding.h"

namespace tw {

enum class TokenKind : std::uint8_t {
  Text,           // outside every tag: the page's own words
  Space,          // white space inside markup, a script or a style sheet
  CharRef,        // &name; &#123; &#x1F;
  TagDelimiter,   // < </ > />
  TagName,
  AttrName,
  AttrEquals,
  AttrValue,      // with its quotes
  Comment,        // <!-- ... -->
  Doctype,        // <!DOCTYPE ...>
  Declaration,    // any other <!...>, and the bogus comment </...>
  Instruction,    // <?...>
  CssSelector,
  CssProperty,
  CssValue,
  CssString,
  CssComment,
  CssAtRule,
  CssPunctuation, // { } ; : ,
  JsKeyword,
  JsIdentifier,
  JsString,
  JsTemplate,     // the literal parts of `...`
  JsNumber,
  JsComment,
  JsRegex,
  JsPunctuation,
};
inline constexpr int kTokenKindCount = static_cast<int>(TokenKind::JsPunctuation) + 1;

struct Token {
  Pos from = 0;  // byte index of the first byte
  Pos to = 0;    // byte index past the last byte
  TokenKind kind = TokenKind::Text;
  bool operator==(const Token&) const = default;
};

// Where the HTML tokenizer stands.
enum class HtmlMode : std::uint8_t {
  Data,
  RawText,        // inside <script> or <style>: only their own end tag ends it
  Rcdata,         // inside <textarea> or <title>: text and character references
  TagBody,        // inside a tag, before an attribute name
  AfterAttrName,
  BeforeAttrValue,
  AttrValueDouble,
  AttrValueSingle,
  Comment,
  Doctype,
  Declaration,
  Instruction,
};

// The elements whose content the tokenizer reads in a mode of its own.
enum class RawElement : std::uint8_t { None, Script, Style, Textarea, Title };

// The language inside an attribute value.
enum class AttrLanguage : std::uint8_t { Plain, Css, Js };

// Inside a script or style sheet.
enum class SubMode : std::uint8_t {
  Code,
  BlockComment,   // /* ... */ in both languages
  StringSingle,
  StringDouble,
  Template,       // the literal part of a JS template literal
};

namespace scanflag {
inline constexpr std::uint8_t kEndTag = 1;         // the tag being read is an end tag
inline constexpr std::uint8_t kRegexAllowed = 2;   // JS: a slash here starts a regular expression
inline constexpr std::uint8_t kCssInValue = 4;     // CSS: after a property's colon
inline constexpr std::uint8_t kCssRuleBlock = 8;   // CSS: the open block holds rules (@media)
inline constexpr std::uint8_t kCssAtPrelude = 16;  // CSS: between an at-keyword and its { or ;
}  // namespace scanflag

// The whole scanner state between two bytes: equal states scan the same
// bytes the same way, which is what lets an edit's rescan stop early.
struct ScanState {
  HtmlMode html = HtmlMode::Data;
  RawElement element = RawElement::None;   // of the tag being read, or of the raw text
  AttrLanguage attr = AttrLanguage::Plain; // of the attribute being read
  SubMode sub = SubMode::Code;
  std::uint8_t flags = scanflag::kRegexAllowed;
  std::uint8_t templateDepth = 0;   // JS: template literals open around the code here
  std::uint16_t braceDepth = 0;     // JS: braces open in the innermost ${ }; CSS: blocks open
  std::uint32_t outerBraces = 0;    // JS: braceDepth of up to four outer ${ }, 8 bits each
  bool operator==(const ScanState&) const = default;
};

// A whole tag as the tokenizer saw it, for the tag pairs.
struct TagRecord {
  Pos open = 0;      // byte index of its <
  Pos nameFrom = 0;  // byte index of its name's first byte
  Pos nameTo = 0;    // past the name
  Pos close = 0;     // past its >
  bool end = false;  // an end tag
  bool operator==(const TagRecord&) const = default;
};

}  // namespace tw
