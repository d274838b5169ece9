#include "referenz/TTestKern.h"

#include "base/TDatum.h"
#include "evaluation/TAnalyse.h"
#include "forms/TAktionen.h"
#include "forms/TForm1.h"
#include "kern/TStart.h"
#include "shell/TSchluessel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The main window wired as the program wires it, over a small history.
class Auswertung : public ::testing::Test
{
protected:
    Auswertung()
    {
        QVector<TZiehung> alle;
        for (int w = 0; w < 6; ++w)
            alle.append(ziehung(QDate(2016, 3, 4).addDays(7 * w), {1 + w, 12, 23, 34, 45}, 1, 2));
        t.historieSchreiben(alle);
        t.kern().optionen().setDateTimePicker(1, alle.constFirst().Datum);
        t.kern().felder().sortieren = true;
        TAktionen::verbinden(&form, t.kern());
    }

    QAbstractButton* knopf(const QString& name)
    {
        auto* k = form.findChild<QAbstractButton*>(name);
        EXPECT_NE(k, nullptr) << name.toStdString();
        return k;
    }
    TAnalyse& analyse() { return t.kern().analyse(); }

    TTestKern t;
    TForm1 form{t.kern()};
};

TEST_F(Auswertung, TheTipListButtonWritesAndOpensTheList)
{
    knopf(u"BitBtn7"_s)->click();
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{t.home() + u"Tipp.txt"_s});
}

TEST_F(Auswertung, TheSearchButtonAsksForItsThreshold)
{
    knopf(u"SpeedButton4"_s)->click();
    EXPECT_EQ(t.fakes().dialoge.eingabeTitel, QStringList{t.kern().Meldung(10)});
}

TEST_F(Auswertung, TheAnalysisButtonsAskBeforeTheyStart)
{
    t.fakes().dialoge.antworten.clear();
    t.fakes().dialoge.antworten << false << false;
    knopf(u"BitBtn9"_s)->click();
    knopf(u"BitBtn19"_s)->click();
    ASSERT_EQ(t.fakes().dialoge.fragen.size(), 2);
    EXPECT_TRUE(t.fakes().dialoge.fragen[0].startsWith(t.kern().Meldung(40)));
    EXPECT_TRUE(t.fakes().dialoge.fragen[1].startsWith(t.kern().Meldung(55)));
}

// The stop button lies in the status bar, visible only while an analysis runs, and Esc
// presses it then; the run ends after that round with its report.
TEST_F(Auswertung, EscDuringAnAnalysisStopsItAfterTheRound)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAbstractButton* stopp = knopf(u"SpeedButton27"_s);
    auto* esc = form.findChild<QShortcut*>(u"AnalyseEsc"_s);
    ASSERT_NE(esc, nullptr);
    EXPECT_FALSE(stopp->isVisible());
    EXPECT_FALSE(esc->isEnabled());

    int runden = 0;
    bool sichtbar = false;
    analyse().setBerechnung([&] {
        ++runden;
        sichtbar = stopp->isVisible() && esc->isEnabled();
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    knopf(u"BitBtn9"_s)->click();

    EXPECT_EQ(runden, 1);
    EXPECT_TRUE(sichtbar);
    EXPECT_FALSE(stopp->isVisible());
    EXPECT_FALSE(esc->isEnabled());
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()).constLast(), u"Ziehungen : 1      Tipp: 6 => 6 Reihen"_s);
}

// Pressed while the window's events run between the rounds.
TEST_F(Auswertung, TheStopButtonEndsTheAnalysisOfTheDraws)
{
    form.show();
    t.fakes().ereignisse.beiDurchlauf = [this](int n) {
        if (n == 1)
            knopf(u"SpeedButton27"_s)->click();
    };
    knopf(u"BitBtn19"_s)->click();
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(91).arg(1).arg(5));
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{t.home() + u"Test.rtf"_s});
}

// Closing the window during an analysis ends it after the round, without a report. The
// window closes, and writes the settings, only once the analysis has given CheckBox20 back.
TEST_F(Auswertung, ClosingTheWindowEndsTheAnalysisWithoutAReportAndKeepsTheOptions)
{
    t.kern().optionen().setCheckBox(20, true);
    form.show();
    int runden = 0;
    bool offenWaehrendDerRunde = false;
    analyse().setBerechnung([&] {
        ++runden;
        form.close();
        offenWaehrendDerRunde = form.isVisible();
    });
    knopf(u"BitBtn9"_s)->click();
    EXPECT_EQ(runden, 1);
    EXPECT_TRUE(offenWaehrendDerRunde);
    EXPECT_FALSE(QFile::exists(t.home() + u"Test.rtf"_s));
    EXPECT_FALSE(analyse().laeuft());

    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    TSchluessel s(t.speicher(), TStart::Schluessel);
    EXPECT_EQ(s.leseBool(u"Chekcbox20"_s), std::optional<bool>(true));
}

} // namespace
