/*
 * Opens a DLL file, checks its headers and then serves its bytes by file offset or by RVA, the
 * distance from the image base. The constructor's steps feed one another: the DOS header locates
 * the PE header, which gives the image limits and the place of the section table, and the sections
 * are checked against those. A failed check throws HostError, so a finished object holds sections
 * in ascending order, without overlap, inside both image and file. Later reads all end in
 * read_file(), with read_image() translating from the loaded layout.
 */
#include "pe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "hex_text.h"
#include "host_error.h"
#include "little_endian.h"

namespace orrin::host {

namespace {

// Sizes and fields of the PE format, as the format describes them.
constexpr std::size_t kDosHeaderSize = 64;
// Where the DOS header stores the file offset of the PE header.
constexpr std::size_t kNewHeaderOffsetField = 0x3C;
constexpr std::size_t kFileHeaderSize = 20;
constexpr std::size_t kOptionalHeaderMinimum = 96;  // up to NumberOfRvaAndSizes
constexpr std::size_t kSectionHeaderSize = 40;
constexpr uint16_t kMachineI386 = 0x014C;
constexpr uint16_t kMachineAmd64 = 0x8664;
constexpr uint16_t kMagicPe32 = 0x010B;
constexpr uint16_t kMagicPe32Plus = 0x020B;
constexpr uint16_t kFileRelocsStripped = 0x0001;
constexpr uint16_t kFileExecutableImage = 0x0002;
constexpr uint16_t kFileDll = 0x2000;
constexpr uint32_t kPageSize = 0x1000;
// Windows maps no image larger than this in a 32-bit process.
constexpr uint32_t kLargestImage = 0x80000000u;
constexpr uint16_t kMostSections = 96;

// v & (v - 1) clears the lowest set bit, so only a power of two leaves 0: 0x1000 & 0x0FFF is 0,
// but 0x3000 & 0x2FFF is 0x2000.
bool power_of_two(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

}  // namespace

void FileHandle::close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second close() do nothing, instead of closing a descriptor number that may since
    // have been reused.
    fd_ = -1;
}

PeFile::PeFile(const std::filesystem::path& file) : path_(file) {
    open_file();
    const uint32_t pe_offset = read_dos_header();
    const SectionTable table = read_nt_headers(pe_offset);
    read_sections(table);
}

void PeFile::open_file() {
    // O_CLOEXEC keeps the descriptor from being inherited by programs this process executes.
    fd_ = FileHandle(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd_.get() < 0) {
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw HostError(path_.string() + ": cannot be opened: " + std::strerror(error));
    }
    struct stat info {};
    // A directory can be opened read-only too, and only a regular file has a size that can bound
    // the reads.
    if (::fstat(fd_.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw HostError(path_.string() + ": not a regular file");
    file_size_ = static_cast<uint64_t>(info.st_size);
}

uint32_t PeFile::read_dos_header() const {
    uint8_t dos[kDosHeaderSize];
    // Checked before reading, so that a short file gets this message and not the general one of
    // read_file().
    if (file_size_ < kDosHeaderSize) refuse("not a Windows DLL (too short for an MZ header)");
    read_file(0, dos, sizeof dos);
    if (dos[0] != 'M' || dos[1] != 'Z') refuse("not a Windows DLL (no MZ header)");
    const uint32_t pe_offset = le32(dos + kNewHeaderOffsetField);
    // Room is needed for the 4-byte signature and the file header. In 32 bits an offset of
    // 0xFFFFFFF0 plus 24 would wrap to 8 and pass.
    if (uint64_t{pe_offset} + 4 + kFileHeaderSize > file_size_)
        refuse("truncated headers (the PE header lies past the end of the file)");
    return pe_offset;
}

PeFile::SectionTable PeFile::read_nt_headers(uint32_t pe_offset) {
    uint8_t signature_and_header[4 + kFileHeaderSize];
    read_file(pe_offset, signature_and_header, sizeof signature_and_header);
    if (std::memcmp(signature_and_header, "PE\0\0", 4) != 0)
        refuse("not a Windows DLL (no PE signature)");
    const uint8_t* header = signature_and_header + 4;
    const uint16_t machine = le16(header);
    const uint16_t optional_size = le16(header + 16);
    const uint16_t characteristics = le16(header + 18);
    // Tested ahead of the general case so that a 64-bit DLL, the likeliest mix-up, is named
    // plainly.
    if (machine == kMachineAmd64)
        refuse("a 64-bit (x86-64) module; only 32-bit x86 DLLs can be loaded");
    if (machine != kMachineI386)
        refuse("built for machine " + hex(machine) + "; only 32-bit x86 DLLs can be loaded");
    if ((characteristics & kFileExecutableImage) == 0) refuse("not an executable image");
    if ((characteristics & kFileDll) == 0) refuse("a program (EXE), not a DLL");
    relocations_stripped_ = (characteristics & kFileRelocsStripped) != 0;

    const uint64_t optional_offset = uint64_t{pe_offset} + 4 + kFileHeaderSize;
    // Two bytes are enough here, for the magic; the full minimum is checked once the magic has
    // been judged.
    if (optional_size < 2 || optional_offset + optional_size > file_size_)
        refuse("truncated headers (optional header)");
    std::vector<uint8_t> optional(optional_size);
    read_file(optional_offset, optional.data(), optional.size());
    SectionTable table;
    // The section table starts where the optional header ends by its declared size, which may
    // differ from the usual one.
    table.offset = optional_offset + optional_size;
    table.count = le16(header + 2);
    read_optional_header(optional, table);
    return table;
}

// Offsets below count from the start of the optional header. The magic comes first because a PE32+
// header lays out its fields differently.
void PeFile::read_optional_header(const std::vector<uint8_t>& optional, SectionTable& table) {
    const uint16_t magic = le16(optional.data());
    if (magic == kMagicPe32Plus)
        refuse("a PE32+ (64-bit) image; only 32-bit x86 DLLs can be loaded");
    if (magic != kMagicPe32) refuse("unknown optional header magic " + hex(magic));
    if (optional.size() < kOptionalHeaderMinimum) refuse("truncated headers (optional header)");

    const uint8_t* o = optional.data();
    entry_rva_ = le32(o + 16);
    preferred_base_ = le32(o + 28);
    table.alignment = le32(o + 32);
    image_size_ = le32(o + 56);
    headers_size_ = le32(o + 60);
    const uint32_t directory_count = le32(o + 92);

    if (preferred_base_ % 0x10000 != 0)
        refuse("image base " + hex(preferred_base_) + " is not 64 KiB aligned");
    // With alignment of a page or more, no two sections share a page, so LoadedImage can give each
    // page a single protection.
    if (!power_of_two(table.alignment) || table.alignment < kPageSize)
        refuse("section alignment " + hex(table.alignment) +
               " is below the page size; such images are not supported");
    // The upper limit also keeps 32-bit sums of an RVA and a size within the image from wrapping.
    if (image_size_ == 0 || image_size_ > kLargestImage)
        refuse("image size " + hex(image_size_) + " is out of range");
    if (headers_size_ == 0 || headers_size_ > image_size_ || headers_size_ > file_size_)
        refuse("truncated headers (SizeOfHeaders " + hex(headers_size_) + ")");
    // An entry point of 0 passes; LoadedImage::attach() takes it as no entry point.
    if (uint64_t{entry_rva_} >= image_size_)
        refuse("entry point " + hex(entry_rva_) + " lies outside the image");

    // Takes the smallest of the declared count, 16 and what the header has room for: 224 bytes
    // hold (224 - 96) / 8 = 16 entries, 120 bytes only 3.
    const uint32_t usable_directories = std::min<uint32_t>(
        {directory_count, 16u,
         static_cast<uint32_t>((optional.size() - kOptionalHeaderMinimum) / 8)});
    for (uint32_t i = 0; i < usable_directories; ++i) {
        const uint8_t* d = o + kOptionalHeaderMinimum + 8 * i;
        directories_[i] = {le32(d), le32(d + 4)};
        // Size 0 marks an absent table, whose RVA is not checked.
        if (directories_[i].size != 0 &&
            uint64_t{directories_[i].rva} + directories_[i].size > image_size_)
            refuse("data directory " + std::to_string(i) + " lies outside the image");
    }
}

void PeFile::read_sections(const SectionTable& table) {
    if (table.count == 0 || table.count > kMostSections)
        refuse(std::to_string(table.count) + " sections");
    const uint64_t table_size = uint64_t{table.count} * kSectionHeaderSize;
    if (table.offset + table_size > file_size_) refuse("truncated headers (section table)");
    std::vector<uint8_t> headers(table_size);
    read_file(table.offset, headers.data(), headers.size());
    // Starting from the headers' end keeps the first section from overlapping them.
    uint64_t previous_end = headers_size_;
    for (uint16_t i = 0; i < table.count; ++i) {
        const uint8_t* s = headers.data() + i * kSectionHeaderSize;
        PeSection section;
        // A name that fills all 8 bytes has no terminating zero, hence strnlen.
        section.name.assign(reinterpret_cast<const char*>(s),
                            strnlen(reinterpret_cast<const char*>(s), 8));
        section.virtual_size = le32(s + 8);
        section.rva = le32(s + 12);
        const uint32_t raw_size = le32(s + 16);
        section.file_offset = le32(s + 20);
        section.characteristics = le32(s + 36);
        // A virtual size of 0 means the raw size is the size in memory as well.
        if (section.virtual_size == 0) section.virtual_size = raw_size;
        // Raw data past the virtual size is file padding and is not loaded: raw 0x1A00 with
        // virtual 0x1800 keeps 0x1800. Where the virtual size is larger, read_image() supplies
        // zeros for the rest.
        section.file_size = std::min(raw_size, section.virtual_size);
        // Requires ascending order as well as alignment, since each section must start at or after
        // the end of the one before.
        if (section.rva % table.alignment != 0 || section.rva < previous_end)
            refuse("section " + section.name + " is misplaced in the image");
        const uint64_t end = uint64_t{section.rva} + section.virtual_size;
        if (end > image_size_) refuse("section " + section.name + " lies outside the image");
        // Without raw data the file offset is never used, so it may hold anything.
        if (raw_size != 0 && uint64_t{section.file_offset} + raw_size > file_size_)
            refuse("section " + section.name + " lies outside the file");
        previous_end = end;
        sections_.push_back(std::move(section));
    }
}

// Does not return. The path comes first in the message, so callers give only the reason.
void PeFile::refuse(const std::string& why) const { throw HostError(path_.string() + ": " + why); }

// Null for the headers, for gaps and beyond the last section. The result points into sections_,
// and LoadedImage compares such pointers to tell whether two addresses share a section.
const PeSection* PeFile::section_at(uint32_t rva) const {
    for (const PeSection& s : sections_)
        if (rva >= s.rva && rva - s.rva < s.virtual_size) return &s;
    return nullptr;
}

void PeFile::read_file(uint64_t offset, void* out, std::size_t size) const {
    // Comparing size with the remaining bytes avoids the overflow that offset + size could have.
    if (offset > file_size_ || size > file_size_ - offset)
        refuse("data at file offset " + std::to_string(offset) + " lies outside the file");
    auto* bytes = static_cast<uint8_t*>(out);
    while (size > 0) {
        // pread takes its own offset, so reads share no file position. It may return fewer bytes
        // than asked, hence the loop.
        const ssize_t got = ::pread(fd_.get(), bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // A result of 0 means the file has become shorter since it was opened; without this the
        // loop would never end.
        if (got <= 0) refuse("read error at file offset " + std::to_string(offset));
        bytes += got;
        offset += static_cast<uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
}

void PeFile::read_image(uint32_t rva, void* out, std::size_t size) const {
    if (rva > image_size_ || size > image_size_ - rva)
        refuse("data at RVA " + hex(rva) + " lies outside the image");
    if (size == 0) return;
    auto* bytes = static_cast<uint8_t*>(out);
    // Cleared first, so that gaps and the parts of sections without file data read as zeros.
    std::memset(bytes, 0, size);
    const uint64_t begin = rva;
    const uint64_t end = begin + size;
    if (begin < headers_size_)
        read_file(begin, bytes,
                  static_cast<std::size_t>(std::min<uint64_t>(end, headers_size_) - begin));
    // Copies the overlap of the request with each section's file data. For a section at RVA 0x2000
    // with 0x200 bytes at file offset 0x600, reading 0x100 bytes at 0x2180 takes 0x80 from offset
    // 0x780 and leaves the other 0x80 zero.
    for (const PeSection& s : sections_) {
        const uint64_t data_begin = std::max<uint64_t>(begin, s.rva);
        const uint64_t data_end = std::min<uint64_t>(end, uint64_t{s.rva} + s.file_size);
        if (data_begin < data_end)
            read_file(s.file_offset + (data_begin - s.rva), bytes + (data_begin - begin),
                      static_cast<std::size_t>(data_end - data_begin));
    }
}

uint32_t PeFile::read_image_u32(uint32_t rva) const {
    uint8_t bytes[4];
    read_image(rva, bytes, 4);
    return le32(bytes);
}

// Stops at a zero byte, at max_length or at the end of the image, and does not tell the caller
// which. The string is read in pieces of up to 64 bytes: one of 100 characters takes 64, then 36
// before its zero.
std::string PeFile::read_image_string(uint32_t rva, std::size_t max_length) const {
    std::string text;
    char chunk[64];
    while (text.size() < max_length && rva < image_size_) {
        // The loop condition keeps all three limits above 0, so each round either advances or
        // ends.
        const std::size_t n = std::min<std::size_t>(
            {sizeof chunk, max_length - text.size(), std::size_t{image_size_ - rva}});
        read_image(rva, chunk, n);
        const std::size_t length = strnlen(chunk, n);
        text.append(chunk, length);
        if (length < n) break;
        rva += static_cast<uint32_t>(n);
    }
    return text;
}

}  // namespace orrin::host
