// Compares the gallery's pictures from the stand-in (PNG) with those from Wine (BMP), region
// by region:
//
//   hv_gallery_compare KNOWN STANDIN_DIR WINE_DIR [PROGRAM]
//
// PROGRAM (default "gallery") names the run in KNOWN's ids; the sample host's is "sample".
// Each folder holds the pictures, shots.txt (where each was taken) and text.txt (every
// rectangle of text painted, in screen coordinates). A pixel lies in a text region when a
// text rectangle of either run covers it (grown by one pixel for glyphs that overhang their
// cells). Outside text the pictures must match exactly; inside, the differing pixels are
// reported. A picture whose non-text pixels differ fails unless KNOWN lists "PROGRAM.<name>"
// (same format as the conformance program's known differences); an entry whose reason says
// "at most N differing pixels" lets no more than N differ, so that a new difference in the same
// region is not hidden behind the one listed. Evidence goes into
// WINE_DIR/diff-<name>.png: grey where equal, red where a non-text pixel differs, yellow where
// a text pixel does.
#include <png.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Both readers fill this with the same packing, so one integer comparison per index decides
// whether two pixels match. The vector holds exactly width * height entries, and pixel (x, y) sits
// at y * width + x.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
    std::uint32_t At(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * width + x];
    }
};

// Decodes through libpng's simplified API. The result is written to only after the whole file has
// decoded, so a failed read leaves *out as it was.
bool ReadPng(const std::string& path, Picture* out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // This has to come after the begin call, which sets the format to the file's own, and before
    // PNG_IMAGE_SIZE, which derives the buffer size from it. Whatever the file stores, libpng then
    // delivers three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return false;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->pixels.resize(static_cast<size_t>(out->width) * out->height);
    for (size_t i = 0; i < out->pixels.size(); ++i)
        out->pixels[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    return true;
}

// A 24-bit bottom-up BMP, as the Windows gallery writes it.
bool ReadBmp(const std::string& path, Picture* out)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // Reads four little-endian bytes without a bounds check, so it may be called only after the
    // 54-byte size test below.
    auto u32 = [&](size_t at) {
        return static_cast<std::uint32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                          data[at + 3] << 24);
    };
    // A file that cannot be opened gives an empty vector, and the size test must stand first so
    // that nothing is indexed then. 54 bytes are the 14-byte file header plus the 40-byte info
    // header; byte 28 is the low byte of the bits per pixel.
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M' || data[28] != 24)
        return false;
    std::uint32_t offset = u32(10);
    int width = static_cast<int>(u32(18)), height = static_cast<int>(u32(22));
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) &
    // ~3 gives 16.
    size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{ 3 };
    // A negative height marks a top-down BMP, which is refused here along with files too short for
    // their rows.
    if (width <= 0 || height <= 0 || offset + stride * height > data.size())
        return false;
    out->width = width;
    out->height = height;
    out->pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Row 0 of the picture is the last one stored, hence height - 1 - y. Each pixel is stored
        // blue, green, red, so byte 2 goes into the high position.
        const unsigned char* row = &data[offset + stride * (height - 1 - y)];
        for (int x = 0; x < width; ++x)
            out->pixels[static_cast<size_t>(y) * width + x] =
                (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x];
    }
    return true;
}

