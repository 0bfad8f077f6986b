// fuzz_drivers.h - what the fuzz targets do with one input, kept apart from
// libFuzzer so that the tests replay the committed corpora and every input
// that once failed through the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "module_probe.h"
#include "panel_host.h"

namespace orrin::fuzz {

// Runs the bytes as a host script against the module; a bad line ends the
// script with its error, which is a fine outcome. Output is thrown away.
void run_script_input(host::PanelHost& host, const uint8_t* data, std::size_t size);

// Drives the module from bytes: each step sets a token the module reads (to
// any float64 or 32-bit pattern, or a hostile value), sets the calendar
// clock, updates a gauge or clicks one of its mouse areas.
class TokenDriver {
   public:
    explicit TokenDriver(host::PanelHost& host);

    // Runs one input, then updates every gauge once. Answers the texts
    // written past their element's buffer (empty when all is well).
    std::vector<std::string> run(const uint8_t* data, std::size_t size);

    const std::vector<uint32_t>& tokens() const { return tokens_; }

   private:
    void update_all();

    host::PanelHost& host_;
    test::ModuleProbe probe_;
    std::vector<GAUGEHDR*> gauges_;
    std::vector<uint32_t> tokens_;
};

}  // namespace orrin::fuzz
