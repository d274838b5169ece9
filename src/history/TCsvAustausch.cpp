#include "history/TCsvAustausch.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "base/TTextZeilen.h"
#include "base/TZahlText.h"
#include "generator/TSpielregeln.h"
#include "history/TExportZiel.h"
#include "history/TNetzMeldung.h"
#include "history/TProzessSperre.h"
#include "history/TZiehungsDatei.h"
#include "platform/IHttp.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

const QStringList Spalten = {u"date"_s, u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s, u"n5"_s, u"s1"_s, u"s2"_s};

QString entschluesseln(const QByteArray& inhalt)
{
    // A byte-order mark selects UTF-16 or UTF-32; without one the text is UTF-8, and a byte
    // that is no UTF-8 is kept, so a refused line shows it.
    if (auto kodierung = QStringConverter::encodingForData(inhalt); kodierung && *kodierung != QStringConverter::Utf8) {
        QStringDecoder decoder(*kodierung);
        return decoder.decode(inhalt);
    }
    return TTextZeilen::textMitRohbytes(inhalt);
}

bool gleicheWerte(const TZiehung& a, const TZiehung& b)
{
    // The same numbers and stars in any order count as the same draw.
    auto werte = [](const TZiehung& z) {
        std::array<int, 5> zahlen{};
        for (int i = 1; i <= 5; ++i)
            zahlen[static_cast<size_t>(i - 1)] = z.Zahlen[i];
        std::sort(zahlen.begin(), zahlen.end());
        return std::tuple(zahlen, std::min(z.Zahlen[7], z.Zahlen[8]), std::max(z.Zahlen[7], z.Zahlen[8]));
    };
    return werte(a) == werte(b);
}

} // namespace

QString TCsvAustausch::ohneAnfuehrung(QString feld)
{
    feld = feld.trimmed();
    if (feld.size() >= 2 && feld.startsWith(u'"') && feld.endsWith(u'"'))
        feld = feld.mid(1, feld.size() - 2).trimmed();
    return feld;
}

QDate TCsvAustausch::datumAus(const QString& text)
{
    QDate d = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!d.isValid())
        d = QDate::fromString(text, u"d.M.yyyy"_s);
    return d;
}

