// fuzz_inputs.h - the committed inputs of a fuzz target, for the tests that
// replay them: the seed corpus (corpus/TARGET/) and every input that once
// made the target fail (regressions/TARGET/), in the order of their names.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orrin::fuzz {

inline std::vector<std::filesystem::path> committed_inputs(const std::filesystem::path& fuzz_dir,
                                                           const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = fuzz_dir / kind / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::vector<uint8_t> bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orrin::fuzz
