// xscreen: reads the X screen for the test scripts, so they need no image
// tools: the colour of one pixel of the root window, or the whole root
// window as a binary PPM picture of a failed step.
//   xscreen pixel X Y     prints #RRGGBB
//   xscreen shot FILE     writes FILE (PPM)
// Exit status 0 on success, 1 when the display or the image could not be
// read, 2 on bad use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The three 8-bit channels of a pixel, whatever the visual's masks.
void Channels(const XImage* image, unsigned long pixel, unsigned char rgb[3]) {
  const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
  for (int i = 0; i < 3; ++i) {
    unsigned long m = masks[i];
    if (m == 0) {
      rgb[i] = 0;
      continue;
    }
    int shift = 0;
    while (!(m & 1)) {
      m >>= 1;
      ++shift;
    }
    const unsigned long value = (pixel >> shift) & m;
    rgb[i] = static_cast<unsigned char>(value * 255 / m);
  }
}

int Usage() {
  std::fprintf(stderr, "usage: xscreen pixel X Y | xscreen shot FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (!((mode == "pixel" && argc == 4) || (mode == "shot" && argc == 3))) return Usage();
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "xscreen: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(dpy);
  XWindowAttributes attrs{};
  XGetWindowAttributes(dpy, root, &attrs);
  int x = 0, y = 0, width = attrs.width, height = attrs.height;
  if (mode == "pixel") {
    x = std::atoi(argv[2]);
    y = std::atoi(argv[3]);
    width = height = 1;
    if (x < 0 || y < 0 || x >= attrs.width || y >= attrs.height) {
      std::fprintf(stderr, "xscreen: %d,%d is off the screen\n", x, y);
      XCloseDisplay(dpy);
      return 1;
    }
  }
  XImage* image = XGetImage(dpy, root, x, y, width, height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "xscreen: the screen could not be read\n");
    XCloseDisplay(dpy);
    return 1;
  }
  int status = 0;
  unsigned char rgb[3];
  if (mode == "pixel") {
    Channels(image, XGetPixel(image, 0, 0), rgb);
    std::printf("#%02X%02X%02X\n", rgb[0], rgb[1], rgb[2]);
  } else if (FILE* out = std::fopen(argv[2], "wb")) {
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        Channels(image, XGetPixel(image, col, row), rgb);
        std::fwrite(rgb, 1, 3, out);
      }
    }
    if (std::fclose(out) != 0) status = 1;
  } else {
    std::perror(argv[2]);
    status = 1;
  }
  XDestroyImage(image);
  XCloseDisplay(dpy);
  return status;
}
