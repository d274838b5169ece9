#pragma once

class TMeldungen;
class TScheinpruefung;
class TSpielregeln;
class TTippSchein;
class TZahlenwahl;
class TZufall;
struct TPorts;

// The row edit of the tip sheet: a row's five numbers are picked in the number selection
// dialog, and a row that has numbers but no first star gets two random stars afterwards.
class TReihenEdit
{
public:
    TReihenEdit(TZahlenwahl& zahlenwahl, TTippSchein& schein, TScheinpruefung& pruefung, const TSpielregeln& regeln,
                TZufall& zufall, const TMeldungen& meldungen, const TPorts& ports)
        : m_zahlenwahl(zahlenwahl), m_schein(schein), m_pruefung(pruefung), m_regeln(regeln), m_zufall(zufall),
          m_meldungen(meldungen), m_ports(ports)
    {}

    // Edits the row whose number cells are Edit<Anfang> ... Edit<Ende> through the dialog.
    void TippEdit(int Anfang, int Ende);
    // The edit button of row r (1-12): caption, TippEdit, then the star draw.
    void TippEditClick(int r);

    void Tipp1EditClick() { TippEditClick(1); }
    void Tipp2EditClick() { TippEditClick(2); }
    void Tipp3EditClick() { TippEditClick(3); }
    void Tipp4EditClick() { TippEditClick(4); }
    void Tipp5EditClick() { TippEditClick(5); }
    void Tipp6EditClick() { TippEditClick(6); }
    void Tipp7EditClick() { TippEditClick(7); }
    void Tipp8EditClick() { TippEditClick(8); }
    void Tipp9EditClick() { TippEditClick(9); }
    void Tipp10EditClick() { TippEditClick(10); }
    void Tipp11EditClick() { TippEditClick(11); }
    void Tipp12EditClick() { TippEditClick(12); }

private:
    // Two different stars in ascending order when S1 is empty and N5 is not.
    void Sternwahl(int r);

    TZahlenwahl& m_zahlenwahl;
    TTippSchein& m_schein;
    TScheinpruefung& m_pruefung;
    const TSpielregeln& m_regeln;
    TZufall& m_zufall;
    const TMeldungen& m_meldungen;
    const TPorts& m_ports;
};
