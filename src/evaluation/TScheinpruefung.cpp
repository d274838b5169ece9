#include "evaluation/TScheinpruefung.h"

#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "base/TOrte.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TReihenTreffer.h"
#include "generator/TOptionen.h"
#include "history/THistorienQuelle.h"
#include "history/TProzessSperre.h"
#include "platform/IDialoge.h"
#include "platform/IKlang.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"
#include "shell/TSprachen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void TScheinpruefung::Zettelcheck(const std::array<QString, 7>& reihe)
{
    Zettelcheck(zahlenAus(reihe));
}

TScheinpruefung::TReihenZahlen TScheinpruefung::zahlenAus(const std::array<QString, 7>& reihe)
{
    TReihenZahlen zahlen;
    for (size_t s = 0; s < reihe.size(); ++s)
        zahlen[s] = zahlAus(reihe[s]);
    return zahlen;
}

void TScheinpruefung::Zettelcheck(const TReihenZahlen& reihe)
{
    TFormFelder& f = m_felder;
    // One counting rule for the hit marks, the hit label and the winning class.
    const TReihenTreffer t =
        TReihenTreffer::zaehlen(reihe, {f.Zahl[1], f.Zahl[2], f.Zahl[3], f.Zahl[4], f.Zahl[5], f.Zahl[7], f.Zahl[8]});
    f.Gewinn = t.zahlen;
    for (int k = 1; k <= 5; ++k)
        f.Treffer[k] = t.treffer[static_cast<size_t>(k - 1)];
    f.Zusatz = t.zusatz;
    f.Super = t.super;
}

void TScheinpruefung::Komplettcheck(int offeneReihe)
{
    TFormFelder& f = m_felder;
    // All eight lines are cleared; a damaged draw that repeats a number once reached the
    // last line, which must not add up across checks.
    for (int h = 0; h <= 7; ++h)
        f.Statistik[h].fuellen(0);
    m_bilanz = {};
    if (!f.sortieren)
        return;

    TTippSchein& schein = m_schein;
    TGewinnanzeige& anzeige = m_gewinne;
    const QDate datum = TDatum::nach(f.Datum1);
    const std::array<int, 7> ziehung{f.Zahl[1], f.Zahl[2], f.Zahl[3], f.Zahl[4], f.Zahl[5], f.Zahl[7], f.Zahl[8]};
    QList<TReihenGewinn> gewinne;
    const TGewinnquoten* quoten = anzeige.quoten();
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        std::array<int, 5> werte{};
        bool lesbar = true;
        for (int k = 0; k < 5 && lesbar; ++k) {
            const auto zahl = zahlAus(schein.zelle(r, k));
            lesbar = zahl.has_value();
            if (lesbar)
                werte[static_cast<size_t>(k)] = *zahl;
        }
        if (!lesbar) {
            schein.setTreffer(r, QString(), schein.reihe(r).trefferRot);
            schein.setGewinnklasse(r, QString(), QString());
            for (int s = 0; s < TTipp::Zellen; ++s)
                schein.setFarbe(r, s, TZellFarbe::Fenster);
            continue;
        }

        int summe = 0;
        for (int w : werte)
            summe += w;
        schein.setQuersumme(r, QString::number(summe));
        // Sorting the row the player is typing in would move the cell under the cursor.
        if (r != offeneReihe) {
            std::sort(werte.begin(), werte.end());
            for (int k = 0; k < 5; ++k)
                schein.setZelle(r, k, QString::number(werte[static_cast<size_t>(k)]));
        }

        std::array<QString, 7> texte;
        for (int s = 0; s < TTipp::Zellen; ++s)
            texte[static_cast<size_t>(s)] = schein.zelle(r, s);
        Zettelcheck(texte);

        for (int k = 1; k <= 5; ++k)
            schein.setFarbe(r, k - 1, f.Treffer[k] ? TZellFarbe::Limette : TZellFarbe::Fenster);
        QString text = QString::number(f.Gewinn);
        if (f.Zusatz)
            text += u" + S1"_s;
        if (f.Super)
            text += u" + S2"_s;
        const int sterne = (f.Zusatz && f.Super) ? 2 : ((f.Zusatz || f.Super) ? 1 : 0);
        // Never past the table, whatever the row holds.
        ++f.Statistik[std::clamp(f.Gewinn, 0, 7)][sterne];
        const bool gewinnt = f.Gewinn >= 2 || (f.Gewinn == 1 && sterne == 2);
        schein.setTreffer(r, text, gewinnt);
        if (gewinnt)
            gesetzt(m_ports.klang).spielen(m_orte.mitgeliefert(f.SoundName));
        schein.setFarbe(r, TTippSchein::S1, f.Zusatz ? TZellFarbe::Limette : TZellFarbe::Fenster);
        schein.setFarbe(r, TTippSchein::S2, f.Super ? TZellFarbe::Limette : TZellFarbe::Fenster);

        // The class follows the era's table from the same counts as the hit label; it may differ
        // from the label's win colour (a 2 before May 2011 wins no class).
        const TReihenTreffer einmal = TReihenTreffer::zaehlen(zahlenAus(texte), ziehung);
        const TReihenGewinn gewinn = TReihenGewinn::bewerten(datum, einmal, quoten);
        schein.setGewinnklasse(r, anzeige.klasseText(gewinn), anzeige.hinweis(datum, gewinn));
        gewinne.append(gewinn);
        if (einmal.vollstaendig)
            m_bilanz.reiheGespielt();
        m_bilanz.zaehlen(gewinn);
    }

    // The summary replaces only an earlier summary, never another message of the status bar;
    // an analysis keeps its progress line there.
    if (m_analyseLaeuft())
        return;
    TStatusLeiste& status = m_status;
    const QString zusammenfassung = anzeige.zusammenfassung(gewinne);
    // A cell just refused keeps its reason in view for this check: the player must learn why
    // the typed number went.
    const bool abgelehntZeigen = !m_abgelehnt.isEmpty() && status.panel(1) == m_abgelehnt;
    m_abgelehnt.clear();
    if (!abgelehntZeigen) {
        if (!zusammenfassung.isEmpty())
            status.setPanel(1, zusammenfassung);
        else if (!m_zusammenfassung.isEmpty() && status.panel(1) == m_zusammenfassung)
            status.setPanel(1, QString());
    }
    m_zusammenfassung = zusammenfassung;
}

