// display_face.h - the radios' and the autopilot's display face "U4_Q580_A",
// from the font file that the build makes for pilots to install (built into
// the host as a resource), so that the host draws display texts with the
// glyphs the simulator draws.
#pragma once

#include <QString>

namespace orrin::render {

// The family name under which Qt knows the display face, loaded on first use
// (a QGuiApplication must exist). Throws host::HostError when the face cannot
// be loaded.
QString display_face_family();

}  // namespace orrin::render
