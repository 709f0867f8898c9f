/*
 * Moves RGBA8 pictures between memory and PNG files through libpng, reporting failure as false
 * plus a message. Both directions give libpng a table of row pointers into one packed pixel
 * buffer. Both also catch libpng's errors with setjmp, so a failing library call jumps back to the
 * cleanup branch instead of returning.
 */
#include "engine/sdl/PngFile.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <system_error>

#include <png.h>

namespace engine::sdl {

namespace {

// unique_ptr calls this only for a non-null handle, so fclose never gets null. The result of
// fclose is dropped, which is why WritePng flushes and checks before closing.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
    // The row pointers are trusted to cover the whole picture, so the buffer must match exactly: 2
    // x 3 pixels need 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "empty or malformed image";
        return false;
    }
    std::error_code ec;
    // A failure here is not reported by itself; it shows up as the fopen below failing.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    FilePtr f(std::fopen(tmp.c_str(), "wb"));
    if (!f) {
        error = "cannot open " + tmp.string() + " for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "libpng could not start";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.At(0, y));
    // Errors from the png_ calls below land here. The row table is filled before this point, so
    // the jump skips no constructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        f.reset();
        std::filesystem::remove(tmp, ec);
        error = "libpng failed writing " + file.string();
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only hit a full disk now, so this must succeed before the old picture is
    // replaced.
    const bool flushed = std::fflush(f.get()) == 0;
    f.reset();
    if (!flushed) {
        std::filesystem::remove(tmp, ec);
        error = "could not finish " + tmp.string();
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "could not move the picture into place at " + file.string();
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& file, RgbaImage& image, std::string& error) {
    FilePtr f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        error = "cannot open " + file.string();
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "libpng could not start";
        return false;
    }
    RgbaImage out;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "not a readable PNG: " + file.string();
        return false;
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    // These four bring every PNG kind to 8-bit RGBA: palette and low-depth gray are expanded, 16
    // bits cut to 8, gray spread to RGB, and missing alpha filled with 255. The buffer size of 4
    // bytes per pixel depends on it.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    rows.resize(static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        rows[static_cast<size_t>(y)] = &out.pixels[static_cast<size_t>(y) * out.width * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // The caller's image changes only here, so a failed read leaves it as it was.
    image = std::move(out);
    return true;
}

} // namespace engine::sdl
