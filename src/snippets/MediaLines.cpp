// MediaLines: the embed lines of the media panels and the media commands.
#include "snippets/MediaLines.h"

namespace tw {

using std::to_string;

// Builds embed tags from what the media panels hold. Each panel function works on its own copy of
// the shared values, lets the check boxes overwrite some of them through LastChecked, writes the
// tag from the outcome and returns both. The values must be settled before the line is put
// together, since the line reads them and not the boxes. The caller's own set stays as it was
// until it stores the returned one.
EmbedLine AudioLine(const AudioPanelState& s, PanelValues v) {
  // A checked loopInteger with a count of 3 makes LoopValue "3". Once stored, that text is also
  // what a Video or Quick Time line writes when none of its loop boxes is checked.
  v.LoopValue = LastChecked(v.LoopValue, {{s.loopTrue, "true"},
                                          {s.loopFalse, "false"},
                                          {s.loopInteger, to_string(s.loopCount)}});
  v.AutoValue = LastChecked(v.AutoValue, {{s.autoTrue, "true"}, {s.autoFalse, "false"}});
  // Minutes and seconds are joined without padding: 1 minute 5 seconds gives "1:5".
  std::string line = "<embed src=" + s.source + " autostart=" + v.AutoValue + " loop=" + v.LoopValue +
                     " starttime=" + to_string(s.startMinutes) + ":" + to_string(s.startSeconds) +
                     " endtime=" + to_string(s.endMinutes) + ":" + to_string(s.endSeconds) +
                     " volume=" + to_string(s.volume) + " width=" + to_string(s.width) +
                     " height=" + to_string(s.height) + " align=" + s.align + " controls=" + s.controls +
                     ">";
  return {std::move(line), std::move(v)};
}

// Takes the same course as AudioLine, but only LoopValue and AutoValue can change; the other
// shared values come back as they were passed in.
EmbedLine VideoLine(const VideoPanelState& s, PanelValues v) {
  v.LoopValue = LastChecked(v.LoopValue, {{s.loopTrue, "true"}, {s.loopFalse, "false"}});
  v.AutoValue = LastChecked(v.AutoValue, {{s.autoTrue, "true"}, {s.autoFalse, "false"}});
  std::string line = "<embed src=" + s.source + " autostart=" + v.AutoValue + " loop=" + v.LoopValue +
                     " width=" + to_string(s.width) + " height=" + to_string(s.height) +
                     " align=" + s.align + ">";
  return {std::move(line), std::move(v)};
}

EmbedLine QuickTimeLine(const QuickTimePanelState& s, PanelValues v) {
  v.LoopValue = LastChecked(
      v.LoopValue, {{s.loopTrue, "true"}, {s.loopFalse, "false"}, {s.loopPalindrone, "palindrone"}});
  // Settled only for the returned values, so the choice is still held for the next command.
  v.CorrectionValue = LastChecked(
      v.CorrectionValue, {{s.correctNone, "none"}, {s.correctPartial, "partial"}, {s.correctFull, "full"}});
  v.AutoValue = LastChecked(v.AutoValue, {{s.autoTrue, "true"}, {s.autoFalse, "false"}});
  v.ControllerValue =
      LastChecked(v.ControllerValue, {{s.controllerTrue, "true"}, {s.controllerFalse, "false"}});
  v.PlayEveryFrameValue =
      LastChecked(v.PlayEveryFrameValue, {{s.playTrue, "true"}, {s.playFalse, "false"}});
  // AutoValue goes out as "autoplay" here and as "autostart" in the other two lines, so one shared
  // value serves both attributes.
  std::string line = "<embed src=\"" + s.source + "\" width=" + to_string(s.width) +
                     " height=" + to_string(s.height) + " autoplay=" + v.AutoValue +
                     " controller=" + v.ControllerValue + " loop=" + v.LoopValue +
                     " playeveryframe=" + v.PlayEveryFrameValue + " href=" + s.href +
                     " pluginspace=" + s.pluginSpace + " pan=" + to_string(s.pan) +
                     " tilt=" + to_string(s.tilt) + " fov=" + to_string(s.fov) +
                     " node=" + to_string(s.node) + ">";
  return {std::move(line), std::move(v)};
}

std::string BackgroundSoundLine(const std::string& name) { return "<bgsound src=\"" + name + "\">"; }

}  // namespace tw
