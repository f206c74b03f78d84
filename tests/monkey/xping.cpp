// xping: asks an X window's client whether it still answers, with the
// window manager's ping (_NET_WM_PING), or asks it to close the window
// (WM_DELETE_WINDOW), as a window manager's close button does. Exit status
// 0 when the client answered within the time (or the request was sent), 1
// when it did not, 3 when the window no longer exists, 2 on bad use.
//   xping WINDOW-ID TIMEOUT-MS
//   xping --close WINDOW-ID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool windowGone = false;

// A window that went away while we spoke of it is an answer, not a fault.
int NoteError(Display*, XErrorEvent* e) {
  if (e->error_code == BadWindow) windowGone = true;
  return 0;
}

int Close(Display* dpy, Window target) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = target;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, target, False, NoEventMask, &e);
  XSync(dpy, False);
  XCloseDisplay(dpy);
  return windowGone ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool close = argc == 3 && std::string_view(argv[1]) == "--close";
  if (argc != 3) {
    std::fprintf(stderr, "usage: xping WINDOW-ID TIMEOUT-MS | xping --close WINDOW-ID\n");
    return 2;
  }
  const Window target = std::strtoul(argv[close ? 2 : 1], nullptr, 0);
  const long timeoutMs = close ? 0 : std::strtol(argv[2], nullptr, 10);
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "xping: no display\n");
    return 2;
  }
  XSetErrorHandler(NoteError);
  if (close) return Close(dpy, target);
  const Window root = DefaultRootWindow(dpy);
  // The client sends its answer to the root window.
  XSelectInput(dpy, root, StructureNotifyMask);
  const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(dpy, "_NET_WM_PING", False);
  // A stamp of our own, so an answer to an earlier ping is not taken for this one.
  const long stamp = static_cast<long>(
      std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);

  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = target;
  e.xclient.message_type = protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(ping);
  e.xclient.data.l[1] = stamp;
  e.xclient.data.l[2] = static_cast<long>(target);
  XSendEvent(dpy, target, False, NoEventMask, &e);
  XSync(dpy, False);
  if (windowGone) {
    XCloseDisplay(dpy);
    return 3;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    while (XPending(dpy)) {
      XEvent r;
      XNextEvent(dpy, &r);
      if (r.type == ClientMessage && r.xclient.message_type == protocols &&
          static_cast<Atom>(r.xclient.data.l[0]) == ping && r.xclient.data.l[1] == stamp) {
        XCloseDisplay(dpy);
        return 0;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{ConnectionNumber(dpy), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
  XCloseDisplay(dpy);
  return 1;
}
