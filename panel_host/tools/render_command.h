// render_command.h - "orrin-host render": draws one gauge, or the panel of an
// aircraft folder, to a PNG file after an optional host script, and tells
// what of the panel was not drawn as written.
//
//   render --gauge NAME --out FILE.png [options]
//   render --aircraft DIR --out FILE.png [--window IDENT] [options]
//   options: [--script SCRIPT] [--bitmaps DIR] [--scale F]
//            [--compare REF.png [--tolerance N]]
//
// A gauge is drawn at its background's size; an aircraft's panel at the size
// of its main window, from DIR/Panel/Panel.cfg, or one window alone with
// --window (its ident as written, or its section name); --scale F draws it F
// times larger or smaller. The folder of FILE.png is made when it is missing.
// The script's output goes to standard output. Everything in the panel that
// is not drawn as written is reported on standard error, one line each with
// the file and line number.
//
// --compare checks the picture against a reference: when more than N pixels
// (0 by default) differ by more than a few levels in any channel, a
// difference picture FILE.diff.png is written beside the output.
//
// Exit status (exit_status.h): 0 the picture was drawn as written; 1 it
// differs from the reference; 2 bad usage, an unreadable file or reference,
// a Panel.cfg with an error, or a bad script line; 3 drawn, but something
// was left out (the lines on standard error). With --window, what is found
// in the other windows is printed as notes and does not count.
#pragma once

#include <vector>

#include "command_options.h"
#include "module_options.h"

namespace orrin::render {

// render's options, besides the module's, and its usage, one option a line,
// for orrin-host's help.
extern const std::vector<host::OptionSpec> kRenderOptions;
extern const char* const kRenderUsage;

// A module carrying its bitmaps as resources (a Windows DLL) is drawn with
// those unless --bitmaps names a folder. Throws UsageError for bad options.
int render_command(const host::ModuleChoice& module, const host::CommandOptions& options);

}  // namespace orrin::render
