// token_store.h - the simulator's token variables as the host keeps them:
// each token holds a float64, or a 32-bit integer in the first four bytes of
// its value. A token nobody set reads as all zero bits.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gauge_model.h"

namespace orrin::host {

class TokenStore {
   public:
    void set_float64(uint32_t id, double value);
    void set_int32(uint32_t id, int32_t value);

    MODULE_VAR_VALUE value(uint32_t id) const;
    bool is_int32(uint32_t id) const;

    // The token as a number, whichever way it is held.
    double number(uint32_t id) const;

   private:
    struct Token {
        MODULE_VAR_VALUE value{};
        bool is_int32 = false;
    };
    // Every panel update reads tokens by number: the simulator's numbers are
    // small, so they index a flat table; any larger number goes to the map.
    static constexpr uint32_t kFlatTokens = 4096;

    const Token* find(uint32_t id) const;
    Token& slot(uint32_t id);

    std::vector<Token> flat_;
    std::unordered_map<uint32_t, Token> tokens_;
};

}  // namespace orrin::host
