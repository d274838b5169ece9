#include "sheet/TReihenEdit.h"

#include "base/TMeldungen.h"
#include "base/TZahlText.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TSpielregeln.h"
#include "generator/TZahlenwahl.h"
#include "generator/TZufall.h"
#include "platform/IZahlenwahlDialog.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"

using namespace Qt::StringLiterals;

void TReihenEdit::TippEdit(int Anfang, int Ende)
{
    TZahlenwahl& wahl = m_zahlenwahl;
    TTippSchein& schein = m_schein;
    wahl.Zufall = m_meldungen.Meldung(52);
    wahl.Stopp = m_meldungen.Meldung(53);
    wahl.setBitBtn3Sichtbar(false);
    wahl.setBitBtn4Sichtbar(true);
    wahl.setMaxTipp(5);
    wahl.setMaxZahl(50);

    for (int i = 1; i <= TZahlenwahl::Boxen; ++i) {
        wahl.setCheckBox(i, false);
        wahl.setFarbe(i, TBoxFarbe::Info);
    }
    // The first cell that names no box (an empty one) ends the pre-check.
    for (int j = Anfang; j <= Ende; ++j) {
        const auto zelle = TTippSchein::zelleVon(j);
        if (!zelle)
            break;
        const QString& text = schein.zelle(zelle->first, zelle->second);
        const auto zahl = zahlAus(text);
        if (!zahl || text != QString::number(*zahl) || *zahl < 1 || *zahl > TZahlenwahl::Boxen)
            break;
        wahl.setCheckBox(*zahl, true);
        wahl.setFarbe(*zahl, TBoxFarbe::Gelb);
    }

    const TDialogErgebnis ergebnis = gesetzt(m_ports.zahlenwahl).zeigen();
    wahl.FormClose(); // closing the dialog stops the random pick, however it closed

    if (ergebnis == TDialogErgebnis::Ok) {
        int j = Anfang;
        for (int zahl = 1; zahl <= TZahlenwahl::Boxen && j <= Ende; ++zahl) {
            if (!wahl.CheckBox(zahl))
                continue;
            const auto zelle = TTippSchein::zelleVon(j);
            if (!zelle)
                break;
            schein.setZelle(zelle->first, zelle->second, QString::number(zahl));
            ++j;
        }
    }

    wahl.setBitBtn3Sichtbar(true);
    wahl.setBitBtn4Sichtbar(false);
    for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
        wahl.setFarbe(i, TBoxFarbe::Info);
    wahl.setCaption(m_meldungen.Meldung(50));
    wahl.Zufall = m_meldungen.Meldung(52);
    wahl.Stopp = m_meldungen.Meldung(53);
}

void TReihenEdit::TippEditClick(int r)
{
    m_zahlenwahl.setCaption(QString::number(r) + u'.' + m_meldungen.Meldung(51));
    const int anfang = TTippSchein::editNummer(r, 0);
    TippEdit(anfang, anfang + 4);
    Sternwahl(r);
    // The row may hold new numbers and stars: its hit label and cross sum follow at once, as
    // after leaving a cell.
    m_pruefung.Edit1Exit();
}

void TReihenEdit::Sternwahl(int r)
{
    TTippSchein& schein = m_schein;
    if (!schein.zelle(r, TTippSchein::S1).isEmpty() || schein.zelle(r, 4).isEmpty())
        return;
    const int sternMax = m_regeln.SternMax();
    TZufall& zufall = m_zufall;
    int s1 = zufall.Random(sternMax) + 1;
    int s2 = zufall.Random(sternMax) + 1;
    // Fewer than two stars cannot give two different ones.
    while (s2 == s1 && sternMax >= 2)
        s2 = zufall.Random(sternMax) + 1;
    if (s2 < s1)
        std::swap(s1, s2);
    schein.setZelle(r, TTippSchein::S1, QString::number(s1));
    schein.setZelle(r, TTippSchein::S2, QString::number(s2));
}
