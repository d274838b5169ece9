/*
 * Checks the lucky number that seeds the kernel's random generator, asked for by
 * SpeedButton13Click through the fake input box or handed to setzen directly. Both ways must leave
 * the same seed, the same status text and the same following draws. A valid entry becomes the seed
 * as its 32-bit pattern, invalid text seeds from the fake clock and keeps the old status, and
 * cancelling seeds with the proposal the box showed.
 */
#include "generator/TGlueckszahl.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The next ten draws of the generator, which a calculation would use.
QList<int> folge(TKern& k)
{
    // Ten calls of Random(50) advance the generator, so equal lists show equal seeds.
    QList<int> z;
    for (int i = 0; i < 10; ++i)
        z.append(k.zufall().Random(50));
    return z;
}

TEST(TGlueckszahl, TheSameNumberRepeatsTheSequence)
{
    TTestKern t;
    TKern& k = t.kern();
    k.zufall().setzen(7);
    t.fakes().dialoge.eingaben.enqueue(u"42"_s);
    k.glueckszahl().SpeedButton13Click();
    const QList<int> erste = folge(k);
    // Reseeding in between shows that the second entry of 42 alone decides the sequence.
    k.zufall().setzen(999); // whatever ran in between

    t.fakes().dialoge.eingaben.enqueue(u"42"_s);
    k.glueckszahl().SpeedButton13Click();
    EXPECT_EQ(folge(k), erste);
    // Each press shows one box, titled with message 35.
    EXPECT_EQ(t.fakes().dialoge.eingabeTitel, (QStringList{k.Meldung(35), k.Meldung(35)}));
}

// A number handed over directly seeds and reports as the accepted box does, without a box.
TEST(TGlueckszahl, SettingANumberDoesWhatTheAcceptedBoxDoesWithoutAsking)
{
    // Includes both int limits; as quint32, int min is 0x80000000 and -5 is 0xFFFFFFFB.
    for (const int zahl : {42, -5, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(zahl);
        TTestKern gefragt;
        gefragt.kern().zufall().setzen(7);
        gefragt.fakes().dialoge.eingaben.enqueue(QString::number(zahl));
        gefragt.kern().glueckszahl().SpeedButton13Click();

        TTestKern direkt;
        direkt.kern().zufall().setzen(7);
        direkt.kern().status().setPanel(1, u"vorher"_s);
        direkt.kern().glueckszahl().setzen(zahl);

        EXPECT_EQ(direkt.kern().zufall().Zufallsstand, static_cast<quint32>(zahl));
        EXPECT_EQ(direkt.kern().zufall().Zufallsstand, gefragt.kern().zufall().Zufallsstand);
        EXPECT_EQ(direkt.kern().status().panel(1), gefragt.kern().status().panel(1));
        EXPECT_EQ(folge(direkt.kern()), folge(gefragt.kern()));
        EXPECT_TRUE(direkt.fakes().dialoge.eingabeTitel.isEmpty());
    }
}

struct Fall
{
    const char* name;
    std::optional<QString> eingabe; // nothing: the box is cancelled
    std::optional<quint32> saat;    // nothing: seeded from the clock
    QString status;                 // status panel 1 afterwards
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class TGlueckszahlEingabe : public testing::TestWithParam<Fall>
{};

TEST_P(TGlueckszahlEingabe, SeedsAndReports)
{
    const Fall& f = GetParam();
    TTestKern t;
    TKern& k = t.kern();
    t.fakes().uhr.zaehlerWert = 0xABCDEF0123ull;
    k.status().setPanel(1, u"vorher"_s);
    k.zufall().setzen(1);
    // A copy of the generator seeded with 1 predicts the proposal p the box shows, without
    // advancing the kernel's own generator.
    TZufall vorschlag = k.zufall();
    const int p = vorschlag.Random(99999);
    if (f.eingabe)
        t.fakes().dialoge.eingaben.enqueue(*f.eingabe);
    else
        t.fakes().dialoge.eingaben.enqueue(std::nullopt);

    k.glueckszahl().SpeedButton13Click();

    // Cancelling seeds with the proposal, which the input box showed as its preset.
    const quint32 saat = f.saat.value_or(f.eingabe ? 0xCDEF0123u : quint32(p));
    EXPECT_EQ(k.zufall().Zufallsstand, saat);
    // <p> marks the cancelled case, whose status names the proposal p.
    const QString status = f.status == u"<p>"_s ? u"Glückszahl %1 gesetzt"_s.arg(p) : f.status;
    EXPECT_EQ(k.status().panel(1).toStdString(), status.toStdString());
}

// Letters, fractions, empty text and 2147483648, one past int max, are rejected; blanks around a
// number are accepted.
const Fall Faelle[] = {
    {"Positive", u"42"_s, 42u, u"Glückszahl 42 gesetzt"_s},
    {"Negative", u"-5"_s, 0xFFFFFFFBu, u"Glückszahl -5 gesetzt"_s},
    {"Zero", u"0"_s, 0u, u"Glückszahl 0 gesetzt"_s},
    {"LargestInteger", u"2147483647"_s, 2147483647u, u"Glückszahl 2147483647 gesetzt"_s},
    {"BlanksAround", u" 17 "_s, 17u, u"Glückszahl 17 gesetzt"_s},
    {"Letters", u"abc"_s, std::nullopt, u"vorher"_s},
    {"Empty", QString(), std::nullopt, u"vorher"_s},
    {"BeyondTheIntegerRange", u"2147483648"_s, std::nullopt, u"vorher"_s},
    {"Fraction", u"4.5"_s, std::nullopt, u"vorher"_s},
    {"Cancelled", std::nullopt, std::nullopt, u"<p>"_s},
};

INSTANTIATE_TEST_SUITE_P(Eingaben, TGlueckszahlEingabe, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

} // namespace
