#include "evaluation/TGewinnanzeige.h"

#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "base/TOrte.h"
#include "generator/TOptionen.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Message numbers of the texts about winnings.
constexpr int MRang = 146;
constexpr int MJackpot = 147;
constexpr int MHinweis = 148;
constexpr int MGewinne = 149;
constexpr int MEinGewinn = 150;
constexpr int MBilanzKopf = 151;
constexpr int MKlassenZeile = 152;
constexpr int MGewonnen = 153;
constexpr int MOhneBetrag = 154;
constexpr int MBilanzKurz = 155;

QString zahl(double wert)
{
    return QString::number(wert, 'f', 2);
}

} // namespace

TGewinnanzeige::TGewinnanzeige(const TOrte& orte, const TMeldungen& meldungen, const TOptionen& optionen)
    : m_orte(orte), m_meldungen(meldungen), m_optionen(optionen)
{}

TGewinnanzeige::~TGewinnanzeige() = default;

qint64 TGewinnanzeige::preisAus(const QString& text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double wert = t.toDouble(&ok);
    // A row costs something and less than a fortune; anything else is a typing slip.
    if (!ok || !(wert > 0.0) || wert > 1000.0)
        return preisAus(QString::fromUtf16(PreisVorgabe));
    return qRound64(wert * 100.0);
}

qint64 TGewinnanzeige::preisPence() const
{
    return preisAus(m_optionen.text(QString::fromUtf16(PreisName)));
}

QString TGewinnanzeige::quotenPfad() const
{
    return TGewinnquoten::pfad(m_orte);
}

void TGewinnanzeige::vergessen()
{
    m_quoten.reset();
    m_quotenPfad.clear();
}

const TGewinnquoten* TGewinnanzeige::quoten()
{
    const QString pfad = quotenPfad();
    const QFileInfo info(pfad);
    if (!info.exists()) {
        m_quoten.reset();
        return nullptr;
    }
    if (m_quoten && pfad == m_quotenPfad && info.lastModified() == m_quotenStand && info.size() == m_quotenGroesse)
        return m_quoten.get();
    m_quotenPfad = pfad;
    m_quotenStand = info.lastModified();
    m_quotenGroesse = info.size();
    try {
        m_quoten = std::make_unique<TGewinnquoten>(TGewinnquoten::laden(pfad));
    } catch (const TFehler&) {
        // Without a readable table the classes still show, without amounts.
        m_quoten.reset();
    }
    return m_quoten.get();
}

TReihenGewinn TGewinnanzeige::bewerten(const QDate& datum, const TReihenTreffer& treffer)
{
    return TReihenGewinn::bewerten(datum, treffer, quoten());
}

QString TGewinnanzeige::klasseText(const TReihenGewinn& gewinn) const
{
    if (!gewinn.klasse)
        return {};
    QString text = m_meldungen.Meldung(MRang).arg(gewinn.klasse->rang) + u" ("_s + gewinn.klasse->name() + u')';
    switch (gewinn.betrag.art) {
    case TGewinnBetrag::TArt::Betrag:
        text += u"  "_s + betragText(gewinn.betrag.pence);
        break;
    case TGewinnBetrag::TArt::Jackpot:
        text += u"  "_s + m_meldungen.Meldung(MJackpot);
        break;
    case TGewinnBetrag::TArt::Unbekannt:
        break;
    }
    return text;
}

QString TGewinnanzeige::hinweis(const QDate& datum, const TReihenGewinn& gewinn) const
{
    if (!gewinn.klasse)
        return {};
    const TGewinnklasse& k = *gewinn.klasse;
    return m_meldungen.Meldung(MHinweis)
        .arg(k.rang)
        .arg(TGewinnklassen::tabelle(datum).size())
        .arg(k.name())
        .arg(zahl(k.chance.einsZu()))
        .arg(k.chance.zaehler)
        .arg(k.chance.nenner);
}

QString TGewinnanzeige::zusammenfassung(const QList<TReihenGewinn>& gewinne) const
{
    QStringList raenge;
    for (const TReihenGewinn& g : gewinne)
        if (g.klasse)
            raenge.append(m_meldungen.Meldung(MRang).arg(g.klasse->rang));
    if (raenge.isEmpty())
        return {};
    if (raenge.size() == 1)
        return m_meldungen.Meldung(MEinGewinn).arg(raenge.first());
    return m_meldungen.Meldung(MGewinne).arg(raenge.size()).arg(raenge.join(u", "_s));
}

QStringList TGewinnanzeige::bilanzZeilen(const TGewinnBilanz& bilanz) const
{
    QStringList zeilen{m_meldungen.Meldung(MBilanzKopf)};
    for (const TGewinnklasse& k : TGewinnklassen::tabelle(QDate(2016, 9, 27)))
        zeilen.append(m_meldungen.Meldung(MKlassenZeile).arg(k.name()).arg(bilanz.anzahl(k.zahlen, k.sterne)));
    const qint64 preis = preisPence();
    const qint64 einsatz = bilanz.einsatz(preis);
    zeilen.append(m_meldungen.Meldung(MGewonnen)
                      .arg(betragText(bilanz.gewonnen))
                      .arg(bilanz.reihen)
                      .arg(betragText(preis))
                      .arg(betragText(einsatz))
                      .arg(betragText(bilanz.gewonnen - einsatz)));
    if (bilanz.jackpots > 0 || bilanz.ohneBetrag > 0)
        zeilen.append(m_meldungen.Meldung(MOhneBetrag).arg(bilanz.jackpots).arg(bilanz.ohneBetrag));
    return zeilen;
}

QString TGewinnanzeige::bilanzKurz(const TGewinnBilanz& bilanz) const
{
    int gewinne = 0;
    for (int t : bilanz.treffer)
        gewinne += t;
    return m_meldungen.Meldung(MBilanzKurz)
        .arg(gewinne)
        .arg(betragText(bilanz.gewonnen))
        .arg(betragText(bilanz.einsatz(preisPence())));
}
