// Fixed metrics for laying out an EditBuffer in tests, and the oracle every
// incremental layout is checked against: the same text laid out afresh.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/LineMap.h"

namespace tw {

// Every byte 10 pixels wide, tab stops every 40: a line of width w holds
// w / 10 characters.
inline WrapMetrics FixedMetrics(double width) {
  WrapMetrics m;
  m.width = width;
  m.advance.fill(10);
  m.tabStop = 40;
  return m;
}

// What the buffer's map says, next to a fresh layout of its text with its
// wrap, metrics and encoding (a UTF-8 text breaks between sequences only).
inline ::testing::AssertionResult SameLinesAsFresh(const EditBuffer& b) {
  const LineMap fresh(b.Content(), b.LineWrap(), b.Metrics(), b.Encoding());
  if (fresh.DisplayStarts() != b.Lines().DisplayStarts())
    return ::testing::AssertionFailure() << "display line starts differ for: " << b.Text();
  if (fresh.HardStarts() != b.Lines().HardStarts())
    return ::testing::AssertionFailure() << "hard line starts differ for: " << b.Text();
  return ::testing::AssertionSuccess();
}

// What is laid out so far, without laying out more: the start of a fresh
// layout's lines, up to and including the first line not laid out yet.
inline ::testing::AssertionResult LaidOutPartIsFresh(const EditBuffer& b) {
  const LineMap fresh(b.Content(), b.LineWrap(), b.Metrics(), b.Encoding());
  const std::vector<Pos> all = fresh.DisplayStarts();
  const std::vector<Pos> laid = b.Lines().LaidOutStarts();
  const bool prefix = b.Lines().Complete() ? laid == all
                                           : laid.size() <= all.size() && std::equal(laid.begin(), laid.end(), all.begin());
  if (!prefix) return ::testing::AssertionFailure() << "the laid-out lines differ for: " << b.Text();
  if (fresh.HardStarts() != b.Lines().HardStarts())
    return ::testing::AssertionFailure() << "hard line starts differ for: " << b.Text();
  return ::testing::AssertionSuccess();
}

}  // namespace tw
