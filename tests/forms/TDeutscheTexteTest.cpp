#include "referenz/TTestKern.h"

#include "forms/TForm1.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every German text the player reads: the main window's captions and hints, the star options
// and the message catalogue.
QStringList alleTexte(TKern& kern, const QWidget& fenster)
{
    QStringList texte = TMeldungen::deutsch() + kern.optionen().radioItems();
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        texte << w->toolTip() << w->statusTip();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texte << label->text();
        else if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            texte << knopf->text();
        else if (const auto* gruppe = qobject_cast<const QGroupBox*>(w))
            texte << gruppe->title();
    }
    return texte;
}

struct TSchreibfehler
{
    const char* name;
    const char16_t* falsch;
};

class DeutscheTexte : public ::testing::TestWithParam<TSchreibfehler>
{};

TEST_P(DeutscheTexte, HoldNoSpellingOrSpacingFault)
{
    TTestKern t;
    TForm1 form{t.kern()};
    const QString falsch = QString::fromUtf16(GetParam().falsch);
    for (const QString& text : alleTexte(t.kern(), form))
        EXPECT_FALSE(text.contains(falsch)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DeutscheTexte,
    ::testing::Values(TSchreibfehler{"Uebereinstellung", u"Übereinstellung"},
                      TSchreibfehler{"Quersummerverteilung", u"Quersummerverteilung"},
                      TSchreibfehler{"selterner", u"selterner"},
                      TSchreibfehler{"gezogenSternzahl", u"gezogen Sternzahl"},
                      TSchreibfehler{"zuberechnen", u"zuberechnen"}, TSchreibfehler{"wurdeAlsSeit", u"wurde als seit"},
                      TSchreibfehler{"DruckenSIe", u"Drucken SIe"}, TSchreibfehler{"Tippes", u"Tippes"},
                      TSchreibfehler{"vonGerade", u"von gerade "}, TSchreibfehler{"vonUngerade", u"von ungerade "},
                      TSchreibfehler{"ViererGefundenOhneAbstand", u"Vierer gefunden!"},
                      TSchreibfehler{"ZweiFragezeichen", u"werden??"}, TSchreibfehler{"ENddatum", u"ENddatum"}),
    [](const auto& info) { return std::string(info.param.name); });

// The start date is no end date: its hint names it as what it is.
TEST(DeutscheTexte, TheStartDateHintCallsItTheStartDate)
{
    TTestKern t;
    TForm1 form{t.kern()};
    const QWidget* start = form.findChild<QWidget*>(u"DateTimePicker2"_s);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->statusTip().contains(u"Anfangsdatum"_s)) << start->statusTip().toStdString();
    EXPECT_FALSE(start->statusTip().contains(u"Enddatum"_s, Qt::CaseInsensitive));
}

} // namespace
