// Makes zlib streams and zip archives for tests, hostile ones included.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

struct ZipEntry {
    std::string name;
    // For a link, its target.
    std::string bytes;
    mode_t kind = S_IFREG;
};

inline std::string deflated(std::string_view bytes) {
    // The most that the stream can need. `compress` then sets `size` to the length it really
    // wrote, and the rest is cut off below.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return stream.substr(0, size);
}

inline std::string zipOf(const std::vector<ZipEntry>& entries) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // The zip takes over one reference and gives it up when closed or discarded. This second one
    // keeps the buffer alive, so that the finished archive can be read from it.
    zip_source_keep(memory);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const ZipEntry& entry : entries) {
        zip_source_t* content = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), content, 0);
        if (index < 0) {
            // A source that was not added still belongs to the caller, so it is freed here by
            // hand.
            zip_source_free(content);
            zip_discard(zip);
            zip_source_free(memory);
            throw std::runtime_error("Cannot add " + entry.name);
        }
        // Unix keeps the file's type and rights in the upper 16 bits: a regular file gets 0100644
        // there.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (entry.kind | 0644) << 16);
    }
    // Only now are the entries' bytes read. They were not copied, so `entries` must live until
    // here.
    zip_close(zip);

    zip_stat_t facts;
    zip_source_stat(memory, &facts);
    std::string archive(facts.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, archive.data(), archive.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return archive;
}
