/*
 * Each parameterised case writes one value under its settings name into an empty store, runs
 * FormCreate and checks that the matching option took the value. A final test does the same for
 * the two star groups and the statistics start date. Switch cases store the inverse of the form
 * value, and counter cases store a position asserted to differ from the form value. A name wired
 * to the wrong option therefore leaves the checked option at its form value and the case fails.
 */
#include "base/TDatum.h"
#include "kern/TStart.h"
#include "referenz/TTestKern.h"
#include "shell/TSchluessel.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The core reads the options by name, while the settings of earlier runs store them under the
// window's control numbers. A name on the wrong number would read another control's stored value.
namespace {

// Pairs a switch with the settings name it is stored under, spelled as the store holds it.
struct TSchalterFall
{
    TSchalter schalter;
    const char* wert; // the value name in the settings
};

// Lets gtest print a case by its settings name in failure messages instead of as raw bytes.
void PrintTo(const TSchalterFall& f, std::ostream* os)
{
    *os << f.wert;
}

class TGespeicherterSchalter : public testing::TestWithParam<TSchalterFall>
{};

// Each case stores only its own box, against the form value, so a name on a neighbour's number
// reads that neighbour's form value instead.
TEST_P(TGespeicherterSchalter, LandsOnItsName)
{
    const TSchalterFall& fall = GetParam();
    const bool form = TOptionen().CheckBox(fall.schalter);
    TTestKern t;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    // Storing the negated form value means the check below can only pass if this exact name was
    // read onto this switch.
    s.schreibeBool(QString::fromLatin1(fall.wert), !form);
    t.kern().start().FormCreate();
    EXPECT_EQ(t.kern().optionen().CheckBox(fall.schalter), !form);
}

// Lists switches 1 to 31 in order; the 21st is stored as Browser, and no Chekcbox21 name exists.
const TSchalterFall SchalterFaelle[] = {
    {TSchalter::HaeufigePaare, "Chekcbox1"},
    {TSchalter::HaeufigeZahlen, "Chekcbox2"},
    {TSchalter::MaxUebereinstimmung, "Chekcbox3"},
    {TSchalter::LetzteZiehung, "Chekcbox4"},
    {TSchalter::VorletzteZiehung, "Chekcbox5"},
    {TSchalter::HaeufigeDreier, "Chekcbox6"},
    {TSchalter::HaeufigeVierer, "Chekcbox7"},
    {TSchalter::PaarErzwingen, "Chekcbox8"},
    {TSchalter::KeinDatenbankTreffer, "Chekcbox9"},
    {TSchalter::UeberfaelligeZahlen, "Chekcbox10"},
    {TSchalter::SeltenePaare, "Chekcbox11"},
    {TSchalter::SelteneDreier, "Chekcbox12"},
    {TSchalter::SelteneVierer, "Chekcbox13"},
    {TSchalter::SelteneZahlen, "Chekcbox14"},
    {TSchalter::NurBevorzugte, "Chekcbox15"},
    {TSchalter::ErsterSternOhneLetzte, "Chekcbox16"},
    {TSchalter::ZweiterSternOhneLetzte, "Chekcbox17"},
    {TSchalter::KeineDreierfolge, "Chekcbox18"},
    {TSchalter::Nachbarzahlen, "Chekcbox19"},
    {TSchalter::Kontrollliste, "Chekcbox20"},
    {TSchalter::Linkseite, "Browser"},
    {TSchalter::MindestPrimzahlen, "Chekcbox22"},
    {TSchalter::VorvorletzteZiehung, "Chekcbox23"},
    {TSchalter::MinUebereinstimmung, "Chekcbox24"},
    {TSchalter::MindestGerade, "Chekcbox25"},
    {TSchalter::MindestUngerade, "Chekcbox26"},
    {TSchalter::JederMitJedem, "Chekcbox27"},
    {TSchalter::KeinTrefferLetzteZiehungen, "Chekcbox28"},
    {TSchalter::OhneMonatszahlen, "Chekcbox29"},
    {TSchalter::DatumszahlenSeltener, "Chekcbox30"},
    {TSchalter::SterneAlsTreffer, "Chekcbox31"},
};

INSTANTIATE_TEST_SUITE_P(Einstellungen, TGespeicherterSchalter, testing::ValuesIn(SchalterFaelle),
                         [](const testing::TestParamInfo<TSchalterFall>& info) {
                             return std::string(info.param.wert);
                         });

struct TZaehlerFall
{
    TZaehler zaehler;
    const char* wert;
    int position; // within the range, not the form value
};

void PrintTo(const TZaehlerFall& f, std::ostream* os)
{
    *os << f.wert << "=" << f.position;
}

class TGespeicherterZaehler : public testing::TestWithParam<TZaehlerFall>
{};

TEST_P(TGespeicherterZaehler, LandsOnItsName)
{
    const TZaehlerFall& fall = GetParam();
    // A position equal to the form value would pass even if the name were never read, so such a
    // case is rejected.
    ASSERT_NE(TOptionen().UpDown(fall.zaehler), fall.position) << "the case must differ from the form";
    TTestKern t;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    s.schreibeInteger(QString::fromLatin1(fall.wert), fall.position);
    t.kern().start().FormCreate();
    EXPECT_EQ(t.kern().optionen().UpDown(fall.zaehler), fall.position);
}

// Lists counters 1 to 20 in the order of their settings names.
const TZaehlerFall ZaehlerFaelle[] = {
    {TZaehler::QuersummeVon, "UpDown1", 70},
    {TZaehler::QuersummeBis, "UpDown2", 150},
    {TZaehler::MaxUebereinstimmung, "UpDown3", 4},
    {TZaehler::LetzteZiehung, "UpDown4", 3},
    {TZaehler::VorletzteZiehung, "UpDown5", 5},
    {TZaehler::DatenbankTreffer, "UpDown6", 4},
    {TZaehler::Laufbudget, "UpDown7", 300},
    {TZaehler::Tippanzahl, "UpDown8", 11},
    {TZaehler::MinUebereinstimmung, "UpDown9", 0},
    {TZaehler::MindestPrimzahlen, "UpDown10", 6},
    {TZaehler::VorvorletzteZiehung, "UpDown11", 1},
    {TZaehler::AnteilHaeufige, "UpDown12", 45},
    {TZaehler::AnteilUeberfaellige, "UpDown13", 55},
    {TZaehler::AnteilSeltene, "UpDown14", 65},
    {TZaehler::MindestGerade, "UpDown15", 3},
    {TZaehler::MindestUngerade, "UpDown16", 1},
    {TZaehler::TrefferLetzteZiehungen, "UpDown17", 5},
    {TZaehler::AnzahlLetzteZiehungen, "UpDown18", 100},
    {TZaehler::ErsterSternZiehungen, "UpDown19", 2},
    {TZaehler::ZweiterSternZiehungen, "UpDown20", 3},
};

INSTANTIATE_TEST_SUITE_P(Einstellungen, TGespeicherterZaehler, testing::ValuesIn(ZaehlerFaelle),
                         [](const testing::TestParamInfo<TZaehlerFall>& info) { return std::string(info.param.wert); });

TEST(TGespeicherteOption, StarGroupsAndStatisticsStartLandOnTheirNames)
{
    const QDate beginn(2012, 3, 17);
    TTestKern t;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    s.schreibeInteger(u"RadioGroup1"_s, 0); // both differ from the form (2 and 0) and each other
    s.schreibeInteger(u"RadioGroup2"_s, 1);
    // The date goes to picker 2, the statistics start, and the end date must not pick it up.
    s.schreibeDatum(u"DateTimePicker2"_s, TDatum::aus(beginn));
    t.kern().start().FormCreate();

    const TOptionen& o = t.kern().optionen();
    EXPECT_EQ(o.RadioGroup(TSternOption::ErsterStern), 0);
    EXPECT_EQ(o.RadioGroup(TSternOption::ZweiterStern), 1);
    EXPECT_EQ(TDatum::nach(o.DateTimePicker(TDatumsfeld::Statistikbeginn)), beginn);
    // The end date differs from the stored date, so that date reached only the statistics field.
    EXPECT_NE(TDatum::nach(o.DateTimePicker(TDatumsfeld::Enddatum)), beginn);
}

} // namespace
