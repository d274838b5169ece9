#include "referenz/TTestKern.h"

#include "base/TMeldungsNamen.h"
#include "forms/TZufallForm.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ZufallFenster : public ::testing::Test
{
protected:
    ZufallFenster()
    {
        t.historieSchreiben(echteHistorie());
        form.zeitraumAusHistorie();
    }

    template <typename T = QWidget>
    T* finde(const QString& name)
    {
        T* w = form.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    TTestKern t;
    TZufallForm form{t.kern()};
};

} // namespace

TEST_F(ZufallFenster, PruefenZeigtDenBerichtUndDasDiagrammDerHauptzahlen)
{
    EXPECT_EQ(finde<QDateEdit>(u"DatumVon"_s)->date(), QDate(2004, 2, 13)) << "the window spans the whole history";
    EXPECT_EQ(finde<QDateEdit>(u"DatumBis"_s)->date(), QDate(2026, 9, 11));
    finde<QPushButton>(u"BtnPruefen"_s)->click();
    const QString text = finde<QPlainTextEdit>(u"ZufallText"_s)->toPlainText();
    EXPECT_TRUE(text.startsWith(u"Zufälligkeit der Ziehungen vom 13.02.2004 bis 11.09.2026: 1980 Ziehungen"_s))
        << text.toStdString();
    const auto* diagramm = finde<TZufallsDiagramm>(u"ZufallDiagramm"_s);
    ASSERT_EQ(diagramm->beobachtet().size(), 50);
    EXPECT_EQ(diagramm->erwartet(), 198.0);
    double summe = 0;
    for (double b : diagramm->beobachtet())
        summe += b;
    EXPECT_EQ(summe, 5 * 1980.0);

    // A window of one year: fewer draws, its own expected count.
    finde<QDateEdit>(u"DatumVon"_s)->setDate(QDate(2025, 1, 1));
    finde<QDateEdit>(u"DatumBis"_s)->setDate(QDate(2025, 12, 31));
    finde<QPushButton>(u"BtnPruefen"_s)->click();
    EXPECT_LT(diagramm->erwartet(), 12.0);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST_F(ZufallFenster, BerechnenZeigtDenWertEinerReiheUndWeistFalscheEingabenAb)
{
    finde<QLineEdit>(u"EditJackpot"_s)->setText(u"15,000,000"_s);
    finde<QPushButton>(u"BtnWert"_s)->click();
    QString text = finde<QPlainTextEdit>(u"WertText"_s)->toPlainText();
    EXPECT_TRUE(text.startsWith(u"Von £2.50 bekommen Sie im Mittel £"_s)) << text.toStdString();

    finde<QRadioButton>(u"RadioEuro"_s)->setChecked(true);
    finde<QLineEdit>(u"EditReihen"_s)->setText(u"40000000"_s);
    finde<QPushButton>(u"BtnWert"_s)->click();
    text = finde<QPlainTextEdit>(u"WertText"_s)->toPlainText();
    EXPECT_TRUE(text.startsWith(u"Von €2.50"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"40,000,000"_s));

    const TMeldungen& m = t.kern().meldungen();
    finde<QLineEdit>(u"EditReihen"_s)->setText(u"keine"_s);
    finde<QPushButton>(u"BtnWert"_s)->click();
    finde<QLineEdit>(u"EditReihen"_s)->clear();
    finde<QLineEdit>(u"EditJackpot"_s)->setText(u"0"_s);
    finde<QPushButton>(u"BtnWert"_s)->click();
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, (QStringList{m(WertReihenFalsch), m(WertJackpotFalsch)}));
    EXPECT_EQ(finde<QPlainTextEdit>(u"WertText"_s)->toPlainText(), text) << "a refused input leaves the last value";
}