TCsvLesung TCsvAustausch::lesen(const QByteArray& inhalt, const QDate& heute)
{
    TCsvLesung lesung;
    const QStringList zeilen = entschluesseln(inhalt).split(u'\n');
    std::array<int, 8> spalte{0, 1, 2, 3, 4, 5, 6, 7};
    int feldZahl = 8;
    QChar trenner = u',';
    bool kopfGesehen = false;
    QHash<double, int> gesehen; // date → line that gave it

    for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
        QString zeile = zeilen.at(nr);
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (zeile.trimmed().isEmpty())
            continue;
        const int zeilenNr = static_cast<int>(nr + 1);
        if (!kopfGesehen) {
            kopfGesehen = true;
            if (!zeile.contains(u',') && zeile.contains(u';'))
                trenner = u';';
            // A first line that does not start with a date is the header naming the columns.
            if (!datumAus(ohneAnfuehrung(zeile.section(trenner, 0, 0))).isValid() &&
                zeile.contains(u"date"_s, Qt::CaseInsensitive)) {
                const QStringList namen = zeile.split(trenner);
                feldZahl = static_cast<int>(namen.size());
                for (int i = 0; i < 8; ++i) {
                    auto it = std::find_if(namen.begin(), namen.end(), [&](const QString& n) {
                        return ohneAnfuehrung(n).compare(Spalten[i], Qt::CaseInsensitive) == 0;
                    });
                    if (it == namen.end()) {
                        lesung.kopfUnvollstaendig = true;
                        return lesung;
                    }
                    spalte[static_cast<size_t>(i)] = static_cast<int>(it - namen.begin());
                }
                continue;
            }
        }

        auto ablehnen = [&](TCsvGrund grund, int sternMax = 0) {
            lesung.abgelehnt.append({zeilenNr, grund, sternMax, TTextZeilen::sichtbar(zeile)});
        };
        const QStringList felder = zeile.split(trenner);
        if (felder.size() != feldZahl) {
            ablehnen(TCsvGrund::FelderAnzahl);
            continue;
        }
        const QDate datum = datumAus(ohneAnfuehrung(felder.at(spalte[0])));
        if (!datum.isValid()) {
            ablehnen(TCsvGrund::DatumUnlesbar);
            continue;
        }
        // A draw the game never had: an update would find nothing to fetch after a future one.
        if (datum < TDatum::Erstziehung) {
            ablehnen(TCsvGrund::DatumVorErster);
            continue;
        }
        if (datum > heute) {
            ablehnen(TCsvGrund::DatumNachHeute);
            continue;
        }
        std::array<int, 7> wert{};
        int unlesbar = 0;
        for (int i = 1; i < 8 && !unlesbar; ++i) {
            const auto zahl = zahlAus(ohneAnfuehrung(felder.at(spalte[static_cast<size_t>(i)])));
            wert[static_cast<size_t>(i - 1)] = zahl.value_or(0);
            if (!zahl)
                unlesbar = i;
        }
        const int sternMax = TSpielregeln::sternMaxAm(datum);
        if (unlesbar) {
            // The report names the field: a number out of range it is not.
            lesung.abgelehnt.append(
                {zeilenNr, TCsvGrund::KeineZahl, 0, TTextZeilen::sichtbar(zeile), Spalten[unlesbar],
                 TTextZeilen::sichtbar(ohneAnfuehrung(felder.at(spalte[static_cast<size_t>(unlesbar)])))});
            continue;
        }
        if (!TSpielregeln::ziehungstag(datum)) {
            ablehnen(TCsvGrund::KeinZiehungstag);
            continue;
        }
        if (std::any_of(wert.begin(), wert.begin() + 5, [](int z) { return z < 1 || z > 50; })) {
            ablehnen(TCsvGrund::ZahlAusserhalb);
            continue;
        }
        if (wert[5] < 1 || wert[5] > sternMax || wert[6] < 1 || wert[6] > sternMax) {
            ablehnen(TCsvGrund::SternAusserhalb, sternMax);
            continue;
        }
        std::array<int, 5> zahlen{wert[0], wert[1], wert[2], wert[3], wert[4]};
        std::sort(zahlen.begin(), zahlen.end());
        if (std::adjacent_find(zahlen.begin(), zahlen.end()) != zahlen.end()) {
            ablehnen(TCsvGrund::ZahlenDoppelt);
            continue;
        }
        if (wert[5] == wert[6]) {
            ablehnen(TCsvGrund::SterneDoppelt);
            continue;
        }
        const double tag = TDatum::aus(datum);
        if (gesehen.contains(tag)) {
            ablehnen(TCsvGrund::DatumDoppelt);
            continue;
        }
        gesehen.insert(tag, zeilenNr);
        TZiehung z;
        z.Datum = tag;
        for (int i = 1; i <= 5; ++i)
            z.Zahlen[i] = static_cast<quint8>(wert[static_cast<size_t>(i - 1)]);
        z.Zahlen[7] = static_cast<quint8>(wert[5]);
        z.Zahlen[8] = static_cast<quint8>(wert[6]);
        lesung.ziehungen.append(z);
    }
    return lesung;
}

TImportBericht TCsvAustausch::zusammenfuehren(QVector<TZiehung>& historie, const TCsvLesung& lesung)
{
    TImportBericht bericht;
    bericht.abgelehnt = lesung.abgelehnt;
    // Stored records by date; a date stored twice (written by an old tool) is collapsed
    // when the import gives that date.
    std::multimap<double, TZiehung> nachDatum;
    for (const TZiehung& z : historie)
        nachDatum.emplace(z.Datum, z);
    for (const TZiehung& neu : lesung.ziehungen) {
        auto [von, bis] = nachDatum.equal_range(neu.Datum);
        if (von == bis) {
            nachDatum.emplace(neu.Datum, neu);
            ++bericht.hinzugefuegt;
        } else if (std::next(von) == bis && gleicheWerte(von->second, neu)) {
            ++bericht.unveraendert;
        } else {
            TZiehung ersatz = neu;
            ersatz.Spiel77 = von->second.Spiel77;
            ersatz.Super6 = von->second.Super6;
            nachDatum.erase(von, bis);
            nachDatum.emplace(neu.Datum, ersatz);
            ++bericht.ersetzt;
        }
    }
    historie.clear();
    historie.reserve(static_cast<qsizetype>(nachDatum.size()));
    for (const auto& [datum, z] : nachDatum)
        historie.append(z);
    return bericht;
}

TImportBericht TCsvAustausch::importieren(const QString& csvPfad, THistorie& historie)
{
    QFile csv(csvPfad);
    if (!csv.open(QIODevice::ReadOnly))
        throw TFehler(TZiehungsDatei::fehlerText(csvPfad, csv.errorString()));
    const QByteArray inhalt = csv.readAll();
    if (csv.error() != QFileDevice::NoError)
        throw TFehler(TZiehungsDatei::fehlerText(csvPfad, csv.errorString()));
    return inhaltImportieren(inhalt, historie);
}

bool TCsvAustausch::istAdresse(const QString& text)
{
    static const QRegularExpression schema(u"^[A-Za-z][A-Za-z0-9+.-]*://"_s);
    return schema.match(text.trimmed()).hasMatch();
}

