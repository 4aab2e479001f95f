// libpng and libjpeg-turbo behind Image for reading, stb_image_write for writing.
//
// Both libraries report errors by longjmp. Each decoder keeps its state in a job that lives in the
// caller's frame, and the function that calls setjmp holds no object with a destructor, so a jump out
// of the library skips nothing that needs cleaning up.
#include "engine/io/Image.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <stb_image_write.h>
#include <cstdio>

#include <csetjmp>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Chunks other than the pixels are never needed; a small cap keeps a crafted text or colour-profile
// chunk from asking for a large buffer.
constexpr png_alloc_size_t kPngChunkCap = 1u << 20;
// Progressive JPEGs have about ten scans; thousands of tiny ones only cost time.
constexpr int kJpegMaxScans = 100;
// 256 << 20 is 268,435,456 bytes. It limits the library's own working memory; the output pixels
// come from JpegAllocate and do not count toward it.
constexpr long kJpegMemoryCap = 256L << 20;

// Reads the most significant byte first, whatever the host's byte order: 00 00 01 00 gives 256.
// The caller must guarantee four readable bytes.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// ---- PNG ----

struct PngJob {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // Bytes already handed to libpng. It never exceeds `size`, so PngRead can subtract the two
    // without wrapping.
    std::size_t pos = 0;
    ImageLimits limits;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // Pointers into `pixels`, one per row; resizing `pixels` after PngAllocate would leave them
    // dangling.
    std::vector<png_bytep> rows;
};

void PngRead(png_structp png, png_bytep out, std::size_t n) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    // A request for more than remains leaves through png_error, so the copy below never runs past
    // the input. With size 100 and pos 90, asking for 11 bytes fails and asking for 10 succeeds.
    if (n > job->size - job->pos) png_error(png, "truncated");
    std::memcpy(out, job->data + job->pos, n);
    job->pos += n;
}

// libpng requires that its error handler never return. The jump lands in RunPng's setjmp branch,
// which frees both libpng structs and reports failure; the message is dropped.
[[noreturn]] void PngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

