// FirstFrame: starts a program on the current X display and reports how long
// it took from launch to the first painted frame of its window with the
// given title, and the memory it holds one second later; then ends it.
//   tw_firstframe TITLE [--shot FILE.ppm] -- PROGRAM [ARGS...]
// prints: first_frame_ms=<ms> rss_kb=<kB> pss_kb=<kB> private_kb=<kB>
//
// The window is watched from outside, as a user sees it: the first change of
// its pixels from what the screen showed before the launch is its first frame.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::string TitleOf(Display* dpy, Window w) {
  // Qt sets both; the UTF-8 one is what desktops show.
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
  return title;
}

struct ImageFree {
  void operator()(XImage* i) const { XDestroyImage(i); }
};
using Image = std::unique_ptr<XImage, ImageFree>;

// One row across the middle of the window and one column down it, in root
// coordinates: cheap to fetch, and any frame paints over both. Compared with
// the same pixels of the screen as it was before the launch.
bool Painted(Display* dpy, Window root, XImage* screen, int x, int y, int w, int h) {
  const Image row(XGetImage(dpy, root, x, y + h / 2, static_cast<unsigned>(w), 1, AllPlanes, ZPixmap));
  const Image col(XGetImage(dpy, root, x + w / 2, y, 1, static_cast<unsigned>(h), AllPlanes, ZPixmap));
  if (!row || !col) return false;
  auto inside = [&](int sx, int sy) { return sx >= 0 && sy >= 0 && sx < screen->width && sy < screen->height; };
  for (int i = 0; i < w; ++i)
    if (inside(x + i, y + h / 2) && XGetPixel(row.get(), i, 0) != XGetPixel(screen, x + i, y + h / 2)) return true;
  for (int i = 0; i < h; ++i)
    if (inside(x + w / 2, y + i) && XGetPixel(col.get(), 0, i) != XGetPixel(screen, x + w / 2, y + i)) return true;
  return false;
}

void WriteShot(Display* dpy, Window w, const char* path) {
  XWindowAttributes a;
  XGetWindowAttributes(dpy, w, &a);
  XImage* img = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!img) return;
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << a.width << " " << a.height << "\n255\n";
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long px = XGetPixel(img, x, y);
      const char rgb[3] = {static_cast<char>((px >> 16) & 0xFF), static_cast<char>((px >> 8) & 0xFF),
                           static_cast<char>(px & 0xFF)};
      out.write(rgb, 3);
    }
  XDestroyImage(img);
}

long FieldKb(const std::string& file, const std::string& field) {
  std::ifstream in(file);
  std::string line;
  long sum = -1;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream s(line.substr(field.size() + 1));
    long v = 0;
    s >> v;
    sum = (sum < 0 ? 0 : sum) + v;
  }
  return sum;
}

int Usage() {
  std::fprintf(stderr, "usage: tw_firstframe TITLE [--shot FILE.ppm] -- PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string title = argv[1];
  const char* shot = nullptr;
  int i = 2;
  if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) {
    shot = argv[i + 1];
    i += 2;
  }
  if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) return Usage();
  char** command = argv + i + 1;

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "tw_firstframe: no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  // The screen before the launch: a window is made without a background,
  // so until the program paints it shows what was there.
  XWindowAttributes rootAttributes;
  XGetWindowAttributes(dpy, root, &rootAttributes);
  XImage* screen = XGetImage(dpy, root, 0, 0, static_cast<unsigned>(rootAttributes.width),
                             static_cast<unsigned>(rootAttributes.height), AllPlanes, ZPixmap);
  if (!screen) {
    std::fprintf(stderr, "tw_firstframe: cannot read the screen\n");
    return 1;
  }
  XSync(dpy, False);

  const auto launched = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(command[0], command);
    std::perror("tw_firstframe: exec");
    _exit(127);
  }
  auto end = [&](int code) {
    kill(pid, SIGTERM);
    for (int k = 0; k < 40 && waitpid(pid, nullptr, WNOHANG) == 0; ++k) usleep(50000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return code;
  };

  // The window, when it is mapped with the title asked for.
  Window target = 0;
  const auto deadline = launched + std::chrono::seconds(20);
  while (!target) {
    if (Clock::now() > deadline || waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "tw_firstframe: no window titled '%s'\n", title.c_str());
      return end(1);
    }
    if (!XPending(dpy)) {
      usleep(200);
      continue;
    }
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == MapNotify && TitleOf(dpy, e.xmap.window) == title) target = e.xmap.window;
  }

  XWindowAttributes a;
  XGetWindowAttributes(dpy, target, &a);
  Window child;
  int rx = 0, ry = 0;
  XTranslateCoordinates(dpy, target, root, 0, 0, &rx, &ry, &child);
  double ms = -1;
  while (Clock::now() < deadline) {
    if (Painted(dpy, root, screen, rx, ry, a.width, a.height)) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
      break;
    }
    usleep(250);
  }
  if (ms < 0) {
    std::fprintf(stderr, "tw_firstframe: the window never painted\n");
    return end(1);
  }
  if (shot) WriteShot(dpy, target, shot);

  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::string proc = "/proc/" + std::to_string(pid);
  const long rss = FieldKb(proc + "/status", "VmRSS");
  const long pss = FieldKb(proc + "/smaps_rollup", "Pss");
  const long priv = FieldKb(proc + "/smaps_rollup", "Private_Clean") + FieldKb(proc + "/smaps_rollup", "Private_Dirty");
  std::printf("first_frame_ms=%.1f rss_kb=%ld pss_kb=%ld private_kb=%ld\n", ms, rss, pss, priv);
  XCloseDisplay(dpy);
  return end(0);
}
