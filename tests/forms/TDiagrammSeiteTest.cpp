#include "forms/TDiagrammSeite.h"
#include "base/TDatum.h"
#include "forms/TBinder.h"
#include "forms/TDiagrammAnsicht.h"
#include "referenz/TTestKern.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TKnopfFall
{
    const char* name;
    const char16_t* text;
    const char16_t* hint;
};

void PrintTo(const TKnopfFall& f, std::ostream* aus)
{
    *aus << f.name;
}

class DiagrammKnoepfe : public ::testing::TestWithParam<TKnopfFall>
{};

TEST_P(DiagrammKnoepfe, StandOnTheToolBarAndCanBeWired)
{
    TTestKern t;
    TDiagrammSeite seite(t.kern(), nullptr);
    const QString name = QString::fromLatin1(GetParam().name);
    auto* knopf = seite.findChild<QWidget*>(u"Panel6"_s)->findChild<QToolButton*>(name);
    ASSERT_NE(knopf, nullptr) << GetParam().name;
    EXPECT_EQ(knopf->text(), QString::fromUtf16(GetParam().text));
    EXPECT_EQ(knopf->toolTip(), QString::fromUtf16(GetParam().hint));
    EXPECT_EQ(knopf->statusTip(), QString::fromUtf16(GetParam().hint));
    int geklickt = 0;
    ASSERT_TRUE(beiKlick(&seite, name, [&] { ++geklickt; }));
    knopf->click();
    EXPECT_EQ(geklickt, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, DiagrammKnoepfe,
    ::testing::Values(TKnopfFall{"SpeedButton2", u"", u"Verteilung der gezogenen Zahlen"},
                      TKnopfFall{"SpeedButton9", u"QS", u""}, TKnopfFall{"SpeedButton1", u"2er", u""},
                      TKnopfFall{"SpeedButton3", u"3er", u""}, TKnopfFall{"SpeedButton12", u"4er", u""},
                      TKnopfFall{"SpeedButton19", u"Ausstehende", u""}, TKnopfFall{"SpeedButton20", u"Sterne", u""},
                      TKnopfFall{"SpeedButton21", u"Sterne offen",
                                 u"wie lange sind die einzelnen Sternzahlen überfällig"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateTimePicker2, IsBoundToTheStartDateOfTheStatistics)
{
    TTestKern t;
    TOptionen& optionen = t.kern().optionen();
    TDiagrammSeite seite(t.kern(), nullptr);
    auto* picker = seite.findChild<QDateEdit*>(u"DateTimePicker2"_s);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->minimumDate(), QDate(2004, 2, 13));
    EXPECT_EQ(picker->date(), QDate(2005, 4, 2));
    EXPECT_EQ(picker->statusTip(),
              u"Dieses Datum gilt als Anfangsdatum für die Berechnung, Ziehungen davor werden nicht "
              u"berücksichtigt"_s);

    picker->setDate(QDate(2012, 6, 1));
    EXPECT_EQ(optionen.DateTimePicker(2), TDatum::aus(QDate(2012, 6, 1)));
    optionen.setDateTimePicker(2, TDatum::aus(QDate(2016, 9, 27)));
    EXPECT_EQ(picker->date(), QDate(2016, 9, 27));
    picker->setDate(QDate(2001, 1, 1));
    EXPECT_EQ(optionen.DateTimePicker(2), TDatum::aus(QDate(2004, 2, 13)));
}

TEST(DiagrammSeite, ShowsTheChartStore)
{
    TTestKern t;
    TDiagrammSeite seite(t.kern(), nullptr);
    ASSERT_EQ(seite.findChild<TDiagrammAnsicht*>(u"Chart1"_s), seite.Chart1());
    t.kern().diagramm().zuruecksetzen();
    t.kern().diagramm().hinzufuegen(7, 3, TFarben::Rot);
    QCoreApplication::processEvents();
    ASSERT_EQ(seite.Chart1()->punkte().size(), 1);
    EXPECT_EQ(seite.Chart1()->punkte().constFirst(), (TPunkt{7, 3, TFarben::Rot}));
}

class BildSpeichern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        seite.resize(700, 450);
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
        for (int x = 1; x <= 50; ++x)
            t.kern().diagramm().hinzufuegen(x, x % 7 + 10, TDiagramm::zahlFarbe(x));
        QCoreApplication::processEvents();
    }

    TTestKern t;
    TDiagrammSeite seite{t.kern(), nullptr};
    QTemporaryDir ordner;
};

TEST_F(BildSpeichern, ButtonAndContextMenuWriteAPngImage)
{
    const QString ausKnopf = ordner.filePath(u"knopf.png"_s);
    const QString ausMenue = ordner.filePath(u"menue.png"_s);
    t.fakes().dialoge.dateien.enqueue(ausKnopf);
    t.fakes().dialoge.dateien.enqueue(ausMenue);
    seite.findChild<QToolButton*>(u"BildSpeichern"_s)->click();
    seite.Chart1()->speichernAktion()->trigger();
    EXPECT_TRUE(seite.Chart1()->actions().contains(seite.Chart1()->speichernAktion()));

    for (const QString& pfad : {ausKnopf, ausMenue}) {
        QImage bild;
        ASSERT_TRUE(bild.load(pfad, "PNG")) << pfad.toStdString();
        EXPECT_EQ(bild.size(), seite.Chart1()->size());
        EXPECT_TRUE(bild.pixelColor(bild.width() / 2, bild.height() / 2).isValid());
    }
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
    ASSERT_EQ(t.fakes().dialoge.dateiDialoge.size(), 2);
    EXPECT_EQ(t.fakes().dialoge.dateiDialoge.at(0).endung, u"png"_s);
    EXPECT_EQ(t.fakes().dialoge.dateiDialoge.at(1).ordner, ordner.path()) << "the next dialog opens where the last "
                                                                             "image went";
}

TEST_F(BildSpeichern, CancelWritesNothing)
{
    seite.bildSpeichern();
    EXPECT_EQ(t.fakes().dialoge.dateiDialoge.size(), 1);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST_F(BildSpeichern, FailureIsReportedWithTheFileName)
{
    const QString pfad = ordner.filePath(u"fehlt/bild.png"_s);
    t.fakes().dialoge.dateien.enqueue(pfad);
    seite.bildSpeichern();
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.constFirst().contains(u"bild.png"_s));
    EXPECT_FALSE(QFile::exists(pfad));
}

} // namespace
