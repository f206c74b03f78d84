// TagPairs: each question walks the page's tags from the start with the
// ElementWalker and stops as soon as it has its answer.
#include "markup/TagPairs.h"

#include <algorithm>

#include "markup/ElementWalker.h"

namespace tw {

std::optional<TagMatch> MatchingTag(std::string_view text, Pos caret) {
  TagStream tags(text);
  ElementWalker walker(text);
  std::uint32_t target = 0;  // the serial of the element the caret's start tag opened
  TagRecord here;
  while (const TagRecord* tag = tags.Next()) {
    if (!target && tag->open >= caret) return std::nullopt;  // past the caret: it was in no name
    walker.Take(*tag);
    if (target) {
      for (const ElementWalker::Closed& c : walker.ClosedByLast())
        if (c.element.serial == target)
          return c.byEndTag ? std::optional<TagMatch>(TagMatch{here, c.endTag}) : std::nullopt;
      continue;
    }
    if (caret < tag->nameFrom || caret > tag->nameTo) continue;
    if (tag->end) {
      for (const ElementWalker::Closed& c : walker.ClosedByLast())
        if (c.byEndTag) return TagMatch{*tag, c.element.start};
      return std::nullopt;
    }
    if (!walker.Opened()) return std::nullopt;  // a void element, or a tag browsers drop
    target = walker.Stack().back().serial;
    here = *tag;
  }
  return std::nullopt;
}

Pos CaretInPartner(const TagMatch& match, Pos caret) {
  return std::min(match.partner.nameFrom + (caret - match.here.nameFrom), match.partner.nameTo);
}

std::optional<std::pair<Pos, Pos>> ElementAround(std::string_view text, Pos from, Pos to) {
  TagStream tags(text);
  ElementWalker walker(text);
  const TagRecord* tag = tags.Next();
  // Every tag that starts before the selection, but an end tag only when
  // the selection starts past it: the elements open then hold its start.
  for (; tag && (tag->end ? tag->close <= from : tag->open < from); tag = tags.Next()) walker.Take(*tag);
  std::vector<std::uint32_t> around;
  for (const ElementWalker::Open& e : walker.Stack()) around.push_back(e.serial);
  if (around.empty()) return std::nullopt;
  for (; tag; tag = tags.Next()) {
    walker.Take(*tag);
    for (const ElementWalker::Closed& c : walker.ClosedByLast()) {
      if (std::find(around.begin(), around.end(), c.element.serial) == around.end()) continue;
      if (!c.byEndTag || c.endTag.close < to) continue;
      const Pos start = c.element.start.open, end = c.endTag.close;
      if (start == from && end == to) continue;  // that one is selected already
      return std::pair{start, end};
    }
  }
  return std::nullopt;
}

std::optional<std::string> CloseTagAt(std::string_view text, Pos caret) {
  TagStream tags(text);
  ElementWalker walker(text);
  const TagRecord* tag = tags.Next();
  for (; tag && tag->close <= caret; tag = tags.Next()) walker.Take(*tag);
  if (tag && tag->open < caret) return std::nullopt;  // inside a tag
  if (walker.Stack().empty()) return std::nullopt;
  const ElementWalker::Open innermost = walker.Stack().back();
  for (; tag; tag = tags.Next()) {
    walker.Take(*tag);
    for (const ElementWalker::Closed& c : walker.ClosedByLast())
      if (c.element.serial == innermost.serial) {
        if (c.byEndTag) return std::nullopt;  // closed already
        tag = nullptr;
        break;
      }
    if (!tag) break;
  }
  const TagRecord& start = innermost.start;
  return "</" + std::string(text.substr(static_cast<std::size_t>(start.nameFrom),
                                        static_cast<std::size_t>(start.nameTo - start.nameFrom))) + ">";
}

}  // namespace tw
