/*
 * Keeps tokens in two places by id: a vector grown on demand below kFlatTokens, a map for the
 * rest. Writes create the slot they need, while reads go through find and create nothing.
 */
#include "token_store.h"

namespace orrin::host {

const TokenStore::Token* TokenStore::find(uint32_t id) const {
    if (id < kFlatTokens) return id < flat_.size() ? &flat_[id] : nullptr;
    const auto it = tokens_.find(id);
    return it == tokens_.end() ? nullptr : &it->second;
}

TokenStore::Token& TokenStore::slot(uint32_t id) {
    if (id >= kFlatTokens) return tokens_[id];
    // A first write to id 100 makes 101 entries, the others reading as zero. Growing may move the
    // table, so don't keep a reference from an earlier slot call.
    if (id >= flat_.size()) flat_.resize(id + 1u);
    return flat_[id];
}

void TokenStore::set_float64(uint32_t id, double value) {
    Token& t = slot(id);
    t.value = MODULE_VAR_VALUE{};
    t.value.as_float64 = value;
    t.is_int32 = false;
}

void TokenStore::set_int32(uint32_t id, int32_t value) {
    Token& t = slot(id);
    // Cleared first, so that no bytes of an earlier float64 remain beside the integer.
    t.value = MODULE_VAR_VALUE{};
    t.value.as_int32 = value;
    t.is_int32 = true;
}

MODULE_VAR_VALUE TokenStore::value(uint32_t id) const {
    const Token* t = find(id);
    return t == nullptr ? MODULE_VAR_VALUE{} : t->value;
}

bool TokenStore::is_int32(uint32_t id) const {
    const Token* t = find(id);
    return t != nullptr && t->is_int32;
}

double TokenStore::number(uint32_t id) const {
    const Token* t = find(id);
    if (t == nullptr) return 0.0;
    return t->is_int32 ? static_cast<double>(t->value.as_int32) : t->value.as_float64;
}

}  // namespace orrin::host
