// The token store keeps small token numbers in a flat table and any other
// number in a map: both must hold values the same way.
#include "token_store.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orrin::host {
namespace {

TEST(TokenStore, SmallAndLargeNumbersHoldValuesAlike) {
    for (const uint32_t id : {0u, 61u, 4095u, 4096u, 70000u, 0xffffffffu}) {
        SCOPED_TRACE(id);
        TokenStore tokens;
        EXPECT_EQ(tokens.number(id), 0.0);  // never set: all zero bits
        EXPECT_FALSE(tokens.is_int32(id));
        EXPECT_EQ(tokens.value(id).as_float64, 0.0);

        tokens.set_float64(id, 1234.5);
        EXPECT_EQ(tokens.number(id), 1234.5);
        EXPECT_FALSE(tokens.is_int32(id));

        tokens.set_int32(id, -7);  // the upper bytes are cleared
        EXPECT_TRUE(tokens.is_int32(id));
        EXPECT_EQ(tokens.number(id), -7.0);
        EXPECT_EQ(tokens.value(id).as_int32, -7);

        tokens.set_float64(id, 2.25);
        EXPECT_FALSE(tokens.is_int32(id));
        EXPECT_EQ(tokens.value(id).as_float64, 2.25);
        EXPECT_EQ(tokens.number(id + 1u == 0u ? 1u : id + 1u), 0.0);  // a neighbour stays unset
    }
}

}  // namespace
}  // namespace orrin::host
