// ElementWalker: the open elements of a page, tag by tag, as a browser's
// tree building keeps them: void elements never open, elements whose end
// tag may be left out close where a browser closes them, a stray end tag
// closes nothing. TagStream hands it a text's tags in order.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "markup/ElementRules.h"
#include "markup/HtmlTokenizer.h"
#include "markup/MarkupTokens.h"

namespace tw {

// Every whole tag of a text, in order, read a piece at a time (comments,
// raw text and attribute values hold none).
class TagStream {
 public:
  explicit TagStream(std::string_view text) : text_(text) {}
  // The next tag, or null at the end; valid until the next call.
  const TagRecord* Next();

 private:
  std::string_view text_;
  std::size_t scanned_ = 0;  // bytes read so far
  HtmlTokenizer tokenizer_;
  std::vector<TagRecord> tags_;
  std::size_t next_ = 0;
};

class ElementWalker {
 public:
  struct Open {
    TagRecord start;
    ElementInfo info;
    std::uint32_t serial = 0;  // tells apart elements of one walk
  };
  struct Closed {
    Open element;
    bool byEndTag = false;     // closed by its own end tag: the tags pair
    TagRecord endTag;          // that end tag, when byEndTag
  };

  explicit ElementWalker(std::string_view text) : text_(text) {}
  // Goes on from a kept point of a walk: its open elements and serials.
  ElementWalker(std::string_view text, std::vector<Open> stack, std::uint32_t serials)
      : text_(text), stack_(std::move(stack)), serials_(serials) {}

  // Takes the next tag of the text. Afterwards Closed() lists the elements
  // it closed, innermost first, and Opened() whether it opened one (the
  // last of Stack()).
  void Take(const TagRecord& tag);
  const std::vector<Open>& Stack() const { return stack_; }
  const std::vector<Closed>& ClosedByLast() const { return closed_; }
  bool Opened() const { return opened_; }
  std::uint32_t Serials() const { return serials_; }

 private:
  std::string_view NameOf(const TagRecord& t) const {
    return text_.substr(static_cast<std::size_t>(t.nameFrom), static_cast<std::size_t>(t.nameTo - t.nameFrom));
  }
  bool Same(const Open& e, const TagRecord& t, const ElementInfo& info) const {
    return e.info.id >= 0 || info.id >= 0 ? e.info.id == info.id : SameNameIgnoringCase(NameOf(e.start), NameOf(t));
  }
  // The index of the innermost open element `id`, looking no further out
  // than an element whose flags meet `edges` (or one of `edgeIds`); -1.
  std::ptrdiff_t FindOpen(int id, std::uint32_t edges, std::initializer_list<int> edgeIds = {}) const;
  // Closes every element from index `at` on, the one at `at` by `endTag`
  // (named `endInfo`) when given.
  void CloseFrom(std::ptrdiff_t at, const TagRecord* endTag = nullptr, const ElementInfo& endInfo = {});
  void StartTag(const TagRecord& tag, const ElementInfo& info);
  void EndTag(const TagRecord& tag, const ElementInfo& info);

  std::string_view text_;
  std::vector<Open> stack_;
  std::vector<Closed> closed_;
  bool opened_ = false;
  std::uint32_t serials_ = 0;
};

}  // namespace tw
