#include "forms/TDiagrammAnsicht.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DiagrammAnsicht : public ::testing::Test
{
protected:
    void SetUp() override { ansicht.resize(800, 500); }
    void fuellen(std::initializer_list<TPunkt> punkte)
    {
        diagramm.zuruecksetzen();
        for (const TPunkt& p : punkte)
            diagramm.hinzufuegen(p.x, p.y, p.farbe);
    }

    TDiagramm diagramm;
    TDiagrammAnsicht ansicht{diagramm};
};

TEST_F(DiagrammAnsicht, ShowsTheStoreAfterOneEventLoopPass)
{
    fuellen({{1, 4, TFarben::Gruen}, {2, 7, TFarben::Rot}, {3, 0, TFarben::Rot}});
    diagramm.setTitel(u"Zahlenverteilung     Ziehungen : 3"_s);
    EXPECT_TRUE(ansicht.punkte().isEmpty()) << "the view must not redraw for every change";
    QCoreApplication::processEvents();
    EXPECT_EQ(ansicht.punkte(), diagramm.Series2());
    EXPECT_EQ(ansicht.titel(), u"Zahlenverteilung     Ziehungen : 3"_s);
}

TEST_F(DiagrammAnsicht, ManyChangesGiveOneRedraw)
{
    QSignalSpy neu(&ansicht, &TDiagrammAnsicht::neuGezeichnet);
    diagramm.zuruecksetzen();
    for (int runde = 0; runde < 200; ++runde) {
        diagramm.leeren();
        for (int x = 1; x <= 50; ++x)
            diagramm.hinzufuegen(x, runde + x, TDiagramm::zahlFarbe(x));
        diagramm.setLinksMinimum(0);
        diagramm.setLinksMaximum(runde + 50);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(neu.count(), 1);
    EXPECT_EQ(ansicht.punkte().size(), 50);
    EXPECT_EQ(ansicht.punkte().constLast().y, 199 + 50);

    // Drawn once, the store reports its next change again.
    diagramm.hinzufuegen(51, 1, TFarben::Gruen);
    QCoreApplication::processEvents();
    EXPECT_EQ(neu.count(), 2);
    EXPECT_EQ(ansicht.punkte().size(), 51);
}

TEST_F(DiagrammAnsicht, InactiveSeriesShowsNoBars)
{
    fuellen({{1, 4, TFarben::Gruen}});
    diagramm.setSeriesAktiv(false, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ansicht.punkte().isEmpty());
}

TEST_F(DiagrammAnsicht, PointsAreShownInAscendingX)
{
    fuellen({{3, 1, TFarben::Gruen}, {1, 2, TFarben::Rot}, {2, 3, TFarben::Gruen}});
    QCoreApplication::processEvents();
    ASSERT_EQ(ansicht.punkte().size(), 3);
    EXPECT_EQ(ansicht.punkte().at(0).x, 1);
    EXPECT_EQ(ansicht.punkte().at(2).x, 3);
    EXPECT_LT(ansicht.balken(0).center().x(), ansicht.balken(1).center().x());
}

struct TBereichFall
{
    const char* name;
    bool automatisch;
    double minimum, maximum; // fixed range as set
    double lo, hi;           // range drawn; hi < 0: at least the largest value
};

void PrintTo(const TBereichFall& f, std::ostream* aus)
{
    *aus << f.name;
}

class Wertebereich : public DiagrammAnsicht, public ::testing::WithParamInterface<TBereichFall>
{};

TEST_P(Wertebereich, ReachesTheView)
{
    const TBereichFall& f = GetParam();
    fuellen({{1, 3, TFarben::Gruen}, {2, 17, TFarben::Gruen}, {3, 12, TFarben::Gruen}});
    if (f.automatisch) {
        diagramm.setLinksAutomatisch();
    } else {
        diagramm.setLinksMinimum(f.minimum);
        diagramm.setLinksMaximum(f.maximum);
    }
    QCoreApplication::processEvents();
    const auto [lo, hi] = ansicht.wertebereich();
    EXPECT_EQ(lo, f.lo);
    if (f.hi < 0)
        EXPECT_GE(hi, 17);
    else
        EXPECT_EQ(hi, f.hi);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wertebereich,
                         ::testing::Values(TBereichFall{"Fixed", false, 3, 17, 3, 17},
                                           TBereichFall{"FixedWiderThanValues", false, 0, 100, 0, 100},
                                           // Automatic scaling keeps the bars' origin 0 in view.
                                           TBereichFall{"Automatic", true, 0, 0, 0, -1},
                                           // Every count equal: the range still has a height.
                                           TBereichFall{"FixedZeroWidth", false, 5, 5, 5, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagrammAnsicht, BarsAreDrawnInTheirColoursWithProportionalHeights)
{
    const TFarbe blau = 0xFF0000FF;
    // A point without a colour of its own (alpha 0) takes the series colour.
    fuellen({{1, 100, TFarben::Rot}, {2, 50, TFarben::Gruen}, {3, 25, blau}, {4, 0, TFarben::Rot}, {5, 75, 0}});
    diagramm.setLinksMinimum(0);
    diagramm.setLinksMaximum(100);
    QCoreApplication::processEvents();

    const QImage bild = ansicht.bild();
    ASSERT_EQ(bild.size(), ansicht.size());
    const TFarbe erwartet[] = {TFarben::Rot, TFarben::Gruen, blau, 0, TDiagramm::SerienFarbe};
    const double hoehe = ansicht.balken(0).height();
    ASSERT_GT(hoehe, 100);
    for (int i = 0; i < 5; ++i) {
        const QRectF r = ansicht.balken(i);
        EXPECT_NEAR(r.height() / hoehe, ansicht.punkte().at(i).y / 100.0, 0.01) << i;
        if (i == 3) {
            EXPECT_LT(r.height(), 0.5) << "a bar of 0 has no height";
            continue;
        }
        EXPECT_EQ(bild.pixel(r.center().toPoint()), erwartet[i]) << i;
    }
    // Bars stand on the same ground line.
    EXPECT_NEAR(ansicht.balken(0).bottom(), ansicht.balken(2).bottom(), 0.5);
}

TEST_F(DiagrammAnsicht, BarsAtOrBelowTheMinimumKeepAStubAndAboveTheMaximumAreClipped)
{
    fuellen({{1, 10, TFarben::Gruen}, {2, 40, TFarben::Gruen}, {3, 25, TFarben::Gruen}, {4, 5, TFarben::Gruen}});
    diagramm.setLinksMinimum(10);
    diagramm.setLinksMaximum(30);
    QCoreApplication::processEvents();
    for (int i : {0, 3}) {
        EXPECT_GE(ansicht.balken(i).height(), 2.5) << i << ": a bar with a value stays visible";
        EXPECT_LE(ansicht.balken(i).height(), 4) << i;
        EXPECT_NEAR(ansicht.balken(i).bottom(), ansicht.balken(1).bottom(), 0.5) << i;
    }
    // 40 is cut at the top of the range 10..30, so 25 stands at three quarters of it.
    EXPECT_NEAR(ansicht.balken(2).height() / ansicht.balken(1).height(), 0.75, 0.01);
}

// A statistic's value axis starts at its smallest count: that bar shows as a stub in its colour
// with its value mark above it.
TEST_F(DiagrammAnsicht, TheSmallestCountOfAStatisticIsDrawnAsAStubWithItsMark)
{
    fuellen({{1, 180, TFarben::Gruen}, {2, 151, TFarben::Rot}, {3, 200, TFarben::Gruen}});
    diagramm.setLinksMinimum(151);
    diagramm.setLinksMaximum(200);
    QCoreApplication::processEvents();

    const QImage bild = ansicht.bild();
    const QRectF stummel = ansicht.balken(1);
    ASSERT_GE(stummel.height(), 2.5);
    EXPECT_EQ(bild.pixel(stummel.center().toPoint()), TFarben::Rot);
    // The mark "151" stands just above the stub: some pixels there are dark text.
    int dunkel = 0;
    for (int y = int(stummel.top()) - 16; y < int(stummel.top()) - 1; ++y)
        for (int x = int(stummel.left()); x < int(stummel.right()); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dunkel, 5);
}

TEST_F(DiagrammAnsicht, SavingRedrawsAPendingChangeFirst)
{
    fuellen({{1, 5, TFarben::Rot}});
    const QImage bild = ansicht.bild();
    EXPECT_EQ(ansicht.punkte().size(), 1) << "the image shows the store as it is now";
    EXPECT_FALSE(bild.isNull());
    EXPECT_FALSE(ansicht.speichernAktion()->text().isEmpty());
}

} // namespace
