#include "support/TBerechnungsZustand.h"

#include "generator/TZahlenwahl.h"
#include "kern/TKern.h"
#include "referenz/TTestPorts.h"

#include <sstream>

using namespace Qt::StringLiterals;

namespace {

std::string s(const QString& text)
{
    return text.toStdString();
}

} // namespace

std::vector<std::string> berechnungsZustand(TKern& kern, const TTestPorts* fakes)
{
    std::vector<std::string> z;
    auto zeile = [&z](const std::string& name, const auto& wert) {
        std::ostringstream o;
        o.precision(17);
        o << name << '=' << wert;
        z.push_back(o.str());
    };

    const TTippSchein& schein = kern.schein();
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        const TTipp& t = schein.reihe(r);
        std::string zellen;
        for (int sp = 0; sp < TTipp::Zellen; ++sp)
            zellen += s(t.zellen.at(sp)) + (t.farben.at(sp) == TZellFarbe::Limette ? "*" : "") + ' ';
        zeile("Reihe" + std::to_string(r), zellen + "| " + (t.Gesperrt ? "gesperrt " : "") + "QS " + s(t.quersumme) +
                                               " Treffer '" + s(t.trefferText) + (t.trefferRot ? "' rot" : "'"));
    }
    zeile("Panel0", s(kern.status().panel(0)));
    zeile("Panel1", s(kern.status().panel(1)));
    zeile("BitBtn4", s(kern.oberflaeche().text(u"BitBtn4"_s)));
    zeile("Seite", s(kern.oberflaeche().seite()));

    const TFormFelder& f = kern.felder();
    zeile("Lauf", f.Lauf);
    zeile("LaufMax", f.LaufMax);
    std::string zahl;
    for (int i = 1; i <= 8; ++i)
        zahl += std::to_string(f.Zahl[i]) + ' ';
    zeile("Zahl", zahl);
    zeile("Datum1", f.Datum1);
    zeile("Position", f.Position);
    zeile("aktDatum", f.aktDatum);
    zeile("dfb", f.dfb);
    zeile("Gewinn", f.Gewinn);
    std::string treffer;
    for (int i = 1; i <= 8; ++i)
        treffer += f.Treffer[i] ? '1' : '0';
    zeile("Treffer", treffer);
    zeile("Zusatz", f.Zusatz);
    zeile("Super", f.Super);
    std::string statistik;
    for (int h = 0; h <= 7; ++h)
        for (int st = 0; st <= 2; ++st)
            statistik += std::to_string(f.Statistik[h][st]) + ' ';
    zeile("Statistik", statistik);
    zeile("sortieren", f.sortieren);
    zeile("Berechnunglaeuft", f.Berechnunglaeuft);
    zeile("Tippsberechnen", s(f.Tippsberechnen));

    const TOptionen& o = kern.optionen();
    std::string haken;
    for (int n = 1; n <= TOptionen::CheckBoxAnzahl; ++n)
        haken += o.CheckBox(n) ? '1' : '0';
    zeile("CheckBoxen", haken);
    for (int n = 1; n <= TOptionen::UpDownAnzahl; ++n) {
        const TAufAb& a = o.aufAb(n);
        zeile("UpDown" + std::to_string(n),
              std::to_string(a.position) + " [" + std::to_string(a.min) + ", " + std::to_string(a.max) + "]");
    }
    zeile("RadioGroups", std::to_string(o.RadioGroup(1)) + ' ' + std::to_string(o.RadioGroup(2)));
    zeile("DateTimePicker1", o.DateTimePicker(1));
    zeile("DateTimePicker2", o.DateTimePicker(2));

    const TDiagramm& d = kern.diagramm();
    std::string punkte;
    for (const TPunkt& p : d.Series2())
        punkte += std::to_string(p.x) + ':' + std::to_string(p.y) + ':' + std::to_string(p.farbe) + ' ';
    zeile("Series2", punkte);
    zeile("Serien", std::to_string(d.Series2Aktiv()) + ' ' + std::to_string(d.Series1Aktiv()));
    zeile("Achse", std::to_string(d.links().automatisch) + ' ' + std::to_string(d.links().minimum) + ' ' +
                       std::to_string(d.links().maximum) + ' ' + std::to_string(d.untenAutomatisch()));
    zeile("Titel", s(d.titel()));
    zeile("Zufallsstand", kern.zufall().Zufallsstand);

    TZahlenwahl& w = kern.zahlenwahl();
    std::string boxen;
    for (int i = 1; i <= TZahlenwahl::Boxen; ++i) {
        // Appended piece by piece: "+" + std::string&& (an insert at 0) makes GCC 12 at -O3
        // report a false -Wrestrict inside the standard library (GCC bug 105329).
        boxen += w.CheckBox(i) ? '+' : '-';
        boxen += s(w.Hint(i));
        boxen += ' ';
    }
    zeile("Zahlenwahl", boxen);

    if (fakes) {
        zeile("Durchlaeufe", fakes->ereignisse.durchlaeufe);
        zeile("Zeichnungen", fakes->ereignisse.zeichnungen);
        zeile("Dialog", fakes->zahlenwahl.gezeigt);
        zeile("Klaenge", fakes->klang.gespielt.size());
        zeile("Meldungen", s(fakes->dialoge.meldungen.join(u'|')));
        zeile("Fehler", s(fakes->dialoge.fehlerTexte.join(u'|')));
    }
    return z;
}

std::string unterschiede(const std::vector<std::string>& erwartet, const std::vector<std::string>& gefunden)
{
    std::string text;
    int gezeigt = 0;
    const size_t n = std::max(erwartet.size(), gefunden.size());
    for (size_t i = 0; i < n && gezeigt < 8; ++i) {
        const std::string a = i < erwartet.size() ? erwartet[i] : "(none)";
        const std::string b = i < gefunden.size() ? gefunden[i] : "(none)";
        if (a == b)
            continue;
        text += "\n  literal: " + a + "\n  fast:    " + b;
        ++gezeigt;
    }
    return text;
}
