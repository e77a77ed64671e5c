// The "ENV?" answer read from tables of replies.
#include "instrument/modules/sensorboard/env-answer.h"

#include <gtest/gtest.h>

#include <string>

// The fields go humidity, ambient temperature, ambient pressure, head temperature, status, motor
// counts; the expected values all differ, so two fields swapped by the parser would show.
TEST(EnvAnswer, DistributesTheFieldsOfAGoodAnswer)
{
    sEnvAnswer a;
    ASSERT_EQ(ParseEnvAnswer("1 ENV 45.2,22.1,1.0132,21.9,80,150\r\n", true, a), ENV_PARSED);
    EXPECT_DOUBLE_EQ(a.humidity, 45.2);
    EXPECT_DOUBLE_EQ(a.ambientTemperature, 22.1);
    EXPECT_DOUBLE_EQ(a.ambientPressure, 1.0132);
    EXPECT_DOUBLE_EQ(a.headTemperature, 21.9);
    EXPECT_EQ(a.status, 80u);
    EXPECT_EQ(a.motorCounts, 150u);

    // Without the counts (older firmware) the sixth field is not looked at, whatever it holds.
    sEnvAnswer b;
    ASSERT_EQ(ParseEnvAnswer("1 ENV 45.2,22.1,1.0132,21.9,80,junk\r\n", false, b), ENV_PARSED);
    EXPECT_EQ(b.status, 80u);
    EXPECT_EQ(b.motorCounts, 0u);
}

TEST(EnvAnswer, RefusesAnAnswerWithAnyFieldThatIsNotANumber)
{
    // badField is the zero-based index of the refused field, compared only for ENV_NOT_A_NUMBER.
    // An empty third field gives 2; a space in place of the first comma makes "45.2 22.1" one
    // field, so 0. The tag is matched with its case, and nothing after it gives ENV_BAD, while a
    // bare line end already counts as a field that is not a number.
    struct
    {
        const char* reply;
        bool withCounts;
        eEnvParse result;
        unsigned badField;
    } const cases[] = {
        {"1 45.2,22.1,1.0132,21.9,80\r\n", false, ENV_WRONG, 0},
        {"", false, ENV_WRONG, 0},
        {"1 env 45.2,22.1,1.0132,21.9,80\r\n", false, ENV_WRONG, 0},
        {"1 ENV", false, ENV_BAD, 0},
        {"1 ENV ", false, ENV_BAD, 0},
        {"1 ENV \r\n", false, ENV_NOT_A_NUMBER, 0},
        {"1 ENV NO DATA\r\n", false, ENV_NOT_A_NUMBER, 0},
        {"1 ENV 45.2,X22.1,1.0132,21.9,80\r\n", false, ENV_NOT_A_NUMBER, 1},
        {"1 ENV 45.2,22.1,,21.9,80\r\n", false, ENV_NOT_A_NUMBER, 2},
        {"1 ENV 45.2,22.1,1.0132,nan,80\r\n", false, ENV_NOT_A_NUMBER, 3},
        {"1 ENV 45.2,22.1,1.0132,-inf,80\r\n", false, ENV_NOT_A_NUMBER, 3},
        {"1 ENV 45.2,22.1,1.0132,0x15,80\r\n", false, ENV_NOT_A_NUMBER, 3},
        {"1 ENV 45.2,22.1,1.0132,21.9\r\n", false, ENV_NOT_A_NUMBER, 4},
        {"1 ENV 45.2,22.1,1.0132,21.9,8O\r\n", false, ENV_NOT_A_NUMBER, 4},
        {"1 ENV 45.2,22.1,1.0132,21.9,-1\r\n", false, ENV_NOT_A_NUMBER, 4},
        {"1 ENV 45.2,22.1,1.0132,21.9,80.5\r\n", false, ENV_NOT_A_NUMBER, 4},
        {"1 ENV 45.2,22.1,1.0132,21.9,99999999999\r\n", false, ENV_NOT_A_NUMBER, 4},
        {"1 ENV 45.2,22.1,1.0132,21.9,80\r\n", true, ENV_NOT_A_NUMBER, 5},
        {"1 ENV 45.2,22.1,1.0132,21.9,80,-3\r\n", true, ENV_NOT_A_NUMBER, 5},
        {"1 ENV 45.2,22.1,1.0132,21.9,80,1e10\r\n", true, ENV_NOT_A_NUMBER, 5},
        {"1 ENV 45.2 22.1,1.0132,21.9,80\r\n", false, ENV_NOT_A_NUMBER, 0},
    };
    for (const auto& c : cases)
    {
        sEnvAnswer a;
        // A value that none of the replies holds: if the parser stored the humidity before
        // refusing a later field, the last check of the loop would find 45.2 here.
        a.humidity = 7.0;
        // No field has index 99, so a refusal that leaves the index unset fails the comparison.
        unsigned bad = 99;
        EXPECT_EQ(ParseEnvAnswer(c.reply, c.withCounts, a, &bad), c.result) << c.reply;
        if (c.result == ENV_NOT_A_NUMBER)
        {
            EXPECT_EQ(bad, c.badField) << c.reply;
        }
        EXPECT_EQ(a.humidity, 7.0) << "changed by a refused answer: " << c.reply;
    }
}

TEST(EnvAnswer, TakesNumbersInEveryPlainForm)
{
    // Signs, exponents, a leading point and blanks around a field are accepted. Counts lose their
    // fraction (150.9 gives 150) and reach up to 4294967295; fields after the sixth are ignored,
    // as is a missing blank before the tag.
    struct
    {
        const char* reply;
        double humidity;
        unsigned counts;
    } const cases[] = {
        {"1 ENV -0.5,22,1,21.9,0,0\r\n", -0.5, 0},
        {"1 ENV +4.5e1, 22.1 ,1.0132,21.9, 80 ,150.9\r\n", 45.0, 150},
        {"1 ENV .5,22.1,1.0132,21.9,255,4294967295\r\n", 0.5, 4294967295u},
        {"1 ENV 45.2,22.1,1.0132,21.9,80,150,7,8\r\n", 45.2, 150},
        {"1ENV 45.2,22.1,1.0132,21.9,80,150\n", 45.2, 150},
    };
    for (const auto& c : cases)
    {
        sEnvAnswer a;
        ASSERT_EQ(ParseEnvAnswer(c.reply, true, a), ENV_PARSED) << c.reply;
        EXPECT_DOUBLE_EQ(a.humidity, c.humidity) << c.reply;
        EXPECT_EQ(a.motorCounts, c.counts) << c.reply;
    }
}
