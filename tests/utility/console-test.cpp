/*
 * Checks over a pipe that kbhit sees a waiting byte without consuming it, and answers false for a
 * drained pipe, a closed writer and descriptor -1.
 */
#include "instrument/utility/console.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(Console, KbhitTellsWhetherAByteWaitsWithoutWaiting)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    EXPECT_FALSE(kbhit(fds[0]));
    ASSERT_EQ(::write(fds[1], "q", 1), 1);
    EXPECT_TRUE(kbhit(fds[0]));
    char byte = 0;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1);
    EXPECT_FALSE(kbhit(fds[0]));
    ::close(fds[1]);
    EXPECT_FALSE(kbhit(fds[0])); // end of file is no key
    ::close(fds[0]);
    EXPECT_FALSE(kbhit(-1));
}
