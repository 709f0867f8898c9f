/*
 * Builds a PNG in memory from RGBA pixels and saves it through AtomicFile. Encode checks the
 * dimensions and buffer size, puts a filter byte before each row, and wraps the rows in a zlib
 * stream. Header, pixels and end marker then go out as chunks, each closed by a CRC from the
 * shared lookup table. Write adds the disk step and the logging, and tells a rejected image by
 * Encode's empty result.
 */
#include "engine/services/PngWriter.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Table for the bit-reflected CRC-32 that PNG requires, computed once on the first call and shared
// afterwards.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> s_table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return s_table;
}

// Most significant byte first, as PNG and the zlib trailer need: 16384 becomes 00 00 40 00.
void PutBE32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The length field counts the data alone, while the CRC covers type and data, so start is taken
// after the length is written.
void PutChunk(std::string& out, const char type[4], const std::string& data) {
    PutBE32(out, static_cast<std::uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(out.data() + start);
    PutBE32(out, PngWriter::Crc32(bytes, out.size() - start));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
    // The two header bytes read as a big-endian number must divide by 31: 0x7801 is 30721, or 31 *
    // 991.
    std::string z = "\x78\x01";
    size_t pos = 0;
    // Runs at least once, so even empty input gets the final block a deflate stream must end with.
    do {
        // A stored block's length field has 16 bits, so 70000 bytes split into blocks of 65535 and
        // 4465.
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(len & 0xFF);
        z += static_cast<char>(len >> 8);
        // The length is repeated as its one's complement, low byte first; decoders reject a block
        // where the two disagree.
        z += static_cast<char>(~len & 0xFF);
        z += static_cast<char>((~len >> 8) & 0xFF);
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes, not the block headers. Reducing at each step keeps
    // both sums below 65521, so each fits its half of the result.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBE32(z, (b << 16) | a);
    return z;
}
} // namespace

// Inverting on entry and exit lets a caller pass an earlier result as crc to continue over more
// data; 0 starts afresh.
std::uint32_t PngWriter::Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    // For a 2x2 image rowBytes is 8, rgba must hold 16 bytes, and raw grows to 18 with the two
    // filter bytes.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    if (rgba.size() != rowBytes * static_cast<size_t>(height)) return {};

    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw += '\0'; // filter: none
        raw.append(reinterpret_cast<const char*>(rgba.data()) + rowBytes * static_cast<size_t>(y), rowBytes);
    }
    std::string ihdr;
    PutBE32(ihdr, static_cast<std::uint32_t>(width));
    PutBE32(ihdr, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
    const std::string png = Encode(width, height, rgba);
    if (png.empty()) {
        Log::PlatformError("png: bad image " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                   std::to_string(rgba.size()) + " bytes");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(file, png, false, error)) {
        Log::PlatformError("png: " + error);
        return false;
    }
    return true;
}

} // namespace engine
