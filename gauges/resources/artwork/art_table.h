// art_table.h - which drawing draws which bitmap. Each gauge family adds the
// pictures of its bitmaps; the generator checks that every bitmap of the
// list has exactly one.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <map>

#include "bitmap_list.h"

namespace orrin::artwork {

// Draws into an image of the listed size, cleared to transparent black.
using Drawing = std::function<void(QImage&)>;
// Drawings by bitmap number; each family files its drawings under the
// names of bitmap_list.h (t[kAirspeedFace.number] = ...).
using ArtTable = std::map<uint32_t, Drawing>;

void add_flight_art(ArtTable& table);
void add_engine_art(ArtTable& table);
void add_switch_art(ArtTable& table);
void add_radio_art(ArtTable& table);
void add_window_art(ArtTable& table);

}  // namespace orrin::artwork
