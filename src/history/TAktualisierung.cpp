#include "history/TAktualisierung.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "base/TStatusLeiste.h"
#include "base/TTextZeilen.h"
#include "base/TZahlText.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "generator/TSpielregeln.h"
#include "history/THistorienQuelle.h"
#include "history/THistorienSperre.h"
#include "history/TNetzMeldung.h"
#include "history/TProzessSperre.h"
#include "history/TSchadensPruefung.h"
#include "history/TZiehungsDatei.h"
#include "platform/IDialoge.h"
#include "platform/IEreignisse.h"
#include "platform/IHttp.h"
#include "platform/IUhr.h"
#include "platform/TPorts.h"
#include "shell/TSprachen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString BitBtn1 = u"BitBtn1"_s;
const QString SpeedButton10 = u"SpeedButton10"_s;
const QString SpeedButton8 = u"SpeedButton8"_s;

// The update's buttons for the length of a run, restored on every way out.
class TLaufAnzeige
{
public:
    explicit TLaufAnzeige(TOberflaeche& oberflaeche) : m_oberflaeche(oberflaeche)
    {
        m_oberflaeche.setAktiv(BitBtn1, false);
        m_oberflaeche.setAktiv(SpeedButton10, false);
        m_oberflaeche.setSichtbar(SpeedButton8, true);
    }
    ~TLaufAnzeige()
    {
        m_oberflaeche.setAktiv(BitBtn1, true);
        m_oberflaeche.setAktiv(SpeedButton10, true);
        m_oberflaeche.setSichtbar(SpeedButton8, false);
        m_oberflaeche.setText(u"Label35"_s, m_oberflaeche.text(u"Label29"_s));
    }
    TLaufAnzeige(const TLaufAnzeige&) = delete;
    TLaufAnzeige& operator=(const TLaufAnzeige&) = delete;

private:
    TOberflaeche& m_oberflaeche;
};

// Blanks and control characters around a field do not belong to it.
QStringView ohneRand(QStringView feld)
{
    qsizetype anfang = 0;
    qsizetype ende = feld.size();
    while (anfang < ende && feld[anfang].unicode() <= u' ')
        ++anfang;
    while (ende > anfang && feld[ende - 1].unicode() <= u' ')
        --ende;
    return feld.mid(anfang, ende - anfang);
}

} // namespace

QDate TAktualisierung::naechsterTag(const QDate& tag)
{
    // Two draws a week from this Friday on, one on Fridays before.
    static const QDate ZweiZiehungen(2011, 5, 6);
    constexpr int Dienstag = 3;
    if (tag < ZweiZiehungen)
        return tag.addDays(7);
    return tag.addDays(TDatum::wochentag(tag) == Dienstag ? 3 : 4);
}

QStringList TAktualisierung::antwortZeilen(const QString& text)
{
    return TTextZeilen::zeilen(text);
}

std::optional<QVector<TZiehung>> TAktualisierung::antwortLesen(const QStringList& zeilen, double datum, int sternMax)
{
    QVector<TZiehung> neue;
    neue.reserve(zeilen.size());
    for (const QString& zeile : zeilen) {
        const QList<QStringView> felder = QStringView(zeile).split(u',');
        if (felder.size() != 8)
            return std::nullopt;
        TZiehung z;
        z.Datum = datum;
        for (int i = 1; i <= 7; ++i) {
            const auto wert = zahlAus(ohneRand(felder[i]).toString());
            const bool stern = i >= 6;
            const int hoechster = stern ? sternMax : TSpielregeln::ZahlMax;
            // A value out of range would corrupt every statistic: such a line is unreadable.
            if (!wert || *wert < 1 || *wert > hoechster)
                return std::nullopt;
            z.Zahlen[stern ? i + 1 : i] = static_cast<quint8>(*wert);
        }
        neue.append(z);
    }
    return neue;
}

