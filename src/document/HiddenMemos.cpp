// HiddenMemos: the lookup by object number.
#include "document/HiddenMemos.h"

#include <stdexcept>
#include <string>

namespace tw {

// Maps an object number to a reference into the caller's own struct, so edits through it change
// that memo and it must not outlive the struct. Numbers without a case, such as 8, throw
// std::out_of_range.
EditBuffer& HiddenMemoNumbered(HiddenMemos& memos, int objectNumber) {
  switch (objectNumber) {
    case 2: return memos.scratch;
    case 3: return memos.headStage;
    case 4: return memos.bodyStage;
    case 5: return memos.bannerScript;
    case 6: return memos.bannerOnLoad;
    case 7: return memos.browserDetect;
    case 9: return memos.messageScript;
    case 10: return memos.messageOnLoad;
    case 12: return memos.dateAndTime;
    case 13: return memos.annualReport;
    default: throw std::out_of_range("no hidden memo Memo" + std::to_string(objectNumber));
  }
}

}  // namespace tw
