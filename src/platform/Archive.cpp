#include "platform/Archive.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#define ZLIB_CONST
#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;
constexpr std::ptrdiff_t kDeepestPath = 16;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

void refuseUnless(bool holds, std::string_view problem, std::string_view name = "it") {
    if (!holds) throw std::runtime_error(fmt::format("{} {}", name, problem));
}

Zip openZip(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // The library would take no bytes at all for an archive without entries.
    Zip zip(source != nullptr && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
            zip_discard);
    if (!zip) zip_source_free(source);
    refuseUnless(zip != nullptr, "is no zip archive");
    return zip;
}

bool staysInside(const std::string& name) {
    const fs::path path(name);
    return !name.empty() && path.is_relative() && name.find('\\') == std::string::npos &&
           std::ranges::count(name, '/') <= kDeepestPath &&
           std::find(path.begin(), path.end(), fs::path("..")) == path.end();
}

bool isFileOrFolder(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    const zip_uint32_t kind = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

// Every entry is judged before any is written.
std::vector<Entry> listEntries(zip_t* zip, const UnzipLimits& limits) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
    refuseUnless(count <= limits.entries, "has too many entries");

    std::vector<Entry> entries;
    std::uint64_t room = limits.bytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        refuseUnless(zip_stat_index(zip, index, 0, &facts) == 0 && facts.name != nullptr, "is damaged");
        refuseUnless(staysInside(facts.name), "is no path inside the folder", facts.name);
        refuseUnless(isFileOrFolder(zip, index), "is neither a file nor a folder", facts.name);
        refuseUnless(facts.size <= room, "is too large unpacked");
        room -= facts.size;
        entries.push_back({index, facts.name, facts.size});
    }
    return entries;
}

void extract(zip_t* zip, const Entry& entry, const fs::path& folder, const std::stop_token& stop) {
    const fs::path path = folder / entry.name;
    fs::create_directories(path.parent_path());
    if (entry.name.ends_with('/')) return;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(zip, entry.index, 0),
                                                                zip_fclose);
    refuseUnless(in != nullptr, "cannot be read", entry.name);
    const Descriptor out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    refuseUnless(out.isOpen(), "cannot be created", entry.name);

    std::array<char, kBlockSize> block;
    zip_uint64_t left = entry.size;
    // The checksum is tested by the read that finds the end.
    while (const zip_int64_t count = zip_fread(in.get(), block.data(), block.size())) {
        refuseUnless(!stop.stop_requested(), "is no longer wanted");
        refuseUnless(count > 0 && static_cast<zip_uint64_t>(count) <= left, "is damaged", entry.name);
        refuseUnless(out.write({block.data(), static_cast<std::size_t>(count)}), "cannot be written",
                     entry.name);
        left -= static_cast<zip_uint64_t>(count);
    }
    refuseUnless(left == 0, "is damaged", entry.name);
    refuseUnless(::fdatasync(out.get()) == 0, "cannot be written", entry.name);
}

}  // namespace

std::optional<std::string> inflate(std::string_view stream, std::size_t maxBytes) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    std::array<char, kBlockSize> block;
    int result = Z_OK;
    while (result == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(block.data());
        state.avail_out = block.size();
        result = ::inflate(&state, Z_NO_FLUSH);
        if (state.total_out > maxBytes) return std::nullopt;
        bytes.append(block.data(), block.size() - state.avail_out);
    }
    if (result != Z_STREAM_END) return std::nullopt;
    return bytes;
}

bool unzip(std::string_view archive, const std::string& folder, const UnzipLimits& limits,
           const std::stop_token& stop) {
    bool created = false;
    try {
        const Zip zip = openZip(archive);
        const std::vector<Entry> entries = listEntries(zip.get(), limits);
        // A new folder holds no link for a path to escape through, and no entry adds one.
        created = fs::create_directory(folder);
        refuseUnless(created, "exists already", folder);
        for (const Entry& entry : entries) extract(zip.get(), entry, folder, stop);
        return true;
    } catch (const std::runtime_error& error) {
        log("Cannot unpack an archive: {}", error.what());
        if (created) Files::remove(folder);
        return false;
    }
}

}  // namespace platform
