// Contact sheet of the game's SVG pictures, rasterized with SDL2_image exactly as the game reads
// them, each fitted into a cell with its file stem under it; a look-at aid, not part of the build.
//
// Build by hand:
//   g++ -std=c++20 -O2 -Wall -Wextra tools/svg_sheet.cpp -o /tmp/svg_sheet
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
// Run: /tmp/svg_sheet [--cell N] [--columns N] [--only SUBSTRING] [--native] FOLDER OUT.png
//   --native draws each picture at its own width and height (to check outline weights),
//   --only keeps the files whose path contains SUBSTRING (or one of several, comma-separated).
// Pictures that fail to load, or load with (almost) nothing drawn, are listed on stderr and
// make the exit status 1, because SDL2_image's reader drops what it does not understand
// silently.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLabel = 18;
constexpr int kPad = 8;

struct Options {
  int cell = 200;
  int columns = 8;
  bool native = false;
  std::string only;
  fs::path folder;
  fs::path out;
};

struct Picture {
  fs::path path;
  std::string svg;
  float width = 0, height = 0;
};

bool ReadOptions(int argc, char** argv, Options& o) {
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--cell" && i + 1 < argc)
      o.cell = std::max(32, std::atoi(argv[++i]));
    else if (a == "--columns" && i + 1 < argc)
      o.columns = std::max(1, std::atoi(argv[++i]));
    else if (a == "--only" && i + 1 < argc)
      o.only = argv[++i];
    else if (a == "--native")
      o.native = true;
    else
      plain.push_back(a);
  }
  if (plain.size() != 2) return false;
  o.folder = plain[0];
  o.out = plain[1];
  return true;
}

// The root element's width and height attributes, the picture's native size in px.
bool NativeSize(const std::string& svg, float& w, float& h) {
  static const std::regex root(R"re(<svg[^>]*>)re");
  static const std::regex width(R"re(\swidth="([0-9.]+)")re");
  static const std::regex height(R"re(\sheight="([0-9.]+)")re");
  std::smatch m, mw, mh;
  if (!std::regex_search(svg, m, root)) return false;
  const std::string tag = m.str();
  if (!std::regex_search(tag, mw, width) || !std::regex_search(tag, mh, height)) return false;
  w = std::stof(mw[1]);
  h = std::stof(mh[1]);
  return w > 0 && h > 0;
}

// True when `path` contains one of the comma-separated parts of `only`.
bool Wanted(const std::string& path, const std::string& only) {
  std::stringstream parts(only);
  for (std::string part; std::getline(parts, part, ',');)
    if (!part.empty() && path.find(part) != std::string::npos) return true;
  return false;
}

std::vector<Picture> Collect(const Options& o) {
  std::vector<Picture> found;
  for (const auto& entry : fs::recursive_directory_iterator(o.folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    if (!o.only.empty() && !Wanted(entry.path().string(), o.only)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Picture p{entry.path(), text.str()};
    if (!NativeSize(p.svg, p.width, p.height)) {
      std::fprintf(stderr, "no width/height: %s\n", p.path.c_str());
      continue;
    }
    found.push_back(std::move(p));
  }
  std::sort(found.begin(), found.end(), [](const Picture& a, const Picture& b) {
    return a.path.parent_path() != b.path.parent_path() ? a.path < b.path
                                                        : a.path.stem() < b.path.stem();
  });
  return found;
}

// Share of pixels with some alpha; a near-empty picture usually means dropped shapes.
double Coverage(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return 0;
  long drawn = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) drawn += row[x * 4 + 3] > 16;
  }
  const double share = static_cast<double>(drawn) / (static_cast<double>(rgba->w) * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

void Checker(SDL_Surface* sheet, SDL_Rect r) {
  constexpr int kSquare = 12;
  for (int y = r.y; y < r.y + r.h; y += kSquare)
    for (int x = r.x; x < r.x + r.w; x += kSquare) {
      const bool dark = ((x - r.x) / kSquare + (y - r.y) / kSquare) % 2;
      SDL_Rect sq{x, y, std::min(kSquare, r.x + r.w - x), std::min(kSquare, r.y + r.h - y)};
      SDL_FillRect(sheet, &sq,
                   dark ? SDL_MapRGB(sheet->format, 200, 200, 205)
                        : SDL_MapRGB(sheet->format, 235, 235, 240));
    }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::fprintf(
        stderr, "usage: svg_sheet [--cell N] [--columns N] [--only S] [--native] FOLDER OUT.png\n");
    return 2;
  }
  std::vector<Picture> pictures = Collect(o);
  if (pictures.empty()) {
    std::fprintf(stderr, "no pictures under %s\n", o.folder.c_str());
    return 2;
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 2;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Font* font = TTF_OpenFont(kFont, kLabel);
  if (!font) std::fprintf(stderr, "no label font: %s\n", TTF_GetError());

  // Every cell is as big as the largest picture in --native mode, else the fixed cell size.
  int cellW = o.cell, cellH = o.cell;
  if (o.native) {
    cellW = cellH = 0;
    for (const Picture& p : pictures) {
      cellW = std::max(cellW, static_cast<int>(p.width + 0.5f));
      cellH = std::max(cellH, static_cast<int>(p.height + 0.5f));
    }
  }
  const int columns = std::min<int>(o.columns, static_cast<int>(pictures.size()));
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  const int boxW = cellW + 2 * kPad, boxH = cellH + 2 * kPad + kLabel + 6;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, columns * boxW, rows * boxH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));

  int faults = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const int bx = static_cast<int>(i % columns) * boxW, by = static_cast<int>(i / columns) * boxH;
    const float fit = o.native ? 1.f : std::min(cellW / p.width, cellH / p.height);
    const int w = std::max(1, static_cast<int>(p.width * fit + 0.5f));
    const int h = std::max(1, static_cast<int>(p.height * fit + 0.5f));
    SDL_Rect frame{bx + kPad + (cellW - w) / 2, by + kPad + (cellH - h) / 2, w, h};
    Checker(sheet, frame);
    SDL_RWops* rw = SDL_RWFromConstMem(p.svg.data(), static_cast<int>(p.svg.size()));
    SDL_Surface* image = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    const std::string stem = p.path.stem().string();
    if (!image) {
      std::fprintf(stderr, "cannot load %s: %s\n", p.path.c_str(), IMG_GetError());
      ++faults;
    } else {
      if (const double c = Coverage(image); c < 0.02) {
        std::fprintf(stderr, "nearly empty (%.3f drawn): %s\n", c, p.path.c_str());
        ++faults;
      }
      SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(image, nullptr, sheet, &frame);
      SDL_FreeSurface(image);
    }
    if (font) {
      SDL_Surface* label = TTF_RenderUTF8_Blended(font, stem.c_str(), SDL_Color{40, 30, 20, 255});
      if (label) {
        SDL_Rect at{bx + std::max(0, (boxW - label->w) / 2), by + kPad + cellH + 4, label->w,
                    label->h};
        SDL_Rect clip{bx, by, boxW, boxH};
        SDL_SetClipRect(sheet, &clip);
        SDL_BlitSurface(label, nullptr, sheet, &at);
        SDL_SetClipRect(sheet, nullptr);
        SDL_FreeSurface(label);
      }
    }
  }
  if (IMG_SavePNG(sheet, o.out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", o.out.c_str(), IMG_GetError());
    faults++;
  }
  std::printf("%zu pictures, %d faults -> %s\n", pictures.size(), faults, o.out.c_str());
  SDL_FreeSurface(sheet);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return faults ? 1 : 0;
}