QByteArray TCsvAustausch::holen(IHttp& http, THttpAnfrage anfrage, const TMeldungen& m)
{
    const QString adresse = anfrage.adresse.trimmed();
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != u"http"_s && schema != u"https"_s) || url.host().isEmpty())
        throw TFehler(m.Meldung(138).arg(adresse));
    anfrage.adresse = adresse;
    anfrage.maxGroesse = MaxGroesse;
    anfrage.frist = Frist;
    const THttpAntwort antwort = http.holen(anfrage);
    if (antwort.zuGross)
        throw TFehler(m.Meldung(137).arg(adresse, QString::number(MaxGroesse / (1024 * 1024))));
    if (antwort.fehler)
        throw TFehler(m.Meldung(136).arg(adresse, TNetzMeldung::text(antwort, m)));
    return antwort.inhalt;
}

TImportBericht TCsvAustausch::adresseImportieren(IHttp& http, const THttpAnfrage& anfrage, THistorie& historie,
                                                 const TMeldungen& meldungen)
{
    return inhaltImportieren(holen(http, anfrage, meldungen), historie);
}

TImportBericht TCsvAustausch::inhaltImportieren(const QByteArray& inhalt, THistorie& historie)
{
    const TCsvLesung lesung = lesen(inhalt, historie.heute());
    const TZiehungsDatei& datei = historie.datei(); // refused while the update holds it
    TImportBericht bericht;
    {
        // From the read to the write: a second writer in between would lose what it added.
        TProzessSperre sperre(historie);
        historie.verwerfen();
        historie.unbeschaedigtPruefen();
        QVector<TZiehung> alle = datei.existiert() ? historie.ziehungen() : QVector<TZiehung>();
        const QVector<TZiehung> vorher = alle;
        bericht = zusammenfuehren(alle, lesung);
        if (alle != vorher)
            datei.neuSchreiben(alle);
    }
    historie.verwerfen();
    if (lesung.kopfUnvollstaendig)
        bericht.abgelehnt.append({1, TCsvGrund::KopfUnvollstaendig, 0, QString()});
    return bericht;
}

QByteArray TCsvAustausch::exportText(const QVector<TZiehung>& ziehungen)
{
    QByteArray text = "date,n1,n2,n3,n4,n5,s1,s2\n";
    for (const TZiehung& z : ziehungen) {
        text += TDatum::nach(z.Datum).toString(Qt::ISODate).toLatin1();
        for (int i : {1, 2, 3, 4, 5, 7, 8})
            text += ',' + QByteArray::number(z.Zahlen[i]);
        text += '\n';
    }
    return text;
}

int TCsvAustausch::exportieren(THistorie& historie, const QString& csvPfad, const QString& home)
{
    TExportZiel::pruefen(csvPfad, historie.pfad(), home, historie.meldungen());
    QVector<TZiehung> alle = historie.ziehungen();
    std::stable_sort(alle.begin(), alle.end(), [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    TDateiSchreiber::ersetzen(csvPfad, exportText(alle));
    return static_cast<int>(alle.size());
}

QString TCsvAustausch::grundText(const TCsvAblehnung& a, const TMeldungen& m)
{
    switch (a.grund) {
    case TCsvGrund::KeinZiehungstag:
        return m.Meldung(70);
    case TCsvGrund::ZahlAusserhalb:
        return m.Meldung(71);
    case TCsvGrund::SternAusserhalb:
        return m.Meldung(72).arg(a.sternMax);
    case TCsvGrund::ZahlenDoppelt:
        return m.Meldung(73);
    case TCsvGrund::SterneDoppelt:
        return m.Meldung(74);
    case TCsvGrund::DatumUnlesbar:
        return m.Meldung(75);
    case TCsvGrund::FelderAnzahl:
        return m.Meldung(76);
    case TCsvGrund::DatumDoppelt:
        return m.Meldung(77);
    case TCsvGrund::KopfUnvollstaendig:
        return m.Meldung(79);
    case TCsvGrund::DatumVorErster:
        return m.Meldung(166);
    case TCsvGrund::DatumNachHeute:
        return m.Meldung(167);
    case TCsvGrund::KeineZahl:
        return m.Meldung(145).arg(a.feld, a.feldText);
    }
    return QString();
}

QString TCsvAustausch::berichtText(const TImportBericht& b, const TMeldungen& m)
{
    QString text = m.Meldung(68).arg(b.hinzugefuegt).arg(b.ersetzt).arg(b.unveraendert).arg(b.abgelehnt.size());
    for (const TCsvAblehnung& a : b.abgelehnt)
        text +=
            u'\n' + m.Meldung(69).arg(a.zeile).arg(grundText(a, m)) + (a.text.isEmpty() ? QString() : u": "_s + a.text);
    return text;
}
