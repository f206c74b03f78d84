// LayoutLines: the multiple-column pair and the spacer line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// "<multicol cols=" + columns + " width=" + width + " gutter=" + gutter + ">"
// and "</multicol>".
std::vector<std::string> MultipleColumnsLines(std::int32_t columns, std::int32_t width,
                                              std::int32_t gutter);

// "<spacer type=horizontal size=" + size + ">" when horizontal is chosen,
// the vertical line when vertical is; the panel's two buttons are one group,
// so exactly one of them is.
std::vector<std::string> SpacerLines(bool horizontal, bool vertical, std::int32_t size);

}  // namespace tw
