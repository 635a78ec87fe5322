#include "platform/data/AddressSieve.h"

#include <gtest/gtest.h>

#include <vector>

using platform::data::AddressSieve;

// Every address put in is held, whatever its neighbours (nodes a few bytes apart, ones far apart);
// a reset forgets them all, and what is put in after it is held again.
TEST(AddressSieveTest, HoldsWhatWasAddedUntilReset) {
    static char block[1 << 16];
    std::vector<const void*> added;
    for (std::size_t step : {1u, 8u, 16u, 144u, 4096u})
        for (std::size_t i = 0; i * step < sizeof block && i < 400; ++i)
            added.push_back(block + i * step);
    AddressSieve sieve;
    EXPECT_FALSE(sieve.mayHold(block));
    for (const void* a : added)
        sieve.add(a);
    for (const void* a : added)
        EXPECT_TRUE(sieve.mayHold(a)) << a;
    sieve.reset();
    for (const void* a : added)
        EXPECT_FALSE(sieve.mayHold(a)) << a;
    sieve.add(added[7]);
    EXPECT_TRUE(sieve.mayHold(added[7]));
}
