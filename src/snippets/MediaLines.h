// MediaLines: the embed lines of the Audio, Video and Quick Time panels,
// the background sound line and the empty VRML embed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "snippets/PanelValues.h"

namespace tw {

// A built embed line with the shared values as its check boxes left them;
// the panel stores the values and inserts the line.
struct EmbedLine {
  std::string line;
  PanelValues values;
};

// The Audio panel's controls as its OK reads them.
struct AudioPanelState {
  std::string source{};              // as typed or browsed, lower case
  bool loopTrue = false;
  bool loopFalse = false;
  bool loopInteger = false;          // loop the number of times in loopCount
  std::int32_t loopCount = 0;
  bool autoTrue = false;
  bool autoFalse = false;
  std::string align = "Top";         // as typed or picked
  std::int32_t width = 0;            // pixels
  std::int32_t height = 0;           // pixels
  std::string controls = "Console";  // as typed or picked
  std::int32_t startMinutes = 0;
  std::int32_t startSeconds = 0;
  std::int32_t endMinutes = 0;
  std::int32_t endSeconds = 0;
  std::int32_t volume = 0;
};

// LoopValue and AutoValue from the check boxes (the last checked box wins,
// none keeps the value held) and the embed line; no value is quoted.
EmbedLine AudioLine(const AudioPanelState& s, PanelValues values);

// The Video panel's controls as its OK reads them.
struct VideoPanelState {
  std::string source{};       // as typed or browsed, lower case
  bool loopTrue = false;
  bool loopFalse = false;
  bool autoTrue = false;
  bool autoFalse = false;
  std::int32_t width = 0;     // pixels
  std::int32_t height = 0;    // pixels
  std::string align = "Top";  // as typed or picked
};

// LoopValue and AutoValue from the check boxes and the embed line.
EmbedLine VideoLine(const VideoPanelState& s, PanelValues values);

// The Quick Time panel's controls as its OK reads them.
struct QuickTimePanelState {
  std::string source{};           // as typed or browsed, lower case
  std::string href{};             // as typed
  std::string pluginSpace{};      // as typed
  bool loopTrue = false;
  bool loopFalse = false;
  bool loopPalindrone = false;
  bool autoTrue = false;
  bool autoFalse = false;
  bool correctNone = false;
  bool correctPartial = false;
  bool correctFull = false;
  bool controllerTrue = false;
  bool controllerFalse = false;
  bool playTrue = false;          // play every frame
  bool playFalse = false;
  std::int32_t width = 0;         // pixels
  std::int32_t height = 0;        // pixels
  std::int32_t pan = 0;
  std::int32_t tilt = 0;
  std::int32_t fov = 0;
  std::int32_t node = 0;
};

// The loop, correction, auto, controller and play-every-frame values from
// their boxes and the embed line; only the source is quoted. The correction
// is kept but written nowhere.
EmbedLine QuickTimeLine(const QuickTimePanelState& s, PanelValues values);

// "<bgsound src=\"" + name + "\">".
std::string BackgroundSoundLine(const std::string& name);

// An embed without a source, for the user to type it between "=" and ">".
inline constexpr std::string_view kVrmlEmbed = "<embed src=>";

}  // namespace tw
