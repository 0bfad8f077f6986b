#include "art_table.h"
#include "kit.h"

namespace orrin::artwork {

void add_engine_art(ArtTable&) {}

}  // namespace orrin::artwork
