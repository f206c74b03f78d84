// ElementWalker: the subset of HTML tree building that decides which start
// and end tags pair.
#include "markup/ElementWalker.h"

#include <algorithm>

namespace tw {

namespace {

using namespace element;

// Bytes read at a time, up to the next line feed, so no tag is cut.
constexpr std::size_t kPiece = 256 * 1024;

struct Ids {
  int p = ElementId("p"), li = ElementId("li"), dd = ElementId("dd"), dt = ElementId("dt");
  int option = ElementId("option"), optgroup = ElementId("optgroup");
  int colgroup = ElementId("colgroup"), col = ElementId("col"), caption = ElementId("caption");
  int table = ElementId("table"), tbody = ElementId("tbody"), thead = ElementId("thead"), tfoot = ElementId("tfoot");
  int tr = ElementId("tr"), td = ElementId("td"), th = ElementId("th");
  int html = ElementId("html"), templ = ElementId("template"), button = ElementId("button");
  int ol = ElementId("ol"), ul = ElementId("ul"), a = ElementId("a"), address = ElementId("address");
  int div = ElementId("div");
};
// The numbers are looked up once, on the first call, so no lookup runs during static
// initialisation and the tag rules compare plain ints.
const Ids& Known() {
  static const Ids ids;
  return ids;
}

}  // namespace

// Serves tags from the current batch and scans the next piece only when that is used up. The batch
// is cleared then, which is why a returned pointer lasts only until the next call.
const TagRecord* TagStream::Next() {
  // A loop, not a single test, since a whole piece may hold no tag.
  while (next_ >= tags_.size()) {
    if (scanned_ >= text_.size()) return nullptr;
    tags_.clear();
    next_ = 0;
    std::size_t to = std::min(text_.size(), scanned_ + kPiece);
    if (to < text_.size()) {
      const std::size_t lf = text_.find('\n', to);
      to = lf == std::string_view::npos ? text_.size() : lf + 1;
    }
    // The same tokenizer reads every piece, so a tag or comment open at a piece's end goes on in
    // the next; the base keeps positions counted from the start of the text.
    tokenizer_.Scan(text_.substr(scanned_, to - scanned_), static_cast<Pos>(scanned_), nullptr, &tags_, false);
    scanned_ = to;
  }
  return &tags_[next_++];
}

// The id is tested before the edges, so an element that is an edge itself can still be found: a
// search for table that also stops at table returns the innermost one. Do not pass -1, since every
// unknown element carries that id.
std::ptrdiff_t ElementWalker::FindOpen(int id, std::uint32_t edges, std::initializer_list<int> edgeIds) const {
  for (auto i = static_cast<std::ptrdiff_t>(stack_.size()) - 1; i >= 0; --i) {
    const ElementInfo& e = stack_[static_cast<std::size_t>(i)].info;
    if (e.id == id) return i;
    if (e.flags & edges) return -1;
    if (std::find(edgeIds.begin(), edgeIds.end(), e.id) != edgeIds.end()) return -1;
  }
  return -1;
}

void ElementWalker::CloseFrom(std::ptrdiff_t at, const TagRecord* endTag, const ElementInfo& endInfo) {
  while (static_cast<std::ptrdiff_t>(stack_.size()) > at) {
    Closed c;
    c.element = stack_.back();
    stack_.pop_back();
    // Only the last element popped, the one at `at`, can pair with the end tag. With div, span, b
    // open and `at` 1, b is closed unpaired and span is compared. Same() can still fail there, as
    // when </h2> closes an h1.
    if (endTag && static_cast<std::ptrdiff_t>(stack_.size()) == at && Same(c.element, *endTag, endInfo)) {
      c.byEndTag = true;
      c.endTag = *endTag;
    }
    closed_.push_back(c);
  }
}

// Closes what the new tag implies, then pushes it. The closing steps run in order on the stack as
// the step before left it, so moving one changes what the next finds on top.
void ElementWalker::StartTag(const TagRecord& tag, const ElementInfo& info) {
  const Ids& k = Known();
  const auto current = [&]() { return stack_.empty() ? -1 : stack_.back().info.id; };
  const std::uint32_t tableScope = 0;  // table scope stops only at html, table, template
  const std::initializer_list<int> tableEdges = {k.html, k.table, k.templ};

  // This comes before any closing, so a dropped tag leaves the stack untouched.
  if (info.flags & kTablePart) {
    if (FindOpen(k.table, tableScope, {k.html, k.templ}) < 0) return;  // a cell outside a table is dropped
  }
  if (current() == k.colgroup && info.id != k.col) CloseFrom(static_cast<std::ptrdiff_t>(stack_.size()) - 1);
  if (info.id == k.li || info.id == k.dd || info.id == k.dt) {
    for (auto i = static_cast<std::ptrdiff_t>(stack_.size()) - 1; i >= 0; --i) {
      const ElementInfo& e = stack_[static_cast<std::size_t>(i)].info;
      const bool closes = info.id == k.li ? e.id == k.li : (e.id == k.dd || e.id == k.dt);
      if (closes) {
        CloseFrom(i);
        break;
      }
      // The walk passes through address, div and p, so in <li><div><li> the second li closes both
      // the div and the first li.
      if ((e.flags & kSpecial) && e.id != k.address && e.id != k.div && e.id != k.p) break;
    }
  }
  if (info.flags & kClosesP) {
    const std::ptrdiff_t p = FindOpen(k.p, kScopeEdge, {k.button});
    if (p >= 0) CloseFrom(p);
  }
  // Only a heading on top of the stack is closed: in <h1><b><h2> the b hides the h1, which stays
  // open.
  if ((info.flags & kHeading) && !stack_.empty() && (stack_.back().info.flags & kHeading))
    CloseFrom(static_cast<std::ptrdiff_t>(stack_.size()) - 1);
  if (info.id == k.option || info.id == k.optgroup) {
    // The option goes first because closing it may uncover the optgroup that the next line tests.
    if (current() == k.option) CloseFrom(static_cast<std::ptrdiff_t>(stack_.size()) - 1);
    if (info.id == k.optgroup && current() == k.optgroup) CloseFrom(static_cast<std::ptrdiff_t>(stack_.size()) - 1);
  }
  if (info.id == k.a || info.id == k.button) {
    const std::ptrdiff_t open = FindOpen(info.id, kScopeEdge);
    if (open >= 0) CloseFrom(open);
  }
  if (info.flags & kTablePart) {
    // A new cell, row or section closes the open cell, and a row or
    // section the open row, and a section the open section.
    const auto closeInTable = [&](int id) {
      // The nearest table ends the search, so a cell of a nested table never closes the cell
      // around that table.
      const std::ptrdiff_t at = FindOpen(id, tableScope, tableEdges);
      if (at >= 0) CloseFrom(at);
    };
    closeInTable(k.td);
    closeInTable(k.th);
    if (info.id != k.td && info.id != k.th) {
      closeInTable(k.tr);
      if (info.id != k.tr) {
        closeInTable(k.tbody);
        closeInTable(k.thead);
        closeInTable(k.tfoot);
        closeInTable(k.caption);
        closeInTable(k.colgroup);
      }
    }
  }
  // Tested only after the closing steps, so a void element still closes what its flags call for.
  if (info.flags & kVoid) return;
  stack_.push_back(Open{tag, info, ++serials_});
  opened_ = true;
}

void ElementWalker::EndTag(const TagRecord& tag, const ElementInfo& info) {
  const Ids& k = Known();
  if (info.flags & kVoid) return;
  std::ptrdiff_t at = -1;
  if (info.id == k.p) at = FindOpen(k.p, kScopeEdge, {k.button});
  else if (info.id == k.li) at = FindOpen(k.li, kScopeEdge, {k.ol, k.ul});
  else if (info.flags & kTablePart || info.id == k.table) at = FindOpen(info.id, 0, {k.html, k.table, k.templ});
  else if (info.flags & kHeading) {
    // An end tag of any heading level closes the innermost open heading, whatever that one's
    // level.
    for (auto i = static_cast<std::ptrdiff_t>(stack_.size()) - 1; i >= 0 && at < 0; --i) {
      const ElementInfo& e = stack_[static_cast<std::size_t>(i)].info;
      if (e.flags & kHeading) at = i;
      else if (e.flags & kScopeEdge) break;
    }
  } else if (info.flags & (kSpecial | kFormatting | kClosesP)) at = FindOpen(info.id, kScopeEdge);
  else {
    // Any other end tag closes the innermost element of its name, unless a
    // special element is open inside that one.
    for (auto i = static_cast<std::ptrdiff_t>(stack_.size()) - 1; i >= 0; --i) {
      const Open& e = stack_[static_cast<std::size_t>(i)];
      if (Same(e, tag, info)) {
        at = i;
        break;
      }
      if (e.info.flags & kSpecial) break;
    }
  }
  // With `at` still -1 the end tag matched nothing and is ignored.
  if (at >= 0) CloseFrom(at, &tag, info);
}

// The results describe this tag alone, so a caller must read them before the next call. The tag's
// positions must belong to the text given to the constructor, because names are cut from it.
void ElementWalker::Take(const TagRecord& tag) {
  closed_.clear();
  opened_ = false;
  const ElementInfo info = ElementNamed(NameOf(tag));
  if (tag.end) EndTag(tag, info);
  else StartTag(tag, info);
}

}  // namespace tw