QString TAktualisierung::primaerAdresse(const QString& host, const QDate& datum)
{
    return u"https://"_s + host + u"/tippwerk/lotto/eurovek.asp?Programm=EuroVek&Datum="_s + TDatum::kompakt(datum);
}

QString TAktualisierung::ersatzAdresse(const QString& host, const QDate& datum)
{
    return u"http://"_s + host + u"/lotto/eurovek.asp?Programm=EuroVek&Datum="_s + TDatum::kompakt(datum);
}

void TAktualisierung::SpeedButton8Click()
{
    m_oberflaeche.setSichtbar(SpeedButton8, false);
    // A request that trickles would otherwise hold the stop until its deadline.
    if (m_ports.http)
        gesetzt(m_ports.http).abbrechen();
}

bool TAktualisierung::hostGesetzt() const
{
    const TOptionen& o = m_optionen;
    return !o.text(u"HostEdit"_s).trimmed().isEmpty() || !o.text(u"HostEdit2"_s).trimmed().isEmpty();
}

void TAktualisierung::TippWerkClick()
{
    {
        // Taken first: a second start while the update runs is refused like any other access.
        THistorienSperre sperre(m_quelle.historie(), m_meldungen.Meldung(86));
        if (!hostGesetzt()) {
            m_status.setPanel(1, m_meldungen.Meldung(85));
            return;
        }
        TLaufAnzeige anzeige(m_oberflaeche);
        einlesen(sperre.datei());
    }
    m_pruefung.SpeedButton5Click();
    m_pruefung.Komplettcheck();
}

void TAktualisierung::einlesen(const TZiehungsDatei& datei)
{
    TOptionen& o = m_optionen;
    TStatusLeiste& status = m_status;

    const QVector<TZiehung> alle = [&] {
        TProzessSperre sperre(m_quelle.historie());
        if (!datei.existiert())
            datei.anlegen();
        return datei.lesen();
    }();
    // A damaged record dated in the future would end every update before its first request,
    // and new draws appended after damaged ones would be lost in a repair's reckoning.
    unbeschaedigt(alle);
    if (!alle.isEmpty() && alle.constLast().Datum > 0)
        o.setDateTimePicker(TDatumsfeld::Enddatum, alle.constLast().Datum); // a date the picker refuses is ignored
    // The request date is shown by the picker but kept here: a date the user picks while the
    // update runs would otherwise send it back and append draws out of date order.
    double tag = o.DateTimePicker(TDatumsfeld::Enddatum);
    if (!schritt(tag))
        return;
    m_felder.aktDatum = TDatum::runden(tag);

    while (tag <= TDatum::aus(gesetzt(m_ports.uhr).heute()) && m_oberflaeche.sichtbar(SpeedButton8, false)) {
        const QDate datum = TDatum::nach(tag);

        // cmbMethod is not passed on: whatever it shows, the client verifies the server and
        // offers TLS 1.2 or later only.
        THttpAnfrage anfrage = anfrageUeberProxy(o, m_meldungen);
        anfrage.maxGroesse = MaxAntwort;
        // Read anew for every request, as the user may change them meanwhile.
        const QString primaer = o.text(u"HostEdit"_s).trimmed();
        const QString ersatz = o.text(u"HostEdit2"_s).trimmed();
        if (primaer.isEmpty() && ersatz.isEmpty()) {
            status.setPanel(1, m_meldungen.Meldung(85));
            break;
        }

        status.setPanel(0, u"Loading"_s);
        THttpAntwort antwort; // a failure until a request succeeds
        if (!primaer.isEmpty()) {
            anfrage.adresse = primaerAdresse(primaer, datum);
            antwort = gesetzt(m_ports.http).holen(anfrage);
        }
        QString zeile = antwort.fehler ? TNetzMeldung::text(antwort, m_meldungen) : antwort.statusZeile;
        if (antwort.fehler && !ersatz.isEmpty() && antwort.ursache != THttpUrsache::Abgebrochen) {
            const bool mitUrsache = antwort.ursache != THttpUrsache::Keine;
            const QString ersterFehler = zeile;
            anfrage.adresse = ersatzAdresse(ersatz, datum);
            antwort = gesetzt(m_ports.http).holen(anfrage);
            zeile = antwort.fehler ? TNetzMeldung::text(antwort, m_meldungen) : antwort.statusZeile;
            // A working fallback must not hide why the first service failed (a refused certificate).
            if (!antwort.fehler && mitUrsache)
                zeile += u" ("_s + ersterFehler + u')';
        }
        status.setPanel(0, zeile);
        status.setPanel(1, m_meldungen.Meldung(2));

        if (!antwort.fehler) {
            const QString text = QString::fromUtf8(antwort.inhalt);
            if (!speichern(datei, text, tag)) {
                gesetzt(m_ports.dialoge).meldung(text, m_meldungen.Meldung(88));
                break;
            }
        }
        if (!schritt(tag))
            break;
        gesetzt(m_ports.ereignisse).verarbeiten();
    }
}

