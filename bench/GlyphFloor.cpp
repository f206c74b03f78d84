// GlyphFloor: the floor of keystroke to screen on this display: a bare Xlib
// window (title "LatencyFloor") that draws one glyph per key press and
// nothing else, so its time is the display stack's alone.
//   tw_glyphfloor
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

int main() {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  const int screen = DefaultScreen(dpy);
  Window win = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, 542, 429, 0, BlackPixel(dpy, screen),
                                   WhitePixel(dpy, screen));
  XStoreName(dpy, win, "LatencyFloor");
  XSelectInput(dpy, win, KeyPressMask | ExposureMask | StructureNotifyMask);
  XMapWindow(dpy, win);
  GC gc = XCreateGC(dpy, win, 0, nullptr);
  XSetForeground(dpy, gc, BlackPixel(dpy, screen));
  int column = 0, row = 0;
  for (;;) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == KeyPress) {
      char text[8];
      KeySym sym;
      const int n = XLookupString(&e.xkey, text, sizeof text, &sym, nullptr);
      if (n > 0) {
        XDrawString(dpy, win, gc, 8 + column * 8, 20 + row * 16, text, 1);
        XFlush(dpy);
        if (++column == 60) {
          column = 0;
          row = (row + 1) % 20;
        }
      }
    }
  }
}
