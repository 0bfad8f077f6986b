#include "art_table.h"
#include "kit.h"

namespace orrin::artwork {

void add_switch_art(ArtTable&) {}

}  // namespace orrin::artwork