// Sizes the pixel buffer; false when it cannot be had. Kept out of the setjmp frame.
bool PngAllocate(PngJob* job, std::size_t rowBytes) {
    try {
        job->pixels.assign(rowBytes * static_cast<std::size_t>(job->height), 0);
        job->rows.resize(static_cast<std::size_t>(job->height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < job->height; ++y)
        job->rows[static_cast<std::size_t>(y)] = job->pixels.data() + rowBytes * static_cast<std::size_t>(y);
    return true;
}

bool RunPng(PngJob* job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Later libpng errors resume here with a nonzero value, so this one branch cleans up for all
    // the calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, static_cast<png_uint_32>(job->limits.maxWidth),
                        static_cast<png_uint_32>(job->limits.maxHeight));
    png_set_chunk_malloc_max(png, kPngChunkCap);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_read_fn(png, job, PngRead);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
    // The range test comes before the casts so that neither dimension can turn negative as an int.
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu || !job->limits.Allows(static_cast<int>(w), static_cast<int>(h))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job->width = static_cast<int>(w);
    job->height = static_cast<int>(h);

    // Everything becomes 8-bit RGBA.
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte after RGB only where the image has no alpha by now, so sources
    // with and without transparency both end at four channels.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow all the transform calls: it makes png_get_rowbytes report the converted layout
    // rather than the stored one.
    png_read_update_info(png, info);

    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // A row of 100 pixels must come to 400 bytes. Any other result means the conversion did not
    // end in 8-bit RGBA, the layout the rest of Image relies on.
    if (rowBytes != static_cast<std::size_t>(job->width) * 4 || !PngAllocate(job, rowBytes)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_read_image(png, job->rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Reads the size without starting libpng. The caller has already matched the 8-byte signature; the
// 33 bytes cover it plus the chunk's length (4), type (4), data (13) and checksum (4).
std::optional<ImageInfo> PngInfo(const std::uint8_t* data, std::size_t size) {
    // Signature, then the first chunk must be a 13-byte IHDR: width and height lead it.
    if (size < 33 || BigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t w = BigEndian32(data + 16), h = BigEndian32(data + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
    return ImageInfo{static_cast<int>(w), static_cast<int>(h)};
}

// ---- JPEG ----

struct JpegJob {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    ImageLimits limits;
    bool headerOnly = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

JpegJob* JobOf(j_common_ptr c) {
    return static_cast<JpegJob*>(c->client_data);
}

// Valid only while RunJpeg is still on the stack, since that call filled `jump`. Like libpng, the
// library requires that this handler never return.
[[noreturn]] void JpegErrorExit(j_common_ptr c) {
    std::longjmp(JobOf(c)->jump, 1);
}
void JpegMessage(j_common_ptr, int) {}
void JpegOutput(j_common_ptr) {}

// Called by the library as it works through the data. Scan 101 takes the same exit as a decoding
// error, so RunJpeg returns false.
void JpegProgress(j_common_ptr c) {
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (d->input_scan_number > kJpegMaxScans) JpegErrorExit(c);
}

bool JpegAllocate(JpegJob* job) {
    try {
        job->pixels.assign(static_cast<std::size_t>(job->width) * static_cast<std::size_t>(job->height) * 4,
                           0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool RunJpeg(JpegJob* job) {
    j_decompress_ptr cinfo = &job->cinfo;
    cinfo->err = jpeg_std_error(&job->err);
    job->err.error_exit = JpegErrorExit;
    job->err.emit_message = JpegMessage;
    job->err.output_message = JpegOutput;
    // Needed before creation: an error inside jpeg_create_decompress already goes through
    // JpegErrorExit, which finds the jump buffer by way of client_data.
    cinfo->client_data = job;
    // Destroying works here even if creation failed, because cinfo started zeroed and the library
    // skips a null memory manager.
    if (setjmp(job->jump)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    cinfo->client_data = job;
    // The memory manager exists only after creation, and creation clears the struct, so neither
    // this limit nor the progress hook below can be set earlier.
    cinfo->mem->max_memory_to_use = kJpegMemoryCap;
    job->progress.progress_monitor = JpegProgress;
    cinfo->progress = &job->progress;
    jpeg_mem_src(cinfo, job->data, static_cast<unsigned long>(job->size));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    job->width = static_cast<int>(cinfo->image_width);
    job->height = static_cast<int>(cinfo->image_height);
    // A header-only job ends here whatever the limits or colour space say, so ReadInfo can report
    // a size for a CMYK file that Decode refuses. A normal job that enters this branch returns
    // false.
    if (job->headerOnly || !job->limits.Allows(job->width, job->height) ||
        cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(cinfo);
        return job->headerOnly && job->width > 0 && job->height > 0;
    }
    // Set after the header is read, which picks a default output, and before decompression starts,
    // which fixes it. This libjpeg-turbo extension writes four bytes per pixel with alpha 0xFF.
    cinfo->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(cinfo);
    if (static_cast<int>(cinfo->output_width) != job->width ||
        static_cast<int>(cinfo->output_height) != job->height || cinfo->output_components != 4 ||
        !JpegAllocate(job)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(job->width) * 4;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = job->pixels.data() + rowBytes * cinfo->output_scanline;
        // A source in memory never suspends; no row read means the data gave out.
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            jpeg_destroy_decompress(cinfo);
            return false;
        }
    }
    jpeg_destroy_decompress(cinfo);
    return true;
}

void AppendToBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("image size must not be negative");
    // Widening before multiplying matters: 20000 by 30000 needs 2,400,000,000 bytes, which a
    // 32-bit int cannot hold.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::optional<ImageFormat> Image::FormatOf(const std::uint8_t* data, std::size_t size) {
    if (!data) return std::nullopt;
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return ImageFormat::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::Jpeg;
    return std::nullopt;
}

std::optional<ImageInfo> Image::ReadInfo(const std::uint8_t* data, std::size_t size,
                                         std::optional<ImageFormat> only) {
    const auto format = FormatOf(data, size);
    if (!format || (only && *only != *format)) return std::nullopt;
    if (*format == ImageFormat::Png) return PngInfo(data, size);
    JpegJob job;
    job.data = data;
    job.size = size;
    job.headerOnly = true;
    if (!RunJpeg(&job)) return std::nullopt;
    return ImageInfo{job.width, job.height};
}

std::optional<Image> Image::Decode(const std::uint8_t* data, std::size_t size, const ImageLimits& limits,
                                   std::optional<ImageFormat> only) {
    const auto format = FormatOf(data, size);
    if (!format || (only && *only != *format)) return std::nullopt;
    // The header alone is checked first, so an oversized image costs nothing.
    const auto info = ReadInfo(data, size, format);
    if (!info || !limits.Allows(info->width, info->height)) return std::nullopt;
    // Shared by both formats: fills the job, runs its decoder and moves the pixels out rather than
    // copying them. The job itself stays in Decode's frame, so its buffers are destroyed normally
    // after a failed decode.
    auto run = [&](auto& job,
                   bool (*decode)(std::remove_reference_t<decltype(job)>*)) -> std::optional<Image> {
        job.data = data;
        job.size = size;
        job.limits = limits;
        if (!decode(&job)) return std::nullopt;
        Image img;
        img.width_ = job.width;
        img.height_ = job.height;
        img.pixels_ = std::move(job.pixels);
        return img;
    };
    if (*format == ImageFormat::Png) {
        PngJob job;
        return run(job, RunPng);
    }
    JpegJob job;
    return run(job, RunJpeg);
}

std::optional<Bytes> Image::EncodePng() const {
    if (Empty()) return std::nullopt;
    Bytes out;
    // The last argument is the byte distance between rows, so `pixels_` must still hold width_ *
    // height_ * 4 bytes with no padding.
    if (stbi_write_png_to_func(AppendToBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        return std::nullopt;
    }
    return out;
}

std::optional<Bytes> Image::EncodeJpeg(int quality) const {
    if (Empty()) return std::nullopt;
    // Out-of-range values are clamped rather than refused: 0 encodes as 1 and 250 as 100.
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    Bytes out;
    if (stbi_write_jpg_to_func(AppendToBytes, &out, width_, height_, 4, pixels_.data(), quality) == 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
