// KeyLatency: times keystroke to screen from outside, as a user sees it.
// Finds the top-level window whose title contains TITLE, sizes it, gives it
// the keyboard, then sends KEYS presses of one letter through XTEST at a
// steady pace; each is timed from the press to the first XDamage report of
// a change in the window above its bottom strip (where status bars show a
// clock or the caret's column). Prints every time, then the median and the
// 99th percentile.
//   tw_keylatency TITLE [--keys N] [--gap MS] [--size WxH] [--strip PX] [--ctrl-end 1]
// With --ctrl-end 1 the keys go to the end of the text (Ctrl+End first).
// prints: key_ms=<ms> at_ms=<wall clock of the press, ms> per key, then
// median_ms=<ms> p99_ms=<ms> missed=<n>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string TitleOf(Display* dpy, Window w) {
  Atom net = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, w, net, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success && data) {
    title.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

// A mapped window under the root whose title holds `title`.
Window FindWindow(Display* dpy, const std::string& title) {
  Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
  unsigned int n = 0;
  Window found = 0;
  if (!XQueryTree(dpy, root, &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable &&
        TitleOf(dpy, children[i]).find(title) != std::string::npos)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Damage on the window and every window inside it: toolkits that keep
// child windows draw into those.
void WatchDamage(Display* dpy, Window w, std::vector<Damage>& out) {
  XWindowAttributes a;
  if (XGetWindowAttributes(dpy, w, &a) && a.c_class == InputOutput)
    out.push_back(XDamageCreate(dpy, w, XDamageReportRawRectangles));
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; ++i) WatchDamage(dpy, children[i], out);
    if (children) XFree(children);
  }
}

// The damaged rectangle in the window's own coordinates.
bool InTextArea(Display* dpy, Window top, const XDamageNotifyEvent& e, int height, int strip) {
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(dpy, e.drawable, top, e.area.x, e.area.y, &x, &y, &child);
  return y < height - strip;
}

// Waits up to `ms` for events; true when one is there.
bool WaitForEvent(Display* dpy, double ms) {
  if (XPending(dpy)) return true;
  pollfd p{ConnectionNumber(dpy), POLLIN, 0};
  return poll(&p, 1, static_cast<int>(std::ceil(std::max(0.0, ms)))) > 0 && XPending(dpy);
}

void Drain(Display* dpy, double ms) {
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(ms);
  while (Clock::now() < until) {
    const double left = std::chrono::duration<double, std::milli>(until - Clock::now()).count();
    if (!WaitForEvent(dpy, left)) continue;
    XEvent e;
    XNextEvent(dpy, &e);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tw_keylatency TITLE [--keys N] [--gap MS] [--size WxH] [--strip PX]\n");
    return 2;
  }
  const std::string title = argv[1];
  int keys = 200, width = 542, height = 429, strip = 30, ctrlEnd = 0;
  double gap = 60;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--keys")) keys = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--gap")) gap = std::atof(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--strip")) strip = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--ctrl-end")) ctrlEnd = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  // A window that goes away while it is walked is no reason to stop.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  int damageEvent = 0, damageError = 0, major = 0, minor = 0, dummy = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
      !XTestQueryExtension(dpy, &dummy, &dummy, &major, &minor)) {
    std::fprintf(stderr, "the display lacks DAMAGE or XTEST\n");
    return 1;
  }
  Window win = 0;
  const auto start = Clock::now();
  while (!(win = FindWindow(dpy, title)) && MsSince(start) < 30000) Drain(dpy, 100);
  if (!win) {
    std::fprintf(stderr, "no window titled \"%s\"\n", title.c_str());
    return 1;
  }
  // The same place and size for every program, and the keyboard.
  XMoveResizeWindow(dpy, win, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XRaiseWindow(dpy, win);
  XSync(dpy, False);
  Drain(dpy, 1500);
  XSetInputFocus(dpy, win, RevertToParent, CurrentTime);
  XSync(dpy, False);
  Drain(dpy, 500);
  std::vector<Damage> damages;
  WatchDamage(dpy, win, damages);
  XSync(dpy, False);
  Drain(dpy, 500);

  if (ctrlEnd) {
    const KeyCode ctrl = XKeysymToKeycode(dpy, XK_Control_L), end = XKeysymToKeycode(dpy, XK_End);
    XTestFakeKeyEvent(dpy, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(dpy, end, True, CurrentTime);
    XTestFakeKeyEvent(dpy, end, False, CurrentTime);
    XTestFakeKeyEvent(dpy, ctrl, False, CurrentTime);
    XFlush(dpy);
    Drain(dpy, 1500);
  }
  const KeyCode key = XKeysymToKeycode(dpy, XK_x);
  std::vector<double> times;
  int missed = 0;
  for (int k = 0; k < keys; ++k) {
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    XFlush(dpy);
    double latency = -1;
    while (latency < 0 && MsSince(pressed) < 1000) {
      if (!WaitForEvent(dpy, 1000 - MsSince(pressed))) continue;
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type == damageEvent + XDamageNotify &&
          InTextArea(dpy, win, *reinterpret_cast<XDamageNotifyEvent*>(&e), height, strip))
        latency = MsSince(pressed);
    }
    XTestFakeKeyEvent(dpy, key, False, CurrentTime);
    XFlush(dpy);
    if (latency < 0) {
      ++missed;
    } else {
      times.push_back(latency);
      const double wall = std::chrono::duration<double, std::milli>(
                              std::chrono::system_clock::now().time_since_epoch()).count() - latency;
      std::printf("key_ms=%.3f at_ms=%.1f\n", latency, wall);
    }
    // The rest of the gap passes with the program's own after-work seen to.
    Drain(dpy, gap - MsSince(pressed));
  }
  for (Damage d : damages) XDamageDestroy(dpy, d);
  XCloseDisplay(dpy);
  if (times.empty()) {
    std::printf("median_ms=nan p99_ms=nan missed=%d\n", missed);
    return 1;
  }
  std::sort(times.begin(), times.end());
  auto at = [&times](double q) {
    const double i = q * static_cast<double>(times.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(i));
    const auto hi = std::min(times.size() - 1, lo + 1);
    return times[lo] + (times[hi] - times[lo]) * (i - static_cast<double>(lo));
  };
  std::printf("median_ms=%.3f p99_ms=%.3f missed=%d\n", at(0.5), at(0.99), missed);
  return 0;
}