bool TAktualisierung::speichern(const TZiehungsDatei& datei, const QString& text, double tag)
{
    const QStringList zeilen = antwortZeilen(text);
    if (zeilen.isEmpty())
        return true;
    const auto neue = antwortLesen(zeilen, tag, m_regeln.SternMax());
    if (!neue)
        return false;
    TFormFelder& f = m_felder;
    f.Datum1 = tag;
    m_oberflaeche.setText(u"Label29"_s, TDatum::kurzMitTag(TDatum::nach(tag), m_sprachen.gebietsschema()) + u"   "_s);
    {
        // The lock is held per reply, not for the whole run, so other processes read and write
        // between the requests; the file is read again under it, as one of them may have
        // stored draws meanwhile.
        TProzessSperre sperre(m_quelle.historie());
        QVector<TZiehung> alle = datei.existiert() ? datei.lesen() : QVector<TZiehung>();
        unbeschaedigt(alle);
        if (alle.isEmpty() || tag > alle.constLast().Datum) {
            datei.anhaengen(*neue);
        } else if (std::none_of(alle.cbegin(), alle.cend(), [tag](const TZiehung& z) { return z.Datum == tag; })) {
            // Draws of later dates arrived meanwhile: this one goes to its place in date order.
            qsizetype stelle = 0;
            while (stelle < alle.size() && alle.at(stelle).Datum < tag)
                ++stelle;
            for (const TZiehung& z : *neue)
                alle.insert(stelle++, z);
            datei.neuSchreiben(alle);
        }
        // Otherwise the date is stored already (imported meanwhile) and stays as it is.
    }
    m_quelle.historie().verwerfen();
    f.aktDatum = tag;
    return true;
}

THttpAnfrage TAktualisierung::anfrageUeberProxy(const TOptionen& o, const TMeldungen& m)
{
    const QString text = o.text(u"ProxyPortEdit"_s);
    const auto port = zahlAus(text);
    if (!port || *port < 0 || *port > 65535)
        throw TFehler(m.Meldung(87).arg(text));
    THttpAnfrage anfrage;
    anfrage.proxyHost = o.text(u"ProxyHostEdit"_s).trimmed();
    anfrage.proxyPort = static_cast<quint16>(*port);
    return anfrage;
}

void TAktualisierung::unbeschaedigt(const QVector<TZiehung>& saetze)
{
    THistorie& historie = m_quelle.historie();
    const TSchaden schaden = TSchadensPruefung::pruefen(saetze, historie.heute());
    if (schaden.beschaedigt())
        throw TFehler(historie.ablehnung(schaden));
}

bool TAktualisierung::schritt(double& tag)
{
    const QDate datum = TDatum::nach(tag);
    if (!datum.isValid())
        return false;
    const double naechster = TDatum::aus(naechsterTag(datum));
    // A step the picker refuses would request the same date for ever: the run ends instead.
    if (!m_optionen.setDateTimePicker(TDatumsfeld::Enddatum, naechster))
        return false;
    tag = naechster;
    return true;
}
