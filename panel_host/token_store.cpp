/*
 * Keeps each token's value with a flag for the type last written, which number uses to read the
 * matching member. Reading an id that was not set gives an empty value and adds no entry.
 */
#include "token_store.h"

namespace orrin::host {

void TokenStore::set_float64(uint32_t id, double value) {
    Token& t = tokens_[id];
    t.value = MODULE_VAR_VALUE{};
    t.value.as_float64 = value;
    t.is_int32 = false;
}

void TokenStore::set_int32(uint32_t id, int32_t value) {
    Token& t = tokens_[id];
    // Replaces the whole value, so nothing of an earlier float64 stays behind the int32.
    t.value = MODULE_VAR_VALUE{};
    t.value.as_int32 = value;
    t.is_int32 = true;
}

MODULE_VAR_VALUE TokenStore::value(uint32_t id) const {
    const auto it = tokens_.find(id);
    return it == tokens_.end() ? MODULE_VAR_VALUE{} : it->second.value;
}

bool TokenStore::is_int32(uint32_t id) const {
    const auto it = tokens_.find(id);
    return it != tokens_.end() && it->second.is_int32;
}

double TokenStore::number(uint32_t id) const {
    const MODULE_VAR_VALUE v = value(id);
    return is_int32(id) ? static_cast<double>(v.as_int32) : v.as_float64;
}

}  // namespace orrin::host