void TScheinpruefung::Edit1Exit(int offeneReihe)
{
    if (m_felder.sortieren)
        Komplettcheck(offeneReihe);
}

bool TScheinpruefung::zelleVerlassen(int r, int spalte, const QString& vorher)
{
    TTippSchein& schein = m_schein;
    // A cell the player did not change keeps what it holds: a tip file may repeat a number.
    if (schein.zelle(r, spalte) == vorher || !schein.wiederholt(r, spalte))
        return false;
    const QString zahl = schein.zelle(r, spalte);
    schein.setZelle(r, spalte, vorher);
    m_abgelehnt = m_meldungen.Meldung(140).arg(zahl).arg(r);
    m_status.setPanel(1, m_abgelehnt);
    return true;
}

QString TScheinpruefung::ziehungsZeile(double datum, const std::array<int, 8>& zahl, TFormat format,
                                       const QLocale& sprache)
{
    QString zeile = TDatum::kurzMitTag(TDatum::nach(datum), sprache);
    zeile += format == TFormat::A ? u"   "_s : u"  "_s;
    for (size_t i = 0; i < 5; ++i)
        zeile += u"  "_s + QString::number(zahl[i]);
    if (format == TFormat::C)
        zeile += u"   S: "_s + QString::number(zahl[6]) + u" S: "_s + QString::number(zahl[7]);
    else
        zeile += u" S:"_s + QString::number(zahl[6]) + u" S:"_s + QString::number(zahl[7]);
    return zeile;
}

void TScheinpruefung::ziehungZeigen(TFormat format)
{
    const TFormFelder& f = m_felder;
    std::array<int, 8> zahl{};
    int summe = 0;
    for (int i = 1; i <= 8; ++i)
        zahl[static_cast<size_t>(i - 1)] = f.Zahl[i];
    for (int i = 1; i <= 6; ++i)
        summe += f.Zahl[i];
    TOberflaeche& o = m_oberflaeche;
    o.setText(u"Label29"_s, ziehungsZeile(f.Datum1, zahl, format, m_sprachen.gebietsschema()));
    m_format = format;
    o.setText(u"Label13"_s, m_meldungen.Meldung(8) + QString::number(summe));
    o.setText(u"Label35"_s, o.text(u"Label29"_s));
}

void TScheinpruefung::ziehungNeuZeigen()
{
    if (m_format)
        ziehungZeigen(*m_format);
}

void TScheinpruefung::SpeedButton5Click()
{
    TFormFelder& f = m_felder;
    THistorie& historie = m_quelle.historie();
    if (!historie.datei().existiert()) {
        gesetzt(m_ports.dialoge).meldung(m_meldungen.Meldung(17));
        {
            TProzessSperre sperre(historie);
            historie.datei().anlegen();
        }
        historie.verwerfen();
        return;
    }
    const QVector<TZiehung>& alle = historie.ziehungen();
    const double ziel = TDatum::runden(m_optionen.DateTimePicker(TDatumsfeld::Enddatum));
    f.aktDatum = ziel;

    const qsizetype anzahl = alle.size();
    qsizetype gefunden = -1;
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (alle[i].Datum >= ziel) {
            gefunden = i;
            break;
        }
    }
    auto uebernehmen = [&f](const TZiehung& z) {
        f.Datum1 = z.Datum;
        for (int i = 1; i <= 8; ++i)
            f.Zahl[i] = z.Zahlen[i];
    };
    if (anzahl == 0) {
        f.Position = 0;
    } else {
        const bool amEnde = gefunden < 0 || gefunden == anzahl - 1;
        f.Position = static_cast<int>(amEnde ? anzahl - 1 : gefunden);
        const TZiehung& letzte = alle[anzahl - 1];
        if (amEnde && letzte.Datum > 0) {
            uebernehmen(letzte);
            ziehungZeigen(TFormat::C);
        } else if (gefunden >= 0) {
            uebernehmen(alle[gefunden]);
            ziehungZeigen(gefunden == 0 ? TFormat::A : TFormat::B);
        }
    }
    m_optionen.setDateTimePicker(TDatumsfeld::Enddatum, f.Datum1); // a date the picker refuses is ignored
    m_oberflaeche.setText(u"Label35"_s, m_oberflaeche.text(u"Label29"_s));
    Komplettcheck();
}
