#include "TKonsolenProzess.h"

#include "referenz/TTestKern.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A run that succeeds but does nothing: a script must be able to tell it from a result.
struct TLeerFall
{
    const char* name;
    QStringList einstellungen;
    QByteArray csv; // written as leer.csv beside Home when not empty
    QStringList argumente;
    int status;
};

void PrintTo(const TLeerFall& f, std::ostream* os)
{
    *os << f.name;
}

class NichtsGetan : public ::testing::TestWithParam<TLeerFall>
{};

} // namespace

TEST_P(NichtsGetan, EndsWithItsOwnStatus)
{
    const TLeerFall& fall = GetParam();
    TKonsolenProzess k;
    k.historieSchreiben(echteHistorie().mid(0, 200));
    if (!fall.einstellungen.isEmpty())
        k.einstellungenSchreiben(fall.einstellungen);
    QStringList argumente = fall.argumente;
    if (!fall.csv.isEmpty())
        argumente.append(k.dateiSchreiben(u"leer.csv"_s, fall.csv));
    const TProzessErgebnis lauf = k.starten(argumente);
    EXPECT_EQ(lauf.status, fall.status) << lauf.text().toStdString() << lauf.fehlerText().toStdString();
    EXPECT_FALSE(lauf.aus.isEmpty()) << "the result is printed all the same";
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, NichtsGetan,
    ::testing::Values(TLeerFall{"AnImportWhoseEveryLineIsRefused",
                                {},
                                "date,n1,n2,n3,n4,n5,s1,s2\n1999-01-01,1,2,3,4,5,1,2\n",
                                {u"import"_s},
                                3},
                      TLeerFall{"AnImportThatTakesALine",
                                {},
                                "date,n1,n2,n3,n4,n5,s1,s2\n2004-02-13,16,29,32,36,41,7,9\n",
                                {u"import"_s},
                                0},
                      TLeerFall{"AStatisticOverAWindowWithoutADraw",
                                {},
                                {},
                                {u"stats"_s, u"numbers"_s, u"--from"_s, u"2004-02-14"_s, u"--to"_s, u"2004-02-19"_s},
                                3},
                      TLeerFall{"AStatisticOverAWindowWithADraw",
                                {},
                                {},
                                {u"stats"_s, u"numbers"_s, u"--from"_s, u"2004-02-14"_s, u"--to"_s, u"2004-02-20"_s},
                                0},
                      TLeerFall{"TipsWithOptionsThatAllowNoRow",
                                {u"\"UpDown7\"=dword:00000001"_s, u"\"Chekcbox25\"=dword:00000001"_s,
                                 u"\"Chekcbox26\"=dword:00000001"_s, u"\"UpDown15\"=dword:00000003"_s,
                                 u"\"UpDown16\"=dword:00000003"_s},
                                {},
                                {u"tips"_s, u"--lucky"_s, u"7"_s},
                                3}),
    [](const ::testing::TestParamInfo<TLeerFall>& info) { return std::string(info.param.name); });

// The attempts printed never pass the budget, however the last attempt counted.
TEST(NichtsGetan, TheAttemptsShownStayWithinTheBudget)
{
    TKonsolenProzess k;
    k.historieSchreiben(echteHistorie().mid(0, 200));
    k.einstellungenSchreiben({u"\"UpDown7\"=dword:00000001"_s, u"\"Chekcbox25\"=dword:00000001"_s,
                              u"\"Chekcbox26\"=dword:00000001"_s, u"\"UpDown15\"=dword:00000003"_s,
                              u"\"UpDown16\"=dword:00000003"_s});
    const TProzessErgebnis lauf = k.starten({u"tips"_s, u"--lucky"_s, u"7"_s, u"--json"_s});
    const QJsonObject json = lauf.json();
    EXPECT_LE(json[u"attempts"_s].toInt(), json[u"budget"_s].toInt());
}
