// The control table's colours, Windows colour values (0x00BBGGRR), as Qt
// colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace trimset::ui {

inline QColor WindowsColour(std::uint32_t bbggrr) {
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

}  // namespace trimset::ui
