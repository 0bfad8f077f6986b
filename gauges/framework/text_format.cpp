#include "text_format.h"

#include <bit>
#include <cstdarg>
#include <cstdint>

namespace orrin {
namespace {

constexpr int kMaxFixedDecimals = 24;

// The text being written. Characters beyond the buffer are counted but not
// stored, so that the caller learns the whole length.
class TextSink {
   public:
    // A null text has no room: the length is counted and nothing is written.
    TextSink(char* text, std::size_t size) : text_(text), size_(text != nullptr ? size : 0) {}

    void put(char c) {
        if (length_ + 1 < size_) text_[length_] = c;
        ++length_;
    }
    void put_repeated(char c, std::size_t count) {
        for (; count > 0; --count) put(c);
    }
    void put_chars(const char* chars, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) put(chars[i]);
    }
    // Ends the text with its NUL and returns the whole length.
    int finish() {
        if (size_ > 0) text_[length_ < size_ ? length_ : size_ - 1] = '\0';
        return length_ > INT32_MAX ? INT32_MAX : static_cast<int>(length_);
    }

   private:
    char* text_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// What stands between % and the conversion letter.
struct Conversion {
    bool zero_pad = false;
    std::size_t width = 0;
    int precision = -1;  // none given
    bool long_long = false;
};

// A field: an optional sign, then the characters of the value, right-aligned
// in the width with spaces before the sign or zeros after it.
void put_field(TextSink& sink, const Conversion& c, char sign, const char* chars, std::size_t count,
               bool zeros_allowed) {
    const std::size_t length = count + (sign != 0 ? 1 : 0);
    const std::size_t padding = c.width > length ? c.width - length : 0;
    const bool zeros = c.zero_pad && zeros_allowed;
    if (!zeros) sink.put_repeated(' ', padding);
    if (sign != 0) sink.put(sign);
    if (zeros) sink.put_repeated('0', padding);
    sink.put_chars(chars, count);
}

void put_unsigned(TextSink& sink, const Conversion& c, char sign, uint64_t magnitude,
                  unsigned base) {
    char reversed[24];
    std::size_t count = 0;
    do {
        reversed[count++] = "0123456789abcdef"[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    char digits[24];
    for (std::size_t i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    put_field(sink, c, sign, digits, count, true);
}

void put_signed(TextSink& sink, const Conversion& c, int64_t value) {
    // The magnitude through unsigned arithmetic: -INT64_MIN does not fit.
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    put_unsigned(sink, c, value < 0 ? '-' : 0, magnitude, 10);
}

void put_string(TextSink& sink, const Conversion& c, const char* text) {
    std::size_t count = 0;
    while ((c.precision < 0 || count < static_cast<std::size_t>(c.precision)) &&
           text[count] != '\0')
        ++count;
    put_field(sink, c, 0, text, count, false);
}

// ---- exact fixed notation ----

// A natural number of up to 36 32-bit words, least significant word first:
// enough for the largest double (1024 bits) times 10^24.
class WideNatural {
   public:
    explicit WideNatural(uint64_t value) {
        words_[0] = static_cast<uint32_t>(value);
        words_[1] = static_cast<uint32_t>(value >> 32);
        used_ = words_[1] != 0 ? 2 : (words_[0] != 0 ? 1 : 0);
    }

    bool is_zero() const { return used_ == 0; }

    void multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < used_; ++i) {
            const uint64_t product = uint64_t{words_[i]} * factor + carry;
            words_[i] = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) words_[used_++] = static_cast<uint32_t>(carry);
    }

    void shift_left(unsigned bits) {
        if (is_zero()) return;
        const int whole = static_cast<int>(bits / 32);
        const unsigned part = bits % 32;
        words_[used_] = 0;
        for (int i = used_; i >= 0; --i) {
            uint32_t word = words_[i] << part;
            if (part != 0 && i > 0) word |= words_[i - 1] >> (32 - part);
            words_[i + whole] = word;
        }
        for (int i = 0; i < whole; ++i) words_[i] = 0;
        used_ += whole + 1;
        trim();
    }

    // Divides by 2^bits and rounds the quotient to nearest, a tie to even.
    void shift_right_rounding(unsigned bits) {
        const bool half = bit(bits - 1);
        bool below_half = false;
        for (unsigned b = 0; b + 1 < bits && !below_half; ++b) below_half = bit(b);
        const int whole = static_cast<int>(bits / 32);
        const unsigned part = bits % 32;
        if (whole >= used_) {
            used_ = 0;
        } else {
            for (int i = 0; i + whole < used_; ++i) {
                uint32_t word = words_[i + whole] >> part;
                if (part != 0 && i + whole + 1 < used_)
                    word |= words_[i + whole + 1] << (32 - part);
                words_[i] = word;
            }
            used_ -= whole;
            trim();
        }
        if (half && (below_half || bit(0))) add_one();
    }

    // Divides by divisor and returns the remainder.
    uint32_t divide(uint32_t divisor) {
        uint64_t remainder = 0;
        for (int i = used_ - 1; i >= 0; --i) {
            const uint64_t part = (remainder << 32) | words_[i];
            words_[i] = static_cast<uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return static_cast<uint32_t>(remainder);
    }

   private:
    static constexpr int kWords = 36;

    bool bit(unsigned index) const {
        const unsigned word = index / 32;
        return word < static_cast<unsigned>(used_) && ((words_[word] >> (index % 32)) & 1u) != 0;
    }
    void add_one() {
        for (int i = 0; i < used_; ++i)
            if (++words_[i] != 0) return;
        words_[used_++] = 1;
    }
    void trim() {
        while (used_ > 0 && words_[used_ - 1] == 0) --used_;
    }

    uint32_t words_[kWords + 1] = {};
    int used_ = 0;
};

// The decimal digits of n, most significant first, at least min_count of
// them (zeros in front). Returns how many were written; n ends as zero.
std::size_t decimal_digits(WideNatural& n, std::size_t min_count, char* digits) {
    char reversed[360];
    std::size_t count = 0;
    while (!n.is_zero()) {
        uint32_t chunk = n.divide(1000000000u);
        const bool last = n.is_zero();
        for (int i = 0; i < 9 && (!last || chunk != 0); ++i) {
            reversed[count++] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (count < min_count) reversed[count++] = '0';
    for (std::size_t i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return count;
}

void put_fixed(TextSink& sink, const Conversion& c, double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const char sign = (bits >> 63) != 0 ? '-' : 0;
    const unsigned biased_exponent = static_cast<unsigned>(bits >> 52) & 0x7ffu;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased_exponent == 0x7ffu) {
        put_field(sink, c, sign, fraction != 0 ? "nan" : "inf", 3, false);
        return;
    }
    // value = mantissa * 2^exponent exactly.
    const uint64_t mantissa = biased_exponent == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int exponent = biased_exponent == 0 ? -1074 : static_cast<int>(biased_exponent) - 1075;
    const int decimals =
        c.precision < 0 ? 6 : (c.precision > kMaxFixedDecimals ? kMaxFixedDecimals : c.precision);

    // value * 10^decimals, rounded to a whole number: the digits to print.
    WideNatural scaled(mantissa);
    for (int i = 0; i < decimals; ++i) scaled.multiply(10);
    if (exponent >= 0)
        scaled.shift_left(static_cast<unsigned>(exponent));
    else
        scaled.shift_right_rounding(static_cast<unsigned>(-exponent));

    char digits[360];
    const std::size_t count =
        decimal_digits(scaled, static_cast<std::size_t>(decimals) + 1, digits);
    char chars[362];
    const std::size_t whole_count = count - static_cast<std::size_t>(decimals);
    std::size_t length = 0;
    for (std::size_t i = 0; i < whole_count; ++i) chars[length++] = digits[i];
    if (decimals > 0) chars[length++] = '.';
    for (std::size_t i = whole_count; i < count; ++i) chars[length++] = digits[i];
    put_field(sink, c, sign, chars, length, true);
}

// Reads the digits at format, if any, as a number.
std::size_t read_number(const char*& format) {
    std::size_t number = 0;
    while (*format >= '0' && *format <= '9')
        number = number * 10 + static_cast<std::size_t>(*format++ - '0');
    return number;
}

}  // namespace

int format_text(char* text, std::size_t size, const char* format, ...) {
    TextSink sink(text, size);
    va_list arguments;
    va_start(arguments, format);
    while (*format != '\0') {
        if (*format != '%') {
            sink.put(*format++);
            continue;
        }
        const char* const start = format++;
        Conversion c;
        while (*format == '0') {
            c.zero_pad = true;
            ++format;
        }
        c.width = read_number(format);
        if (*format == '.') {
            ++format;
            if (*format == '*') {
                ++format;
                c.precision = va_arg(arguments, int);  // negative: as if none were given
            } else {
                c.precision = static_cast<int>(read_number(format));
            }
        }
        if (format[0] == 'l' && format[1] == 'l') {
            c.long_long = true;
            format += 2;
        }
        switch (*format) {
            case '%':
                sink.put('%');
                break;
            case 'd':
                put_signed(sink, c,
                           c.long_long ? va_arg(arguments, long long) : va_arg(arguments, int));
                break;
            case 'u':
            case 'x':
                put_unsigned(sink, c, 0,
                             c.long_long ? va_arg(arguments, unsigned long long)
                                         : va_arg(arguments, unsigned),
                             *format == 'x' ? 16 : 10);
                break;
            case 's':
                put_string(sink, c, va_arg(arguments, const char*));
                break;
            case 'f':
                put_fixed(sink, c, va_arg(arguments, double));
                break;
            default:  // not a conversion of ours: the text as it stands
                sink.put_chars(start, static_cast<std::size_t>(format - start));
                if (*format == '\0') continue;
                sink.put(*format);
                break;
        }
        ++format;
    }
    va_end(arguments);
    return sink.finish();
}

// Half a unit added to the bits of the value, then everything below the units
// place cleared: exact, and a carry into the exponent is the right answer
// (1.5 becomes 2.0).
double round_half_away(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ffu) - 1023;
    const uint64_t sign_bit = bits & (uint64_t{1} << 63);
    if (exponent >= 52) return value;  // whole already; NaN and the infinities too
    if (exponent < -1) return std::bit_cast<double>(sign_bit);  // below one half: zero
    if (exponent == -1) return std::bit_cast<double>(sign_bit | std::bit_cast<uint64_t>(1.0));
    const uint64_t below_units = (uint64_t{1} << (52 - exponent)) - 1;
    bits += uint64_t{1} << (51 - exponent);
    bits &= ~below_units;
    return std::bit_cast<double>(bits);
}

int format_whole(char* text, std::size_t size, const char* format, double value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return format_text(text, size, format, round_half_away(value));
#pragma GCC diagnostic pop
}

}  // namespace orrin
