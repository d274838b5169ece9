#include "evaluation/TSuche.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TReihenTreffer.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "history/THistorienQuelle.h"
#include "platform/IDialoge.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"
#include "stats/TDiagramm.h"

using namespace Qt::StringLiterals;

void TSuche::SpeedButton4Click()
{
    TOptionen& o = m_optionen;
    const QString vorgabe = o.CheckBox(TSchalter::SterneAlsTreffer) ? u"7"_s : u"5"_s;
    // Cancelling keeps the preset.
    const QString antwort =
        gesetzt(m_ports.dialoge).eingabe(m_meldungen.Meldung(10), m_meldungen.Meldung(11), vorgabe).value_or(vorgabe);
    const std::optional<int> schwelle = zahlAus(antwort);
    if (!schwelle)
        throw TFehler(m_meldungen.Meldung(82).arg(antwort));
    suchen(*schwelle);
}

void TSuche::suchen(int schwelle)
{
    TFormFelder& f = m_felder;
    TOptionen& o = m_optionen;
    const QVector<TZiehung> alle = m_quelle.historie().ziehungen();
    m_treffer.clear();
    m_bilanz = {};
    TGewinnanzeige& anzeige = m_gewinne;
    const TGewinnquoten* quoten = anzeige.quoten(); // read once, not at every row
    f.aktDatum = o.DateTimePicker(TDatumsfeld::Statistikbeginn);
    f.dfb = o.DateTimePicker(TDatumsfeld::Enddatum);
    f.Gewinn = 0;
    TDiagramm& diagramm = m_diagramm;
    diagramm.zuruecksetzen();

    TTippSchein& schein = m_schein;
    TScheinpruefung& pruefung = m_pruefung;
    std::array<int, TTippSchein::Reihen> erreicht{};
    // The search leaves the last draw it examined at the top of the sheet; the lime cells and
    // every row's hit label are then checked against that draw, whichever way the search ends.
    bool gezeigt = false;
    auto pruefenAmEnde = [&pruefung, &gezeigt] {
        if (gezeigt)
            pruefung.Komplettcheck();
    };
    for (const TZiehung& z : alle) {
        if (z.Datum < f.aktDatum || z.Datum > f.dfb)
            continue;
        gezeigt = true;
        f.Datum1 = z.Datum;
        for (int i = 1; i <= 8; ++i)
            f.Zahl[i] = z.Zahlen[i];
        pruefung.ziehungZeigen(TScheinpruefung::TFormat::C);

        const QDate datum = TDatum::nach(z.Datum);
        const std::array<int, 7> werte = ziehungsWerte(z);
        for (int r = 1; r <= TTippSchein::Reihen; ++r) {
            pruefung.Zettelcheck(schein.reihe(r).zellen);
            const TReihenTreffer einmal =
                TReihenTreffer::zaehlen(TScheinpruefung::zahlenAus(schein.reihe(r).zellen), werte);
            const TReihenGewinn gewinn = TReihenGewinn::bewerten(datum, einmal, quoten);
            if (einmal.vollstaendig)
                m_bilanz.reiheGespielt();
            m_bilanz.zaehlen(gewinn);
            schein.setGewinnklasse(r, anzeige.klasseText(gewinn), anzeige.hinweis(datum, gewinn));
            int anzahl = f.Gewinn;
            if (o.CheckBox(TSchalter::SterneAlsTreffer))
                anzahl += (f.Zusatz ? 1 : 0) + (f.Super ? 1 : 0);
            QString text = QString::number(f.Gewinn);
            if (f.Zusatz)
                text += u" + S1"_s;
            if (f.Super)
                text += u" + S2"_s;
            schein.setTreffer(r, text, f.Gewinn >= 2);
            if (anzahl >= schwelle) {
                ++erreicht[static_cast<size_t>(r - 1)];
                m_treffer.append({z.Datum, r, gewinn});
                const QString frage =
                    m_meldungen.Meldung(12) + TDatum::kurz(TDatum::nach(z.Datum)) + m_meldungen.Meldung(13);
                if (!gesetzt(m_ports.dialoge).frage(frage, m_meldungen.Meldung(14))) {
                    pruefenAmEnde();
                    return;
                }
            }
        }
    }

    pruefenAmEnde();
    for (int x = 0; x < TTippSchein::Reihen; ++x)
        diagramm.hinzufuegen(x, erreicht[static_cast<size_t>(x)], TDiagramm::SerienFarbe);
    diagramm.setLinksAutomatisch();
    diagramm.setTitel([this]() -> QString { return m_meldungen.Meldung(92); });
    m_status.setPanel(1, anzeige.bilanzKurz(m_bilanz));
}
