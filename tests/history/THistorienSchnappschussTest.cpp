#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QVector<TZiehung> zwei()
{
    return {ziehung(QDate(2026, 12, 1), {1, 2, 3, 4, 5}, 1, 2), ziehung(QDate(2026, 12, 4), {6, 7, 8, 9, 10}, 3, 4)};
}

QVector<TZiehung> drei()
{
    QVector<TZiehung> z = zwei();
    z.append(ziehung(QDate(2026, 12, 8), {11, 12, 13, 14, 15}, 5, 6));
    return z;
}

// Another process writes the file: nothing in this program is told.
void vonAussenSchreiben(const THistorie& h, const QVector<TZiehung>& ziehungen)
{
    TZiehungsDatei(h.pfad()).neuSchreiben(ziehungen);
}

} // namespace

// Another process may append a draw in the middle of an operation; the operation keeps the
// records it started with, and the next one sees the new draw.
TEST(THistorienSchnappschuss, KeepsTheRecordsWhileItLivesAndTheNextReadSeesTheChange)
{
    TTestKern t;
    t.historieSchreiben(zwei());
    THistorie& h = t.kern().historie();
    {
        const THistorienSchnappschuss aussen(h);
        EXPECT_EQ(h.ziehungen(), zwei());
        vonAussenSchreiben(h, drei());
        EXPECT_EQ(h.ziehungen(), zwei());
        {
            const THistorienSchnappschuss innen(h);
        }
        EXPECT_EQ(h.ziehungen(), zwei()) << "an inner snapshot ended the outer one";
    }
    EXPECT_EQ(h.ziehungen(), drei());
}

TEST(THistorienSchnappschuss, WhatTheProgramWroteItselfIsReadAnew)
{
    TTestKern t;
    t.historieSchreiben(zwei());
    THistorie& h = t.kern().historie();
    const THistorienSchnappschuss schnappschuss(h);
    EXPECT_EQ(h.ziehungen(), zwei());
    vonAussenSchreiben(h, drei());
    h.verwerfen();
    EXPECT_EQ(h.ziehungen(), drei());
}

TEST(THistorienSchnappschuss, AFileMissingAtTheStartStillFails)
{
    TTestKern t;
    THistorie& h = t.kern().historie();
    QFile::remove(h.pfad());
    const THistorienSchnappschuss schnappschuss(h);
    EXPECT_THROW(h.ziehungen(), TFehler);
}
