// pe_file.h - the headers of a 32-bit Windows DLL file (PE32), checked.
//
// The file is outside input: every offset and size in it is checked against
// the file and the image before anything is read through it, and a file that
// is not a 32-bit x86 DLL is refused with a HostError saying why. The data
// stays in the file; readers fetch what they need by file offset or by RVA.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orrin::host {

// The data directories this loader uses, by their index in the optional header.
enum class PeDirectory : int {
    exports = 0,
    imports = 1,
    resources = 2,
    base_relocations = 5,
    tls = 9,
};

struct PeDataDirectory {
    uint32_t rva = 0;
    uint32_t size = 0;
};

struct PeSection {
    std::string name;
    uint32_t rva = 0;
    // Bytes the section occupies in the image (at least its file data).
    uint32_t virtual_size = 0;
    uint32_t file_offset = 0;
    // Bytes loaded from the file; the rest of virtual_size is zero.
    uint32_t file_size = 0;
    uint32_t characteristics = 0;

    bool executable() const { return (characteristics & 0x20000000u) != 0; }
    bool readable() const { return (characteristics & 0x40000000u) != 0; }
    bool writable() const { return (characteristics & 0x80000000u) != 0; }
};

// An open file descriptor, closed when its owner goes.
class FileHandle {
   public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { close(); }
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }

   private:
    void close();
    int fd_ = -1;
};

class PeFile {
   public:
    // Opens and checks file; HostError when it is missing or not a 32-bit x86 DLL.
    explicit PeFile(const std::filesystem::path& file);

    const std::filesystem::path& path() const { return path_; }
    // "Orrin.gau", for messages.
    std::string file_name() const { return path_.filename().string(); }

    uint32_t preferred_base() const { return preferred_base_; }
    uint32_t image_size() const { return image_size_; }
    uint32_t headers_size() const { return headers_size_; }
    uint32_t entry_rva() const { return entry_rva_; }
    bool relocations_stripped() const { return relocations_stripped_; }
    PeDataDirectory directory(PeDirectory which) const {
        return directories_[static_cast<int>(which)];
    }
    const std::vector<PeSection>& sections() const { return sections_; }

    // The section holding rva, or nullptr (the headers belong to none).
    const PeSection* section_at(uint32_t rva) const;

    // size bytes of the file at offset; HostError when they lie outside it.
    void read_file(uint64_t offset, void* out, std::size_t size) const;
    // size bytes of the image as loaded at rva, before relocation: file data,
    // zeros past a section's file data. HostError outside the image.
    void read_image(uint32_t rva, void* out, std::size_t size) const;
    uint32_t read_image_u32(uint32_t rva) const;
    // The NUL-terminated text at rva, at most max_length characters.
    std::string read_image_string(uint32_t rva, std::size_t max_length) const;

    // Refusal of the file: "NAME: why".
    [[noreturn]] void refuse(const std::string& why) const;

   private:
    // The steps of reading the headers, in the file's order; each checks what
    // it reads and refuses the file when it is damaged.
    void open_file();
    // The MZ header: where the PE headers start.
    uint32_t read_dos_header() const;
    // The PE signature, the file header and the optional header with its
    // data directories: where the section table starts, and its length.
    struct SectionTable {
        uint64_t offset = 0;
        uint16_t count = 0;
        uint32_t alignment = 0;
    };
    SectionTable read_nt_headers(uint32_t pe_offset);
    void read_optional_header(const std::vector<uint8_t>& optional, SectionTable& table);
    void read_sections(const SectionTable& table);

    std::filesystem::path path_;
    FileHandle fd_;
    uint64_t file_size_ = 0;
    uint32_t preferred_base_ = 0;
    uint32_t image_size_ = 0;
    uint32_t headers_size_ = 0;
    uint32_t entry_rva_ = 0;
    bool relocations_stripped_ = false;
    std::array<PeDataDirectory, 16> directories_{};
    std::vector<PeSection> sections_;
};

}  // namespace orrin::host
