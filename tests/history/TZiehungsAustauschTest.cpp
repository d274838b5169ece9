#include "history/TZiehungsAustausch.h"
#include "shell/TDatum.h"
#include "support/TTestKern.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TZiehungsAustausch, ImportReportsAndSelectsTheNewestDraw)
{
    TTestKern t;
    t.kern().optionen().setDateTimePicker(1, TDatum::aus(QDate(2030, 1, 1)));
    t.fakes().dialoge.dateien.enqueue(datenPfad(u"euromillions.csv"_s));
    t.kern().austausch().BitBtn20Click();
    ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.meldungen[0].startsWith(u"1980 Ziehungen hinzugefügt"_s));
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 1980);
    EXPECT_EQ(TDatum::nach(t.kern().felder().Datum1), QDate(2026, 9, 11));
}

TEST(TZiehungsAustausch, CancelledDialogsChangeNothing)
{
    TTestKern t;
    t.kern().austausch().BitBtn20Click();
    t.kern().austausch().BitBtn21Click();
    EXPECT_FALSE(QFile::exists(t.kern().zahlenPfad()));
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
}

TEST(TZiehungsAustausch, ExportWritesEveryDrawAndSaysHowMany)
{
    TTestKern t;
    t.historieSchreiben(
        {ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2), ziehung(QDate(2016, 4, 12), {6, 7, 8, 9, 10}, 3, 4)});
    const QString ziel = t.home() + u"aus.csv"_s;
    t.fakes().dialoge.dateien.enqueue(ziel);
    t.kern().austausch().BitBtn21Click();
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-08,1,2,3,4,5,1,2\n2016-04-12,6,7,8,9,10,3,4\n");
    EXPECT_EQ(t.kern().status().panel(1), u"2 Ziehungen exportiert."_s);
}
