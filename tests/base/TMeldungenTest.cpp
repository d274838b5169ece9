#include "base/TMeldungen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TMeldungen, BuiltInTextsKeepTheirBlanks)
{
    TMeldungen m;
    EXPECT_EQ(m.Meldung(8), u"Quersumme: "_s);
    EXPECT_EQ(m.Meldung(8) + QString::number(137), u"Quersumme: 137"_s);
    EXPECT_EQ(m.Meldung(12), u"Ein Treffer am  "_s);
    EXPECT_EQ(m.Meldung(13), u" gefunden. Weiter?"_s);
    EXPECT_EQ(m.Meldung(20), u"Stoppen"_s);
    EXPECT_EQ(m.Meldung(64), u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s);
}

TEST(TMeldungen, EmptyPlacesAndIndexesOutsideTheCatalogue)
{
    TMeldungen m;
    for (int n : {0, 1, 31, 47, 48, 49})
        EXPECT_TRUE(m.Meldung(n).isEmpty()) << n;
    EXPECT_TRUE(m.Meldung(-1).isEmpty());
    EXPECT_TRUE(m.Meldung(10000).isEmpty());
}

TEST(TMeldungen, ReplacementReplacesAllLines)
{
    TMeldungen m;
    QStringList zwanzig;
    for (int i = 0; i < 20; ++i)
        zwanzig.append(u"line %1"_s.arg(i));
    m.ersetzen(zwanzig);
    EXPECT_EQ(m.Meldung(19), u"line 19"_s);
    EXPECT_TRUE(m.Meldung(30).isEmpty());
}
