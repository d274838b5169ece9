#include "sheet/TTippSchein.h"

#include "base/TZahlText.h"

using namespace Qt::StringLiterals;

namespace {

// First Edit number of each row's N1 and the Edit number of its S2.
constexpr int ErsteZelle[TTippSchein::Reihen] = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74};
constexpr int CaptionNummer[TTippSchein::Reihen] = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64};
constexpr int TrefferNummer[TTippSchein::Reihen] = {22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70};
constexpr int QuersummeNummer[TTippSchein::Reihen] = {36, 37, 38, 39, 40, 41, 49, 50, 67, 68, 71, 72};

} // namespace

TTippSchein::TTippSchein(const TSpielregeln& regeln) : m_regeln(regeln) {}

QString TTippSchein::geprueft(const QString& text, int obergrenze)
{
    const std::optional<int> wert = zahlAus(text);
    if (!wert || *wert < 1 || *wert > obergrenze)
        return QString();
    return QString::number(*wert);
}

void TTippSchein::setZelle(int r, int spalte, const QString& text)
{
    QString& zelle = m_reihen[idx(r)].zellen.at(spalte);
    const QString neu = geprueft(text, obergrenze(spalte));
    if (zelle == neu)
        return;
    zelle = neu;
    Q_EMIT zelleGeaendert(r, spalte);
}

std::optional<int> TTippSchein::wiederholt(int r, int spalte) const
{
    const QString& text = zelle(r, spalte);
    if (text.isEmpty())
        return std::nullopt;
    const bool stern = spalte >= S1;
    for (int s = stern ? S1 : 0; s < (stern ? TTipp::Zellen : S1); ++s) {
        if (s != spalte && zelle(r, s) == text)
            return s;
    }
    return std::nullopt;
}

void TTippSchein::setFarbe(int r, int spalte, TZellFarbe farbe)
{
    TZellFarbe& f = m_reihen[idx(r)].farben.at(spalte);
    if (f == farbe)
        return;
    f = farbe;
    Q_EMIT reiheGeaendert(r);
}

void TTippSchein::setGesperrt(int r, bool gesperrt)
{
    TTipp& t = m_reihen[idx(r)];
    if (t.Gesperrt == gesperrt)
        return;
    t.Gesperrt = gesperrt;
    Q_EMIT reiheGeaendert(r);
}

void TTippSchein::setTreffer(int r, const QString& text, bool rot)
{
    TTipp& t = m_reihen[idx(r)];
    if (t.trefferText == text && t.trefferRot == rot)
        return;
    t.trefferText = text;
    t.trefferRot = rot;
    Q_EMIT reiheGeaendert(r);
}

void TTippSchein::setQuersumme(int r, const QString& text)
{
    TTipp& t = m_reihen[idx(r)];
    if (t.quersumme == text)
        return;
    t.quersumme = text;
    Q_EMIT reiheGeaendert(r);
}

void TTippSchein::setGewinnklasse(int r, const QString& text, const QString& hinweis)
{
    TTipp& t = m_reihen[idx(r)];
    if (t.gewinnklasse == text && t.gewinnHinweis == hinweis)
        return;
    t.gewinnklasse = text;
    t.gewinnHinweis = hinweis;
    Q_EMIT reiheGeaendert(r);
}

QString TTippSchein::gewinnklasseName(int r)
{
    return QStringLiteral("Gewinnklasse") + QString::number(r);
}

int TTippSchein::editNummer(int r, int spalte)
{
    Q_ASSERT(spalte >= 0 && spalte < TTipp::Zellen);
    if (spalte == S2)
        return 92 + r;
    return ErsteZelle[idx(r)] + spalte;
}

std::optional<std::pair<int, int>> TTippSchein::zelleVon(int editNummer)
{
    if (editNummer >= 93 && editNummer <= 104)
        return std::pair{editNummer - 92, int(S2)};
    for (int r = 1; r <= Reihen; ++r) {
        const int erste = ErsteZelle[idx(r)];
        if (editNummer >= erste && editNummer <= erste + S1)
            return std::pair{r, editNummer - erste};
    }
    return std::nullopt;
}

QString TTippSchein::captionName(int r)
{
    return u"Label"_s + QString::number(CaptionNummer[idx(r)]);
}

QString TTippSchein::trefferName(int r)
{
    return u"Label"_s + QString::number(TrefferNummer[idx(r)]);
}

QString TTippSchein::quersummeName(int r)
{
    return u"Label"_s + QString::number(QuersummeNummer[idx(r)]);
}

QString TTippSchein::editKnopfName(int r)
{
    return u"Tipp"_s + QString::number(r) + u"Edit"_s;
}

void TTippSchein::SpeedButton11Click()
{
    for (int r = 1; r <= Reihen; ++r) {
        if (Gesperrt(r))
            continue;
        for (int s = 0; s < TTipp::Zellen; ++s) {
            setZelle(r, s, QString());
            setFarbe(r, s, TZellFarbe::Fenster);
        }
        setTreffer(r, QString(), reihe(r).trefferRot);
        setQuersumme(r, QString());
        setGewinnklasse(r, QString(), QString());
    }
}

void TTippSchein::Label30Click(int r)
{
    setGesperrt(r, !Gesperrt(r));
}
