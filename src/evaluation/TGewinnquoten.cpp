#include "evaluation/TGewinnquoten.h"

#include "base/TDateiSchreiber.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "base/TOrte.h"
#include "base/TTextZeilen.h"
#include "generator/TSpielregeln.h"
#include "history/TCsvAustausch.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// "112550.90" → 11255090 pence, exactly; at most two decimals, no sign, below a billion pounds.
std::optional<qint64> penceAus(const QString& text)
{
    const qsizetype punkt = text.indexOf(u'.');
    const QString ganz = punkt < 0 ? text : text.left(punkt);
    const QString rest = punkt < 0 ? QString() : text.mid(punkt + 1);
    auto ziffern = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (ganz.isEmpty() || ganz.size() > 9 || !ziffern(ganz) || rest.size() > 2 || !ziffern(rest) ||
        (punkt >= 0 && rest.isEmpty()))
        return std::nullopt;
    qint64 pence = ganz.toLongLong() * 100;
    if (rest.size() == 1)
        pence += rest.toLongLong() * 10;
    else if (rest.size() == 2)
        pence += rest.toLongLong();
    return pence;
}

QString betragText(qint64 pence)
{
    const qint64 pfund = pence / 100;
    const qint64 rest = pence % 100;
    return rest == 0 ? QString::number(pfund)
                     : QString::number(pfund) + u'.' + QString::number(rest).rightJustified(2, u'0');
}

} // namespace

const QStringList& TGewinnquoten::spaltenNamen()
{
    static const QStringList namen = {u"5+2"_s, u"5+1"_s, u"5"_s, u"4+2"_s, u"4+1"_s, u"4"_s, u"3+2"_s,
                                      u"3+1"_s, u"2+2"_s, u"3"_s, u"1+2"_s, u"2+1"_s, u"2"_s};
    return namen;
}

int TGewinnquoten::spalte(int zahlen, int sterne)
{
    const QString name =
        sterne == 0 ? QString::number(zahlen) : QString::number(zahlen) + u'+' + QString::number(sterne);
    return int(spaltenNamen().indexOf(name));
}

TGewinnquoten::TLesung TGewinnquoten::lesen(const QByteArray& inhalt)
{
    TLesung lesung;
    // Bytes that are no UTF-8 are kept, so a refused line shows them.
    const QStringList zeilen = TTextZeilen::zeilen(TTextZeilen::textMitRohbytes(inhalt));
    std::array<int, Spalten + 1> spalte{}; // date, then the classes
    qsizetype feldZahl = 0;
    bool kopfGesehen = false;
    QSet<qint64> gesehen;

    for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
        const QString& zeile = zeilen.at(nr);
        if (zeile.trimmed().isEmpty())
            continue;
        if (!kopfGesehen) {
            // The header names the columns; without it the columns cannot be told apart.
            kopfGesehen = true;
            const QStringList namen = zeile.split(u',');
            feldZahl = namen.size();
            QStringList gesucht = spaltenNamen();
            gesucht.prepend(u"date"_s);
            for (qsizetype i = 0; i < gesucht.size(); ++i) {
                const auto it = std::find_if(namen.begin(), namen.end(), [&](const QString& n) {
                    return TCsvAustausch::ohneAnfuehrung(n).compare(gesucht.at(i), Qt::CaseInsensitive) == 0;
                });
                if (it == namen.end()) {
                    lesung.kopfUnvollstaendig = true;
                    return lesung;
                }
                spalte[size_t(i)] = int(it - namen.begin());
            }
            continue;
        }

        const int zeilenNr = int(nr + 1);
        auto ablehnen = [&](TQuotenGrund grund) {
            lesung.abgelehnt.append({zeilenNr, grund, TTextZeilen::sichtbar(zeile)});
        };
        const QStringList felder = zeile.split(u',');
        if (felder.size() != feldZahl) {
            ablehnen(TQuotenGrund::FelderAnzahl);
            continue;
        }
        const QDate datum = TCsvAustausch::datumAus(TCsvAustausch::ohneAnfuehrung(felder.at(spalte[0])));
        if (!datum.isValid()) {
            ablehnen(TQuotenGrund::DatumUnlesbar);
            continue;
        }
        if (!TSpielregeln::ziehungstag(datum)) {
            ablehnen(TQuotenGrund::KeinZiehungstag);
            continue;
        }
        TZeile werte{};
        bool lesbar = true;
        for (size_t i = 0; i < Spalten && lesbar; ++i) {
            const auto pence = penceAus(TCsvAustausch::ohneAnfuehrung(felder.at(spalte[i + 1])));
            lesbar = pence.has_value();
            if (lesbar)
                werte[i] = *pence;
        }
        if (!lesbar) {
            ablehnen(TQuotenGrund::BetragUnlesbar);
            continue;
        }
        if (gesehen.contains(datum.toJulianDay())) {
            ablehnen(TQuotenGrund::DatumDoppelt);
            continue;
        }
        gesehen.insert(datum.toJulianDay());
        lesung.tabelle.setzen(datum, werte);
    }
    if (!kopfGesehen)
        lesung.kopfUnvollstaendig = true;
    return lesung;
}

TGewinnquoten TGewinnquoten::laden(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(pfad + u": "_s + datei.errorString());
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(pfad + u": "_s + datei.errorString());
    TLesung lesung = lesen(inhalt);
    if (lesung.kopfUnvollstaendig)
        throw TFehler(pfad + u": "_s + u"date, 5+2 … 2"_s);
    return std::move(lesung.tabelle);
}

