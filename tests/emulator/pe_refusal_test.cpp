// Files that are not 32-bit x86 DLLs are refused with a message that says
// why, never a crash: each case damages one field of a minimal DLL built here.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "emulated_dll.h"

namespace {

using orrin::host::EmulatedDll;
using orrin::host::HostError;

using Bytes = std::vector<uint8_t>;

// Copies the two bytes of v over the field at offset at, in the host's own byte order, so the
// result is a valid PE field on a little-endian machine. Nothing is bounds-checked: at + 2 must
// not exceed f.size(), so a case that shrinks the file must not patch past its new end.
void put16(Bytes& f, std::size_t at, uint16_t v) { std::memcpy(f.data() + at, &v, 2); }
void put32(Bytes& f, std::size_t at, uint32_t v) { std::memcpy(f.data() + at, &v, 4); }

// Offsets of the minimal DLL's fields.
constexpr std::size_t kPeHeader = 0x40;
constexpr std::size_t kFileHeader = kPeHeader + 4;
constexpr std::size_t kOptionalHeader = kFileHeader + 20;
// 0x40 + 4 + 20 + 0xE0 = 0x138. The 0xE0 must match the optional header size written by
// minimal_dll(), because a PE reader finds the section table through that field.
constexpr std::size_t kSectionTable = kOptionalHeader + 0xE0;

// A DLL of one code section holding a single ret, with no entry point.
Bytes minimal_dll() {
    // 0x200 bytes of headers, then 0x200 bytes of section data. The zero fill matters: every field
    // not set below, including the entry point and all data directories, reads as absent.
    Bytes f(0x400, 0);
    f[0] = 'M';
    f[1] = 'Z';
    put32(f, 0x3C, kPeHeader);
    std::memcpy(f.data() + kPeHeader, "PE\0\0", 4);
    put16(f, kFileHeader, 0x014C);       // i386
    put16(f, kFileHeader + 2, 1);        // sections
    put16(f, kFileHeader + 16, 0xE0);    // optional header size
    put16(f, kFileHeader + 18, 0x2102);  // DLL, 32-bit, executable
    put16(f, kOptionalHeader, 0x010B);   // PE32
    put32(f, kOptionalHeader + 28, 0x10000000);
    put32(f, kOptionalHeader + 32, 0x1000);
    put32(f, kOptionalHeader + 36, 0x200);
    // The image spans two 0x1000 pages, one for the headers and one for the section at RVA 0x1000.
    // Cases that point at or past RVA 0x2000 rely on this limit.
    put32(f, kOptionalHeader + 56, 0x2000);
    put32(f, kOptionalHeader + 60, 0x200);
    // Sixteen directories of 8 bytes after the 96 fixed bytes make up the 0xE0 of the optional
    // header.
    put32(f, kOptionalHeader + 92, 16);
    std::memcpy(f.data() + kSectionTable, ".text", 5);
    put32(f, kSectionTable + 8, 0x10);
    put32(f, kSectionTable + 12, 0x1000);
    put32(f, kSectionTable + 16, 0x200);
    // Raw data at file offset 0x200 is mapped at RVA 0x1000, so file offset = RVA - 0xE00 within
    // the section.
    put32(f, kSectionTable + 20, 0x200);
    put32(f, kSectionTable + 36, 0x60000020);
    f[0x200] = 0xC3;
    return f;
}

std::filesystem::path write_file(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed to the loader.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(PeRefusal, TheMinimalDllLoadsAndRunsItsCode) {
    EmulatedDll dll(write_file("minimal.dll", minimal_dll()), {});
    EXPECT_EQ(dll.image_base(), 0x10000000u);
    EXPECT_EQ(dll.call(0x10001000, {}), 0u);  // a bare ret: whatever EAX held
}

TEST(PeRefusal, DamagedOrForeignFilesAreRefusedSayingWhy) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"empty", [](Bytes& f) { f.clear(); }, "too short"},
        {"no_mz", [](Bytes& f) { f[0] = 'X'; }, "no MZ header"},
        {"pe_header_past_end", [](Bytes& f) { put32(f, 0x3C, 0x7FFFFFF0); }, "truncated headers"},
        {"no_pe_signature", [](Bytes& f) { f[kPeHeader + 1] = 'X'; }, "no PE signature"},
        {"x86_64", [](Bytes& f) { put16(f, kFileHeader, 0x8664); }, "64-bit (x86-64)"},
        {"arm", [](Bytes& f) { put16(f, kFileHeader, 0x01C4); }, "machine 0x1C4"},
        {"pe32_plus", [](Bytes& f) { put16(f, kOptionalHeader, 0x020B); }, "PE32+"},
        {"exe", [](Bytes& f) { put16(f, kFileHeader + 18, 0x0102); }, "a program (EXE)"},
        {"cut_in_section_table", [](Bytes& f) { f.resize(kSectionTable + 20); },
         "truncated headers"},
        {"cut_in_optional_header", [](Bytes& f) { f.resize(kOptionalHeader + 40); },
         "truncated headers"},
        {"section_past_file_end", [](Bytes& f) { put32(f, kSectionTable + 20, 0x380); },
         "section .text lies outside the file"},
        {"section_past_image_end", [](Bytes& f) { put32(f, kSectionTable + 8, 0x1001); },
         "section .text lies outside the image"},
        {"no_sections", [](Bytes& f) { put16(f, kFileHeader + 2, 0); }, "0 sections"},
        {"entry_outside_image", [](Bytes& f) { put32(f, kOptionalHeader + 16, 0x2000); },
         "entry point 0x2000 lies outside the image"},
        {"import_table_outside_image",
         [](Bytes& f) {
             // Directory 1 is the import table, its RVA first and its size next: 0x1FF0 + 0x20 =
             // 0x2010, past the image end at 0x2000.
             put32(f, kOptionalHeader + 96 + 8, 0x1FF0);
             put32(f, kOptionalHeader + 96 + 12, 0x20);
         },
         "data directory 1 lies outside the image"},
        {"import_by_ordinal",
         [](Bytes& f) {
             // One descriptor at RVA 0x1010 importing KERNEL32.dll ordinal 12.
             put32(f, kSectionTable + 8, 0x100);
             put32(f, kOptionalHeader + 96 + 8, 0x1010);
             // Two 20-byte descriptors: the one filled in below and an all-zero one that ends the
             // list.
             put32(f, kOptionalHeader + 96 + 12, 40);
             put32(f, 0x210, 0x1040);
             put32(f, 0x210 + 12, 0x1060);
             put32(f, 0x210 + 16, 0x1050);
             // The top bit marks an import by ordinal and the low 16 bits hold it, 0x0C = 12. The
             // zero entry after it ends the lookup list.
             put32(f, 0x240, 0x8000000C);
             put32(f, 0x250, 0x8000000C);
             std::memcpy(f.data() + 0x260, "KERNEL32.dll", 12);
         },
         "imports what this host cannot provide: KERNEL32.dll!#12"},
        {"image_past_4_gib",
         [](Bytes& f) {
             // 0xFFFF0000 + 0x20000 runs past 2^32, while the base itself stays 64 KiB aligned, so
             // the alignment rule is not what refuses it.
             put32(f, kOptionalHeader + 28, 0xFFFF0000);
             put32(f, kOptionalHeader + 56, 0x20000);
         },
         "cannot be loaded at 0xFFFF0000"},
        {"unaligned_image_base", [](Bytes& f) { put32(f, kOptionalHeader + 28, 0x10001000); },
         "not 64 KiB aligned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, so only its own change can cause the refusal.
        Bytes file = minimal_dll();
        c.damage(file);
        const std::string name = std::string(c.name) + ".dll";
        try {
            EmulatedDll dll(write_file(name, file), {});
            ADD_FAILURE() << "loaded";
        } catch (const HostError& e) {
            const std::string message = e.what();
            // The message must carry the file's name as well as the reason, so a user can tell
            // which module was refused.
            EXPECT_NE(message.find(name + ": "), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(PeRefusal, AMissingFileOrAnotherBaseWithoutRelocations) {
    EXPECT_THROW(EmulatedDll("/nonexistent/Orrin.gau", {}), HostError);
    EmulatedDll::Options moved;
    // A 64 KiB aligned base other than the preferred 0x10000000, so the empty relocation directory
    // is what stops the load.
    moved.load_base = 0x20000000;
    try {
        EmulatedDll dll(write_file("fixed.dll", minimal_dll()), moved);
        ADD_FAILURE() << "loaded";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("no base relocations"), std::string::npos) << e.what();
    }
}

}  // namespace
