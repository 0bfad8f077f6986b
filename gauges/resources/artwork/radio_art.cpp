#include "art_table.h"
#include "kit.h"

namespace orrin::artwork {

void add_radio_art(ArtTable&) {}

}  // namespace orrin::artwork
