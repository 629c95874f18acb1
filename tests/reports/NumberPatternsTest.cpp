#include <gtest/gtest.h>

#include "reports/NumberPatterns.h"

TEST(NumberPatterns, EachPatternRoundsAndPads) {
    struct Case { double value; const char* pattern; const char* want; } cases[] = {
        {12.4, "##0", "12"},       {2.5, "##0", "2"},          {3.5, "##0", "4"},
        {-3.6, "##0", "-4"},       {0, "##0", "0"},            {1234, "##0", "1234"},
        {-0.2, "##0", "-0"},       {2, "###0.0", "2.0"},       {0.25, "###0.0", "0.2"},
        {0.35, "###0.0", "0.3"},   // 0.35 is stored a little below the half
        {-1.25, "###0.0", "-1.2"}, {12345.67, "###0.0", "12345.7"},
        {7, "####0.0", "7.0"},     {13.5, "###0.00", "13.50"}, {0.125, "###0.00", "0.12"},
        {0.375, "###0.00", "0.38"}, {-0.005, "###0.00", "-0.01"}, {-0.004, "###0.00", "-0.00"},
        {9.5, "####0.00", "9.50"}, {0.5, "####0.00", "0.50"},  {9.5, "00000.00", "00009.50"},
        {100, "00000.00", "00100.00"}, {0, "00000.00", "00000.00"}, {123456, "00000.00", "123456.00"},
        {-5, "00000.00", "-00005.00"}, {-0.0, "##0", "0"}, {99999.994, "00000.00", "99999.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.want)
            << c.value << " " << c.pattern;
}

TEST(NumberPatterns, SortPaddedTextUsesTheLeadingNumber) {
    EXPECT_EQ(sortPaddedText(u"").toStdString(), "00000.00");
    EXPECT_EQ(sortPaddedText(u"  12.5 pts").toStdString(), "00012.50");
    EXPECT_EQ(sortPaddedText(u"abc").toStdString(), "00000.00");
}
