#pragma once

class TKern;

// The row edit of the tip sheet: a row's five numbers are picked in the number selection
// dialog, and a row that has numbers but no first star gets two random stars afterwards.
class TReihenEdit
{
public:
    explicit TReihenEdit(TKern& kern) : m_kern(kern) {}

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

    TKern& m_kern;
};