bool WritePng(const std::string& path, const Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(picture.pixels.size() * 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        rgb[3 * i] = static_cast<unsigned char>(picture.pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(picture.pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(picture.pixels[i]);
    }
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// The right and bottom edges are exclusive, as the loops in MarkText and the client test in main
// take them.
struct Rect {
    long left, top, right, bottom;
};

struct Shot {
    Rect window, client;  // screen coordinates
};

// Reads records of a name and eight numbers, and stops at the first that does not parse. A file
// that cannot be opened gives an empty map.
std::map<std::string, Shot> ReadShots(const std::string& folder)
{
    std::map<std::string, Shot> shots;
    std::ifstream in(folder + "/shots.txt");
    std::string name;
    Shot s;
    while (in >> name >> s.window.left >> s.window.top >> s.window.right >> s.window.bottom >>
           s.client.left >> s.client.top >> s.client.right >> s.client.bottom)
        shots[name] = s;  // the last look wins
    return shots;
}

// A missing or empty file gives no rectangles; if neither run has any, every difference counts as
// outside text.
std::vector<Rect> ReadText(const std::string& folder)
{
    std::vector<Rect> text;
    std::ifstream in(folder + "/text.txt");
    Rect r;
    while (in >> r.left >> r.top >> r.right >> r.bottom)
        text.push_back(r);
    return text;
}

// Takes the first word only. It is printed for the reader and has no effect on the exit code.
std::string ReadStatus(const std::string& folder)
{
    std::ifstream in(folder + "/status.txt");
    std::string status;
    in >> status;
    return status.empty() ? "(none)" : status;
}

// A picture id that KNOWN lists: the line it is on, and the most differing pixels outside text
// its reason allows (-1 for no bound).
struct KnownRegion {
    int line = 0;
    long limit = -1;
};

std::map<std::string, KnownRegion> ReadKnown(const char* path, const std::string& program)
{
    static const std::string kBound = "at most ";
    std::map<std::string, KnownRegion> known;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        size_t colon = line.find(": ");
        if (line.rfind(program + ".", 0) != 0 || colon == std::string::npos)
            continue;
        KnownRegion region;
        region.line = number;
        size_t at = line.find(kBound, colon);
        if (at != std::string::npos) {
            char* end = nullptr;
            long n = std::strtol(line.c_str() + at + kBound.size(), &end, 10);
            if (end != line.c_str() + at + kBound.size() &&
                std::string(end).rfind(" differing pixels", 0) == 0)
                region.limit = n;
        }
        known[line.substr(0, colon)] = region;
    }
    return known;
}

// Sets mask entries and never clears them, so calling it once per run gives the union of both
// runs' text.
void MarkText(std::vector<char>* mask, int width, int height, const std::vector<Rect>& text,
              const Rect& shot)
{
    for (const Rect& t : text) {
        // Converts from screen to picture coordinates, grows by one pixel and clamps to the
        // picture. With the window's left at 100, text from 110 to 120 marks columns 9 to 20. Text
        // lying wholly outside the window leaves an empty range, so the loops do nothing.
        long left = std::max(t.left - 1 - shot.left, 0L),
             right = std::min(t.right + 1 - shot.left, long{ width });
        long top = std::max(t.top - 1 - shot.top, 0L),
             bottom = std::min(t.bottom + 1 - shot.top, long{ height });
        for (long y = top; y < bottom; ++y)
            for (long x = left; x < right; ++x)
                (*mask)[static_cast<size_t>(y) * width + x] = 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: " << argv[0] << " KNOWN STANDIN_DIR WINE_DIR [PROGRAM]\n";
        return 2;
    }
    std::string standinDir = argv[2], wineDir = argv[3];
    std::string program = argc == 5 ? argv[4] : "gallery";
    std::map<std::string, KnownRegion> known = ReadKnown(argv[1], program);
    std::map<std::string, Shot> standinShots = ReadShots(standinDir),
                                wineShots = ReadShots(wineDir);
    std::vector<Rect> standinText = ReadText(standinDir), wineText = ReadText(wineDir);
    int failures = 0;
    if (standinShots.empty()) {
        std::cout << program << ": the stand-in's run recorded no pictures\n";
        return 1;
    }
    // A run whose script failed (or whose window did not fit the screen) has pictures of
    // something other than the scenario.
    std::string standinStatus = ReadStatus(standinDir), wineStatus = ReadStatus(wineDir);
    std::cout << program << ": stand-in run " << standinStatus << ", Wine run " << wineStatus << "\n";
    failures += (standinStatus != "ok") + (wineStatus != "ok");
    std::map<std::string, bool> used;
    for (const auto& [name, standinShot] : standinShots) {
        std::string id = program + "." + name;
        Picture a, b;
        auto wineShot = wineShots.find(name);
        if (!ReadPng(standinDir + "/" + name + ".png", &a) || wineShot == wineShots.end() ||
            !ReadBmp(wineDir + "/" + name + ".bmp", &b)) {
            std::cout << id << ": missing on one side\n";
            ++failures;
            continue;
        }
        if (a.width != b.width || a.height != b.height) {
            std::cout << id << ": " << a.width << "x" << a.height << " on the stand-in, " << b.width
                      << "x" << b.height << " under Wine\n";
            if (known.count(id))
                used[id] = true;
            else
                ++failures;
            continue;
        }
        std::vector<char> mask(a.pixels.size(), 0);
        MarkText(&mask, a.width, a.height, standinText, standinShot.window);
        MarkText(&mask, a.width, a.height, wineText, wineShot->second.window);
        // The frame (caption, borders) is its own region, "PROGRAM.<name>.frame"; the client area
        // is "PROGRAM.<name>".
        const Rect& c = standinShot.client;
        Rect client = { c.left - standinShot.window.left, c.top - standinShot.window.top,
                        c.right - standinShot.window.left, c.bottom - standinShot.window.top };
        long plain[2] = { 0, 0 }, text[2] = { 0, 0 }, textPixels[2] = { 0, 0 },
             pixels[2] = { 0, 0 };
        int firstX[2] = { -1, -1 }, firstY[2] = { -1, -1 };
        Picture diff = a;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                size_t i = static_cast<size_t>(y) * a.width + x;
                int region =
                    x >= client.left && x < client.right && y >= client.top && y < client.bottom
                        ? 0
                        : 1;
                bool inText = mask[i] != 0;
                ++pixels[region];
                textPixels[region] += inText;
                std::uint32_t grey = ((a.pixels[i] >> 16 & 0xFF) + (a.pixels[i] >> 8 & 0xFF) +
                                      (a.pixels[i] & 0xFF)) /
                                         6 +
                                     96;
                diff.pixels[i] = grey << 16 | grey << 8 | grey;
                if (a.pixels[i] == b.pixels[i])
                    continue;
                if (inText) {
                    ++text[region];
                    diff.pixels[i] = 0xFFFF00;
                } else {
                    if (plain[region]++ == 0)
                        firstX[region] = x, firstY[region] = y;
                    diff.pixels[i] = 0xFF0000;
                }
            }
        if (plain[0] || text[0] || plain[1] || text[1])
            WritePng(wineDir + "/diff-" + name + ".png", diff);
        for (int region = 0; region < 2; ++region) {
            if (pixels[region] == 0)
                continue;
            std::string rid = region ? id + ".frame" : id;
            std::cout << rid << ": " << (region ? "frame" : "client") << " of " << a.width << "x"
                      << a.height << ", outside text " << plain[region] << " differing pixels";
            if (plain[region])
                std::cout << " (first at " << firstX[region] << "," << firstY[region] << ")";
            std::cout << "; in text regions " << text[region] << " of " << textPixels[region]
                      << " differ\n";
            auto entry = known.find(rid);
            if (plain[region] && entry != known.end()) {
                used[rid] = true;
                if (entry->second.limit >= 0 && plain[region] > entry->second.limit) {
                    std::cout << "MORE " << argv[1] << ":" << entry->second.line << ": " << rid
                              << " allows at most " << entry->second.limit
                              << " differing pixels outside text\n";
                    ++failures;
                }
            } else if (plain[region]) {
                ++failures;
            }
        }
    }
    for (const auto& [id, entry] : known)
        if (!used.count(id)) {
            std::cout << "STALE " << argv[1] << ":" << entry.line << ": " << id
                      << " no longer differs outside text\n";
            ++failures;
        }
    std::cout << program << ": " << standinShots.size() << " pictures, " << failures << " failures\n";
    return failures ? 1 : 0;
}
