/*
 * Checks that current gives the innermost living System and falls back to the outer one
 * afterwards.
 */
#include "engine/base/current.h"

#include <gtest/gtest.h>

namespace {

struct System : engine::Current<System> {};

TEST(Current, TheOuterSystemIsCurrentAgainOnceTheInnerIsGone) {
    System outer;
    {
        System inner;
        EXPECT_EQ(&System::current(), &inner);
    }
    EXPECT_EQ(&System::current(), &outer);
}

}  // namespace
