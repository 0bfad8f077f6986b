/*
 * Feeds fuzz bytes to three pieces of the program and checks them against rules meant to hold for
 * any input. One small reader cuts the bytes up front to back, so the same input makes the same
 * strings and steps. A profile edit is written, read back, compared with the old text, repeated,
 * and then read once more through a real file; a split is joined again; a load manager is driven
 * step by step and checked after box edits that change a weight. A run stops at the first broken
 * rule and answers it as text.
 */
#include "trimset_drivers.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "load_manager.h"
#include "number_text.h"
#include "profile_file.h"
#include "split_fields.h"

namespace trimset::fuzz {
namespace {

// Reads the input front to back; past its end every read gives zeros.
class ByteReader {
   public:
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string text(std::size_t length) {
        // Clipped to what is left: with 10 bytes of which 8 are read, asking for 5 gives 2.
        length = std::min(length, size_ - std::min(at_, size_));
        std::string out(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return out;
    }
    std::string rest() { return text(size_); }
    // The first byte ends up highest: 1, 2, 3, 4 give 0x01020304 on any machine.
    uint32_t word() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return value;
    }

   private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The value a line key=value reads back as.
std::optional<std::string> ValueOfLine(const std::string& key, const std::string& value) {
    // Goes through the reader itself, so its own treatment of blanks and odd bytes in the key or
    // value sets what counts as correct.
    return FindProfileValue("[a]\n" + key + "=" + value + "\n", "a", key);
}

// A file of this process for the readers, removed at exit.
const std::filesystem::path& ScratchFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("trimset-fuzz-" + std::to_string(::getpid()) + ".cfg");
    // Made after the path and so destroyed before it, which keeps the path valid in the
    // destructor.
    static const struct Remover {
        ~Remover() {
            std::error_code error;
            std::filesystem::remove(file, error);
        }
    } remover;
    return file;
}

std::optional<std::string> CheckReaders(const std::string& text, const std::string& section,
                                        const std::string& key,
                                        const std::optional<std::string>& expected) {
    {
        // The block closes the stream, so the text is in the file before the readers open it.
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    ReadIniInt(section, key, ScratchFile());
    const std::string read = ReadIniString(section, key, ScratchFile());
    // Cut to the limit first and trimmed last, so blanks left at the end by the cut or made from
    // zero bytes go too.
    std::string cut = expected.value_or("").substr(0, kProfileValueMax);
    std::replace(cut.begin(), cut.end(), '\0', ' ');
    if (read != TrimBlanks(cut)) return "ReadIniString gave \"" + read + "\"";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RunProfileInput(const uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    // Three length bytes come first, each wrapped to its range: 35 gives a section of 3 bytes.
    const std::size_t section_length = in.byte() % 32;
    const std::size_t key_length = in.byte() % 32;
    const std::size_t value_length = in.byte() % 64;
    const std::string section = in.text(section_length);
    const std::string key = in.text(key_length);
    const std::string value = in.text(value_length);
    const std::string text = in.rest();

    const ProfileEdit edit = WriteProfileValue(text, section, key, value);
    if (edit.refused) {
        if (edit.text != text) return "a refused write changed the text";
        return std::nullopt;
    }
    const std::optional<std::string> expected = ValueOfLine(key, value);
    if (FindProfileValue(edit.text, section, key) != expected)
        return "the written key does not read back as its value";

    // Every byte of the old text is kept but one stretch inside a single
    // line (the key's old value), which the new text replaces.
    const std::string& after = edit.text;
    std::size_t prefix = 0;
    while (prefix < text.size() && prefix < after.size() && text[prefix] == after[prefix]) ++prefix;
    // The suffix may not reach back into the prefix: when the line k=11 becomes k=1, the prefix is
    // 3 and the suffix stops at the newline, leaving a single 1 as removed.
    std::size_t suffix = 0;
    while (suffix < text.size() - prefix && suffix < after.size() - prefix &&
           text[text.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed =
        std::string_view(text).substr(prefix, text.size() - prefix - suffix);
    if (removed.find('\n') != std::string_view::npos)
        return "the write changed more than the key's line";

    if (WriteProfileValue(after, section, key, value).text != after)
        return "writing the same key and value again changed the text";
    return CheckReaders(after, section, key, expected);
}

std::optional<std::string> RunSplitFieldsInput(const uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const char separator = static_cast<char>(in.byte());
    const std::string text = in.rest();
    const std::vector<std::string> fields = SplitFields(text, separator);

    std::string joined;
    for (const std::string& field : fields) {
        if (field.empty()) return "an empty field was counted";
        if (field.find(separator) != std::string::npos) return "a field holds the separator";
        joined += field;
    }
    // With a comma as separator, "a,,b" gives the fields a and b, joined to "ab", which is the
    // text with both commas erased.
    std::string expected = text;
    std::erase(expected, separator);
    if (joined != expected) return "the fields are not the text without its separators";
    return std::nullopt;
}

std::optional<std::string> RunLoadManagerInput(const uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    LoadManager loads;
    loads.empty_weight_lbs = kStartEmptyWeightLbs;
    loads.fuel_weight_lbs = kStartFuelWeightLbs;
    loads.RefreshLoadManager();
    while (!in.done()) {
        const uint8_t step = in.byte();
        // The low two bits pick the action and the rest the station: 9 is action 1 on station 2 %
        // kStationCount.
        const auto station = static_cast<Station>((step >> 2) % kStationCount);
        switch (step & 3) {
            case 0:
                loads.use_pounds = !loads.use_pounds;
                loads.RefreshLoadManager();
                break;
            case 1: {
                const uint32_t bits = in.word();
                float weight;
                // Takes any bit pattern, NaN and negatives included, and goes round the text
                // entry, so later edits can start from such weights.
                std::memcpy(&weight, &bits, sizeof weight);
                loads.weight_lbs(station) = weight;
                loads.RefreshLoadManager();
                break;
            }
            // Remainders 2 and 3 both land here, so half of the step values type text.
            default: {
                const std::string typed = in.text(in.byte() % 24);
                // The same text again is no change, and neither is one that
                // is no whole number: a weight read from the file keeps its
                // value whatever it is.
                const float before = loads.weight_lbs(station);
                loads.TypeText(station, typed);
                loads.FinishEntry(station);
                const float weight = loads.weight_lbs(station);
                // The bits are compared, since a kept NaN would not equal itself with ==.
                if (std::memcmp(&weight, &before, sizeof weight) == 0) break;
                const float limit = kStations[static_cast<std::size_t>(station)].limit_lbs;
                // Zero and the limit itself pass, and NaN is let through.
                if (!std::isnan(weight) && (weight < 0.0f || weight > limit))
                    return "a box edit left a weight outside its station's limits";
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace trimset::fuzz
