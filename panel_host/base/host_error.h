// host_error.h - the error every part of the panel host reports with: a
// module, a script or a file it cannot use, with a message for the user.
// The emulator refuses with it (a damaged DLL, an import it cannot provide),
// and the loader, the scripts and the programs above throw and catch it too.
#pragma once

#include <stdexcept>

namespace orrin::host {

// Why a module or a script could not be used; what() is the message for the user.
class HostError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
};

}  // namespace orrin::host