QString TGewinnquoten::eigenerPfad(const TOrte& orte)
{
    return orte.Home + u"Gewinnquoten.csv"_s;
}

QString TGewinnquoten::pfad(const TOrte& orte)
{
    const QString eigen = eigenerPfad(orte);
    return QFileInfo::exists(eigen) ? eigen : orte.mitgeliefert(u"data/euromillions_prizes_uk.csv"_s);
}

TQuotenBericht TGewinnquoten::importieren(const QByteArray& inhalt, const QString& bisherPfad, const QString& zielPfad)
{
    TQuotenBericht bericht;
    const TLesung neu = lesen(inhalt);
    bericht.abgelehnt = neu.abgelehnt;
    if (neu.kopfUnvollstaendig) {
        bericht.kopfUnvollstaendig = true;
        return bericht;
    }
    TGewinnquoten tabelle = QFileInfo::exists(bisherPfad) ? laden(bisherPfad) : TGewinnquoten{};
    for (const auto& [tag, werte] : neu.tabelle.m_zeilen) {
        const auto alt = tabelle.m_zeilen.find(tag);
        if (alt == tabelle.m_zeilen.end())
            ++bericht.hinzugefuegt;
        else if (alt->second != werte)
            ++bericht.ersetzt;
        else {
            ++bericht.unveraendert;
            continue;
        }
        tabelle.m_zeilen[tag] = werte;
    }
    if (bericht.hinzugefuegt + bericht.ersetzt > 0 || (!QFileInfo::exists(zielPfad) && tabelle.anzahl() > 0))
        TDateiSchreiber::ersetzen(zielPfad, tabelle.alsCsv());
    return bericht;
}

TQuotenBericht TGewinnquoten::dateiImportieren(const QString& csvPfad, const TOrte& orte)
{
    QFile csv(csvPfad);
    if (!csv.open(QIODevice::ReadOnly))
        throw TFehler(csvPfad + u": "_s + csv.errorString());
    const QByteArray inhalt = csv.readAll();
    if (csv.error() != QFileDevice::NoError)
        throw TFehler(csvPfad + u": "_s + csv.errorString());
    return importieren(inhalt, pfad(orte), eigenerPfad(orte));
}

QString TGewinnquoten::grundText(TQuotenGrund grund, const TMeldungen& m)
{
    switch (grund) {
    case TQuotenGrund::FelderAnzahl:
        return m.Meldung(76);
    case TQuotenGrund::DatumUnlesbar:
        return m.Meldung(75);
    case TQuotenGrund::KeinZiehungstag:
        return m.Meldung(70);
    case TQuotenGrund::BetragUnlesbar:
        return m.Meldung(158);
    case TQuotenGrund::DatumDoppelt:
        return m.Meldung(77);
    }
    return QString();
}

QString TGewinnquoten::berichtText(const TQuotenBericht& b, const TMeldungen& m)
{
    if (b.kopfUnvollstaendig)
        return m.Meldung(159);
    QString text = m.Meldung(157).arg(b.hinzugefuegt).arg(b.ersetzt).arg(b.unveraendert).arg(b.abgelehnt.size());
    for (const TQuotenAblehnung& a : b.abgelehnt)
        text += u'\n' + m.Meldung(69).arg(a.zeile).arg(grundText(a.grund, m)) + u": "_s + a.text;
    return text;
}

QByteArray TGewinnquoten::alsCsv() const
{
    QString text = u"date,"_s + spaltenNamen().join(u',') + u'\n';
    for (const auto& [tag, werte] : m_zeilen) {
        text += QDate::fromJulianDay(tag).toString(u"yyyy-MM-dd"_s);
        for (qint64 pence : werte)
            text += u',' + betragText(pence);
        text += u'\n';
    }
    return text.toUtf8();
}

std::optional<TGewinnquoten::TZeile> TGewinnquoten::zeile(const QDate& datum) const
{
    const auto it = m_zeilen.find(datum.toJulianDay());
    if (it == m_zeilen.end())
        return std::nullopt;
    return it->second;
}

TGewinnBetrag TGewinnquoten::betrag(const QDate& datum, const TGewinnklasse& klasse) const
{
    using TArt = TGewinnBetrag::TArt;
    const bool jackpot = klasse.rang == 1;
    const int s = spalte(klasse.zahlen, klasse.sterne);
    // Before May 2011 the match-2 column holds other figures, and 2 + 0 won nothing.
    if (klasse.zahlen == 2 && klasse.sterne == 0 && TSpielregeln::sternMaxAm(datum) <= 9)
        return {};
    const auto werte = zeile(datum);
    if (!werte || s < 0)
        return jackpot ? TGewinnBetrag{TArt::Jackpot, 0} : TGewinnBetrag{};
    const qint64 pence = (*werte)[size_t(s)];
    // Up to 17 Feb 2026 the column holds the jackpot, won or not, not what a winner was paid;
    // later an unwon jackpot is 0, and a row that hit it would have won it whole.
    if (jackpot && (datum <= jackpotSpalteBis() || pence == 0))
        return {TArt::Jackpot, 0};
    if (pence == 0)
        return {};
    return {TArt::Betrag, pence};
}
